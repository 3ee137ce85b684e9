/*
 * Puts a back button on the game scenes and leads it to the home scene; on the home no button is
 * made, so backButton() stays null there.
 */
#include "packs/monster/app/common/scene/ButtonLayer.h"

#include "host/app.h"
#include "packs/monster/app/common/scene/MonsterScene.h"

namespace monster {

ButtonLayer::ButtonLayer(std::string sceneName) : qx::LayerClass(engine::Value{}), sceneName_(std::move(sceneName)) {
    setName("buttonLayer");
}

void ButtonLayer::onRender() {
    qx::LayerClass::onRender();
    if (sceneName_ == MonsterScene::kHome) return;
    // The layer owns the button, so a strong pointer in the click handler would form a cycle and
    // keep both alive.
    std::weak_ptr<engine::Node> weak = this->weak();
    qx::PressButtonParams params;
    params.image = kBackImage;
    params.onClick = [weak] {
        if (auto self = weak.lock()) static_cast<ButtonLayer&>(*self).btnBackforwardEvent();
    };
    back_ = qx::U::loadPressButton(params);
    back_->setName("backButton");
    auto& g = host::app().globals;
    back_->setPosition(g.getButtonX_Left(), g.V_h - 60);
    addChild(back_, 10);
}

void ButtonLayer::btnBackforwardEvent() {
    if (sceneName_ == MonsterScene::kHome || leaving_) return;
    // Set before the scene change, so a second click during it does not enter the home again.
    leaving_ = true;
    host::app().game.enterScene(MonsterScene::kHome);
}

}  // namespace monster
