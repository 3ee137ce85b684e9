/*
 * Shows a white screen, with a picture if there is one, for a short hold and then switches to a
 * scene that was built beforehand. enterSceneWithLoading builds the target, passes it to the
 * loading scene as a parameter and makes that scene current. When rendered, the loading scene
 * starts a delayed call to leave(), which replaces it with the target. The target is kept by the
 * loading scene meanwhile.
 */
#include "packs/shared/scene/LoadingScene.h"

#include <algorithm>

#include "engine/error.h"
#include "engine/sprite.h"
#include "framework/display.h"
#include "framework/registry.h"
#include "host/app.h"

namespace shared {

LoadingScene::LoadingScene(const engine::Value& params, std::string picture) : picture_(std::move(picture)) {
    sceneName = "loading";
    setName("loading");
    const auto& scene = params["scene"];
    if (scene.isNode()) target_ = std::dynamic_pointer_cast<engine::Scene>(scene.asNode());
    // Raised for a missing parameter as well as for a node that is not a scene, so leave() has a
    // target to switch to.
    if (!target_) engine::raise("LoadingScene: the parameter scene must be a scene");
    const auto& kind = params["transitionType"];
    // Without a transition type the time is ignored and the switch is made with no transition.
    if (kind.isString() && !kind.asString().empty()) {
        const auto& time = params["time"];
        transition_ = engine::Transition{kind.asString(), time.isNumber() ? time.asNumber() : kTransitionSeconds, {0, 0, 0}};
    }
    const auto& more = params["more"];
    // A negative hold counts as 0; without a number hold_ keeps its initial value.
    if (more.isMap() && more["hold"].isNumber()) hold_ = std::max(0.0, more["hold"].asNumber());
}

void LoadingScene::onRender() {
    engine::Scene::onRender();
    auto& app = host::app();
    engine::Size screen{app.globals.V_w, app.globals.V_h};
    addChild(std::make_shared<engine::ColorLayer>(engine::Color4{255, 255, 255, 255}, screen), 0);
    if (!picture_.empty()) {
        // A picture that cannot be made is left out, and the white layer alone is shown.
        if (auto picture = engine::Sprite::tryCreate(picture_)) {
            picture->setPosition(screen.width / 2, screen.height / 2);
            addChild(picture, 1);
        }
    }
    // The delayed call holds the scene weakly, so it neither keeps a scene alive that was replaced
    // early nor touches one that is gone.
    std::weak_ptr<engine::Node> weak = this->weak();
    delayCall(
        [weak] {
            if (auto self = weak.lock()) static_cast<LoadingScene&>(*self).leave();
        },
        hold_);
}

void LoadingScene::leave() {
    if (left_) return;
    if (!qx::D::replaceScene(target_, transition_)) {
        // Another switch is pending: it wins, and this scene is left by it.
        host::app().engine.log.warn("LoadingScene: a scene switch was already pending");
    }
    // Set only after an accepted switch; from then on further calls do nothing.
    left_ = true;
}

// Returns the target while the loading scene is still to be shown, so the caller gets a scene that
// is built but not yet current.
std::shared_ptr<engine::Scene> enterSceneWithLoading(const std::string& moduleName, const engine::Value& args,
                                                     const engine::Value& transitionType, const engine::Value& time,
                                                     const engine::Value& more) {
    auto target = host::app().game.wrapScene(moduleName, args);
    engine::ValueMap params{{"scene", engine::Value(target)}};
    // Nil arguments are left out, so the loading scene falls back to its own defaults.
    if (!transitionType.isNil()) params["transitionType"] = transitionType;
    if (!time.isNil()) params["time"] = time;
    if (!more.isNil()) params["more"] = more;
    // Made through the registry by name, so the result is checked to be a scene before the switch.
    auto loading =
        std::dynamic_pointer_cast<engine::Scene>(qx::createNode("app.common.scene.LoadingScene", engine::Value(params)));
    if (!loading) engine::raise("app.common.scene.LoadingScene is not a scene");
    qx::D::replaceScene(loading);
    return target;
}

}  // namespace shared
