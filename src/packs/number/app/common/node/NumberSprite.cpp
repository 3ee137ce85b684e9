/*
 * Shows a number as an image chosen by path; _value only decides what onRender loads, and later
 * changes of the display do not write it back.
 */
#include "packs/number/app/common/node/NumberSprite.h"

#include "packs/number/com/extend.h"
#include "packs/number/com/sound.h"

namespace number {

NumberSprite::NumberSprite(const Params& params)
    : _prefix(ifnil(params.prefix, "node")), _value(ifnil(params.value, 1)) {
    setName("Number");
}

void NumberSprite::onRender() {
    qx::SpriteClass::onRender();
    loadDisplay(_value);
}

// Prefix "node" and 3 give "node/3.png".
std::string NumberSprite::imagePath(int num) const { return _prefix + "/" + std::to_string(num) + ".png"; }

void NumberSprite::loadDisplay(int num) { display(imagePath(num)); }

void NumberSprite::changeDisplay(int num) {
    loadDisplay(num);
    sound::playNumber(num);
}

engine::TouchClaim NumberSprite::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }

}  // namespace number
