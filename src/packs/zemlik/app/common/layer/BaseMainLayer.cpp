/*
 * Fixes the build order of a shape's main layer, nodes first and touch binding second, through
 * virtual calls that subclasses can override. The two buttons share one builder: a press plays the
 * click and shrinks the button, and a release runs the button's own action. The layer's own
 * handlers claim a touch and then do nothing with it.
 */
#include "packs/zemlik/app/common/layer/BaseMainLayer.h"

#include "engine/error.h"
#include "framework/display.h"
#include "host/app.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik {

BaseMain::BaseMain(const engine::Value& params) : qx::LayerClass(params) {}

void BaseMain::onRender() {
    qx::LayerClass::onRender();
    loadNodes();
    loadRenderOtherwise();
}

void BaseMain::loadNodes() { loadBg(); }

// Raises before the touch is bound, so a subclass that needs no ground picture must still override
// this, with an empty body.
void BaseMain::loadBg() { engine::raise(kNoLoadBg); }

void BaseMain::loadButtons() {
    loadButtonBack();
    loadButtonRefresh();
}

std::shared_ptr<engine::Sprite> BaseMain::loadButton(const char* image, double x, const char* name,
                                                     std::function<void()> onRelease) {
    const auto& g = host::app().globals;
    auto button = qx::D::img(image);
    button->setName(name);
    button->setPosition(x, g.V_h - 60);
    addChild(button, kButtonZ);
    // The callbacks are handed to the button itself, so a strong pointer captured in them could
    // keep it from being freed.
    std::weak_ptr<engine::Node> weak = button;
    engine::TouchOptions submit;
    submit.pnSubmit = true;
    button->bindTouch(submit, {[weak](double, double) {
                                   sound::playEffect(kClickSound);
                                   if (auto b = weak.lock()) b->setScale(0.9);
                                   return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
                               },
                               nullptr,
                               [weak, onRelease](double, double) {
                                   // Full size is restored before onRelease, which changes the
                                   // scene.
                                   if (auto b = weak.lock()) b->setScale(1);
                                   onRelease();
                               }});
    return button;
}

void BaseMain::loadButtonBack() {
    // The target is worked out at release, so a GAMEMODE changed while the layer is up still
    // counts.
    btnBack = loadButton(kBackImage, host::app().globals.getButtonX_Left(), "btnBack", [] {
        host::app().game.enterScene(ControllInfo::getBackNextSceneName(),
                                    engine::ValueMap{{"sceneId", 1}, {"showSceneDelayTime", 0}});
    });
}

void BaseMain::loadButtonRefresh() {
    btnRefresh = loadButton(kRefreshImage, host::app().globals.getButtonX_Right(), "btnRefresh", [] {
        host::app().game.enterScene("Dot", engine::ValueMap{{"sceneID", 1}});
    });
}

void BaseMain::loadRenderOtherwise() { bindTouch(); }

engine::TouchClaim BaseMain::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }
void BaseMain::onTouchMoved(double, double) {}
void BaseMain::onTouchEnded(double, double) {}

}  // namespace zemlik
