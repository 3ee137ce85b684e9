// The counting pack's scene: the game's main layer (built through the pack's module registry as
// "app.<name>.layer.MainLayer", handed the scene's parameters) and its button layer above it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/scene.h"
#include "engine/value.h"

namespace number {

class ButtonLayer;

class NumberScene : public engine::Scene {
public:
    static constexpr int kMainZ = 0;
    static constexpr int kButtonZ = 1000;

    // A script error "scene <name> is not built yet" while the game's layer is not registered.
    NumberScene(const std::string& name, const engine::Value& params);

    std::shared_ptr<engine::Node> getMainLayer() const { return main_; }
    ButtonLayer& getButtonLayer() const { return *buttons_; }
    std::shared_ptr<ButtonLayer> buttonLayerPtr() const { return buttons_; }
    const engine::Value& params() const { return params_; }

    static std::string layerModule(const std::string& name) { return "app." + name + ".layer.MainLayer"; }

private:
    engine::Value params_;
    std::shared_ptr<engine::Node> main_;
    std::shared_ptr<ButtonLayer> buttons_;
};

// The scene names of the pack, the hub first.
const std::vector<std::string>& sceneNames();

}  // namespace number
