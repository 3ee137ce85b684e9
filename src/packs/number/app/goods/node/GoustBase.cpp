/*
 * Draws one shelf slot, which starts as the outline and swaps to the full picture in
 * fnForChangeImg. The glow is a separate child that can come and go; filling the slot does not
 * remove it.
 */
#include "packs/number/app/goods/node/GoustBase.h"

#include "engine/error.h"

namespace number::goods {

GoustBase::GoustBase(GoustBaseParams params) : qx::SpriteClass(params.imgLine), images_(std::move(params)) {
    setName("goust");
}

void GoustBase::loadLight() {
    removeLight();
    auto light = engine::Sprite::create(images_.imgLight);
    light->setName("goustLight");
    light->setPosition(cw() / 2, ch() / 2);
    // Starts transparent so that the first half-second fade to 255 is visible.
    light->setOpacity(0);
    addChild(light);
    light->cycle({engine::ValueList{"fadeTo", kGlowHalfCycle, 255}, engine::ValueList{"fadeTo", kGlowHalfCycle, 0}});
    light_ = light;
}

void GoustBase::removeLight() {
    if (!light_) return;
    light_->remove();
    light_.reset();
}

void GoustBase::fnForChangeImg() {
    loadPictureOrStandIn(images_.img, "GoustBase: missing image " + images_.img);
    filled_ = true;
}

}  // namespace number::goods
