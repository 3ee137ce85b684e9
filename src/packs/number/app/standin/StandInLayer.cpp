/*
 * Shows a full-screen placeholder with two centred lines of text and leaves for the "select" scene
 * at the end of a touch. Touch is bound last in onRender, once the backdrop and both labels are in
 * place. The touch is claimed when it begins, and the scene changes only when it ends.
 */
#include "packs/number/app/standin/StandInLayer.h"

#include "engine/label.h"
#include "engine/scene.h"
#include "host/app.h"

namespace number {

StandInLayer::StandInLayer(std::string game, const engine::Value& params)
    : qx::LayerClass(params), game_(std::move(game)) {
    setName("standIn." + game_);
}

std::string StandInLayer::message(const std::string& game) { return "The " + game + " game would start here."; }

void StandInLayer::onRender() {
    qx::LayerClass::onRender();
    auto& g = host::app().globals;
    // The backdrop fills the design size from the globals; its order of -1 keeps it behind the
    // labels, which are added without one.
    auto backdrop = engine::Node::make<engine::ColorLayer>(engine::Color4{48, 92, 64, 255}, engine::Size{g.V_w, g.V_h});
    backdrop->setName("standIn.backdrop");
    addChild(backdrop, -1);

    auto title = engine::Label::create(message(game_), 40);
    title->setName("standIn.label");
    title->setAnchor({0.5, 0.5});
    title->setPosition(g.V_w / 2, g.V_h / 2 + 30);
    addChild(title);

    auto hint = engine::Label::create("Tap to go back to the farm.", 26);
    hint->setName("standIn.hint");
    hint->setAnchor({0.5, 0.5});
    hint->setPosition(g.V_w / 2, g.V_h / 2 - 40);
    addChild(hint);

    bindTouch();
}

engine::TouchClaim StandInLayer::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }
void StandInLayer::onTouchMoved(double, double) {}

// The flag lets only the first finished touch change the scene; a second one, such as from another
// finger, returns at once. It is not cleared again here, so a layer leaves once.
void StandInLayer::onTouchEnded(double, double) {
    if (leaving_) return;
    leaving_ = true;
    unbindTouch();
    host::app().game.enterScene("select");
}

}  // namespace number
