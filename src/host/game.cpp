/*
 * Starts the current pack and builds its scenes by name. startup tags the running module, runs the
 * pack's init and chooses the scene; enterScene finds the factory, builds the scene and hands it
 * to the director. wrapScene only builds one and leaves its use to the caller.
 */
#include "host/game.h"

#include "engine/director.h"
#include "engine/error.h"
#include "engine/scene.h"
#include "host/app.h"

namespace host {

void Game::startup() {
    // From here on the running pack's module tags the script errors the trap reports.
    auto& module = app_.globals.QX_CURRENT_UPDATE_MODULE;
    if (app_.pack.name.empty()) module.reset();
    else module = app_.pack.name;
    try {
        // init runs before the scene is chosen, so it can still set startScene or the pack's
        // firstScene.
        if (app_.pack.init) app_.pack.init(app_);
        if (startScene) enterScene(*startScene, startSceneArgs);
        else if (!app_.pack.firstScene.empty()) enterScene(app_.pack.firstScene);
        else engine::raise("pack " + app_.pack.name + " has no first scene");
    } catch (...) {
        module.reset();  // the pack did not start: none runs
        throw;
    }
}

void Game::enterScene(const std::string& name, const engine::Value& params, const std::string& transition,
                      double seconds, engine::Color3 colour) {
    auto& director = app_.engine.director();
    // Checked before the scene is built: a scene that would be dropped must not run its constructor.
    if (director.isSwitchPending()) {
        app_.engine.log.warn("enterScene " + name + " ignored: a scene switch is pending");
        return;
    }
    auto it = app_.pack.scenes.find(name);
    if (it == app_.pack.scenes.end()) engine::raise("scene not found in pack " + app_.pack.name + ": " + name);
    auto scene = it->second(params);
    if (!scene) engine::raise("scene " + name + " could not be built");
    // Names the factory gave the scene are kept; only blank ones take the name it was looked up
    // by.
    if (scene->sceneName.empty()) scene->sceneName = name;
    if (scene->name().empty()) scene->setName(name);
    app_.engine.log.print("enterScene " + name);
    std::optional<engine::Transition> t;
    // With an empty transition name t stays unset, and seconds and colour are ignored.
    if (!transition.empty()) t = engine::Transition{transition, seconds, colour};
    // onEnter is told only of switches the director accepted.
    if (director.replaceScene(scene, t) && onEnter) onEnter(name, params, transition);
}

std::shared_ptr<engine::Scene> Game::wrapScene(const std::string& module, const engine::Value& args) {
    // Modules take precedence over scenes when both maps hold the name.
    auto it = app_.pack.modules.find(module);
    if (it == app_.pack.modules.end()) {
        auto s = app_.pack.scenes.find(module);
        if (s == app_.pack.scenes.end()) engine::raise("no scene module named " + module);
        return s->second(args);
    }
    // The cast gives null both for a node of another type and for a factory that returned nothing,
    // so both end in the same error.
    auto scene = std::dynamic_pointer_cast<engine::Scene>(it->second(args));
    if (!scene) engine::raise("module " + module + " is not a scene");
    return scene;
}

void Game::loadAdButton(engine::Node& node) {
    app_.nv.record("loadAdButton", {});
    auto button = engine::Node::make<engine::Node>();
    button->setName("adButton");
    node.addChild(button, 100);
}

}  // namespace host
