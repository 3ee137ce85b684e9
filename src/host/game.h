// The host object `game`: starts the app on the pack's first scene and switches scenes by name.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/value.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace host {

class App;

class Game {
public:
    explicit Game(App& app) : app_(app) {}
    // Runs the pack's set-up and enters its first scene (or the scene asked for at start).
    void startup();
    // Switches to the named scene of the current pack at the next frame; a script error when unknown.
    void enterScene(const std::string& name, const engine::Value& params = {}, const std::string& transition = "",
                    double seconds = 0, engine::Color3 colour = {0, 0, 0});
    // Builds a scene of the pack by module name without showing it.
    std::shared_ptr<engine::Scene> wrapScene(const std::string& module, const engine::Value& args = {});
    // Adds the pack's cross-promotion button to a node (a desktop stand-in that records the call).
    void loadAdButton(engine::Node& node);

    // A scene to start on instead of the pack's first (development).
    std::optional<std::string> startScene;
    engine::Value startSceneArgs;
    // Sees every switch enterScene asks the director for: the name, its parameters and the
    // transition's name ("" for none). Tests record them.
    std::function<void(const std::string& name, const engine::Value& params, const std::string& transition)>
        onEnter;

private:
    App& app_;
};

}  // namespace host
