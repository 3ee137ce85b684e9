/*
 * Runs the honeycomb game as item 4 and leaves the other items to ShapeMain. Each tap adds a
 * little bee and, if none is squeezing out, a fat one; the bees reach the shared state through
 * their parent, this layer.
 */
#include "packs/zemlik/app/circle/layer/MainLayer.h"

#include "framework/display.h"
#include "packs/zemlik/app/circle/node/BeeFatSprite.h"
#include "packs/zemlik/app/circle/node/BeeSprite.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::circle {

Main::Main(const engine::Value& params) : ShapeMain("circle", params) { beeSound = 1; }

void Main::loadItem(int n) {
    if (n != 4) {
        ShapeMain::loadItem(n);
        return;
    }
    honeycomb_ = qx::D::img(kHoneycomb);
    honeycomb_->setName("honeycomb");
    honeycomb_->setPosition(playPoint());
    addChild(honeycomb_, 5);
    // The honeycomb is held by this layer, so a strong handle in its touch callback would make a
    // cycle and keep both alive.
    std::weak_ptr<engine::Node> weak = this->weak();
    honeycomb_->bindTouch({}, {[weak](double, double) {
                                   if (auto self = weak.lock()) static_cast<Main&>(*self).touchHoneycomb();
                                   return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
                               },
                               nullptr, nullptr});
}

void Main::touchHoneycomb() {
    StatixData().touchHoneycomb();
    auto bee = std::make_shared<BeeSprite>(beeLittles);
    bee->setPosition(honeycomb_->position());
    addChild(bee, kBeeZ);
    // The fat bee clears this flag itself once it turns dizzy, so taps before then release little
    // bees only.
    if (isShowBeeFat) return;
    isShowBeeFat = true;
    auto fat = std::make_shared<BeeFatSprite>(beeFats);
    fat->setPosition(honeycomb_->position());
    addChild(fat, kBeeZ);
}

void Main::onDestructor() {
    ShapeMain::onDestructor();
    // The buzz belongs to the layer and not to one bee, so it is stopped here even if bees are
    // still flying.
    if (soundBees) sound::stopSound(*soundBees);
    soundBees.reset();
}

}  // namespace zemlik::circle
