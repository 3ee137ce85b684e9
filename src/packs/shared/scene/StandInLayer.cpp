/*
 * Builds a placeholder page from its parameters: a full-screen colour, an optional picture and two
 * lines of text. A tap then leaves through the given callback or, without one, by entering the
 * return scene.
 */
#include "packs/shared/scene/StandInLayer.h"

#include "engine/label.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "host/app.h"

namespace shared {

StandInLayer::StandInLayer(StandInParams standIn, const engine::Value& params)
    : qx::LayerClass(params), standIn_(std::move(standIn)) {
    // Reads the member, because the parameter's contents were moved into it just above.
    setName("standIn." + standIn_.name);
}

void StandInLayer::onRender() {
    qx::LayerClass::onRender();
    auto& g = host::app().globals;
    // Added at z -1, so it stays behind the picture and the texts, which are added without a z of
    // their own.
    auto backdrop = engine::Node::make<engine::ColorLayer>(standIn_.backdrop, engine::Size{g.V_w, g.V_h});
    backdrop->setName("standIn.backdrop");
    addChild(backdrop, -1);

    if (!standIn_.picture.empty()) {
        if (auto picture = engine::Sprite::tryCreate(standIn_.picture)) {
            picture->setName("standIn.picture");
            picture->setPosition(g.V_w / 2, g.V_h / 2 + 150);
            addChild(picture);
        }
    }

    auto title = engine::Label::create(standIn_.text, 40);
    title->setName("standIn.label");
    title->setAnchor({0.5, 0.5});
    title->setPosition(g.V_w / 2, g.V_h / 2 + 30);
    addChild(title);

    auto hint = engine::Label::create(standIn_.hint, 26);
    hint->setName("standIn.hint");
    hint->setAnchor({0.5, 0.5});
    hint->setPosition(g.V_w / 2, g.V_h / 2 - 40);
    addChild(hint);

    bindTouch();
}

engine::TouchClaim StandInLayer::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }
void StandInLayer::onTouchMoved(double, double) {}

void StandInLayer::onTouchEnded(double, double) {
    // The flag is set before leaving, so a second touch end cannot start the exit twice.
    if (leaving_) return;
    leaving_ = true;
    unbindTouch();
    if (standIn_.leave) standIn_.leave();
    else host::app().game.enterScene(standIn_.returnScene, standIn_.returnArgs);
}

}  // namespace shared
