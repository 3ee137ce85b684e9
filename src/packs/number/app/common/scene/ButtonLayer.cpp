/*
 * Puts the back button on a scene that is not the hub and carries out the ways back to the hub.
 * The back button, the end of the goods game and the end of the shopping game share the leaving_
 * flag: the first to set it wins and the others then return at once. All three end in backToHub,
 * which frees the cached images before it asks the game for the hub scene.
 */
#include "packs/number/app/common/scene/ButtonLayer.h"

#include "engine/error.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "host/app.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/scene/NumberScene.h"
#include "packs/number/com/sound.h"

namespace number {

ButtonLayer::ButtonLayer(std::string sceneName) : qx::LayerClass(engine::Value{}), sceneName_(std::move(sceneName)) {
    setName("buttonLayer");
}

void ButtonLayer::onRender() {
    qx::LayerClass::onRender();
    auto& app = host::app();
    if (sceneName_ == kHubScene) {
        app.game.loadAdButton(*this);
        return;
    }
    // The layer keeps the button and the button is given this handler, so a strong pointer here
    // could form a cycle.
    std::weak_ptr<engine::Node> weak = this->weak();
    CommonButtonParams params;
    params.img = kBackImage;
    params.pnSubmit = true;
    params.endTouch = [weak] {
        if (auto self = weak.lock()) static_cast<ButtonLayer&>(*self).btnBackforwardEvent();
    };
    back_ = std::make_shared<CommonButton>(params);
    back_->setName("backButton");
    back_->setPosition(app.globals.getButtonX_Left(), app.globals.V_h - 60);
    addChild(back_, 10);
}

void ButtonLayer::releaseTex() {
    ++releaseTexCount_;
    LTools::removeRes();
}

void ButtonLayer::backToHub() {
    releaseTex();
    host::app().game.enterScene(kHubScene);
}

void ButtonLayer::goodsFinish() {
    if (leaving_) return;
    leaving_ = true;
    // The added 5 keeps a negative count in range: -1 gives 4 + 1 = 5, while 0 and 5 both give 1.
    auto& g = host::app().globals;
    // The round count of the farm games goes 1 to 5 and round again.
    g.CYCLE_SCENE_COUNT = ((g.CYCLE_SCENE_COUNT % 5) + 5) % 5 + 1;
    backToHub();
}

void ButtonLayer::loadEncourage() {
    if (leaving_) return;
    leaving_ = true;
    auto& app = host::app();
    engine::Size screen{app.globals.V_w, app.globals.V_h};
    auto mask = std::make_shared<engine::ColorLayer>(engine::Color4{0, 0, 0, 120}, screen);
    mask->setName("encourageMask");
    engine::TouchHandlers swallow;
    // The mask covers the screen at order 100, above the back button at 10, and takes the touches
    // that begin during the wait.
    swallow.began = [](double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; };
    mask->bindTouch({}, swallow);
    addChild(mask, 100);
    // Without a star picture only the star is left out; the sound and the timed return still run.
    if (auto star = engine::Sprite::tryCreate(kEncourageImage)) {
        star->setName("encourageStar");
        star->setPosition(screen.width / 2, screen.height / 2);
        star->setScale(0);
        mask->addChild(star);
        star->one(engine::Value(engine::ValueList{"scaleTo", 0.3, 1}));
    }
    sound::lplaySound(kEncourageSound);
    std::weak_ptr<engine::Node> weak = this->weak();
    delayCall(
        [weak] {
            if (auto self = weak.lock()) static_cast<ButtonLayer&>(*self).backToHub();
        },
        kEncourageSeconds);
}

void ButtonLayer::btnBackforwardEvent() {
    if (sceneName_ == kHubScene || leaving_) return;
    leaving_ = true;
    sound::stopAllEffects();
    backToHub();
}

ButtonLayer& buttonLayerOf(const engine::Node& node) {
    const engine::Node* root = node.getScene();
    // A node with no scene may itself be the scene, so it is tested in its place.
    if (!root) root = &node;
    auto* scene = dynamic_cast<const NumberScene*>(root);
    if (!scene) engine::raise("the node is not in a counting-pack scene: no button layer");
    return scene->getButtonLayer();
}

}  // namespace number
