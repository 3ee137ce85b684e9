/*
 * Darkens the screen, pops up a cheer picture with a sound, and claims touches so they go no
 * further. It does not remove itself: the scene can read delayTime() to know when to move on.
 */
#include "packs/zemlik/app/common/encourage/MainLayer.h"

#include "engine/scene.h"
#include "framework/action_lists.h"
#include "framework/display.h"
#include "host/app.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::encourage {

using engine::ValueList;

Main::Main(const engine::Value& params) : qx::LayerClass(params) { setName("encourageLayer"); }

void Main::onRender() {
    qx::LayerClass::onRender();
    const auto& g = host::app().globals;
    auto shade = std::make_shared<engine::ColorLayer>(engine::Color4{0, 0, 0, 110}, engine::Size{g.V_w, g.V_h});
    addChild(shade, 0);
    auto cheer = qx::D::img(kCheer);
    cheer->setName("cheer");
    cheer->setPosition(g.V_w / 2, g.V_h / 2);
    // Starts at a fifth of full size so that the elastic step below has room to grow, reaching
    // scale 1 in 0.5 s.
    cheer->setScale(0.2);
    addChild(cheer, 1);
    cheer->one(qx::easeStep("elasticOut", ValueList{"scaleTo", 0.5, 1.0}, 1.0));
    sound::playEffect(kCheerSound);
    bindTouch();
}

engine::TouchClaim Main::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }

}  // namespace zemlik::encourage
