// The counting pack's scene: the game's main layer (built through the pack's module registry as
// "app.<name>.layer.MainLayer", handed the scene's parameters) and its button layer above it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "packs/shared/scene/PackScene.h"

namespace number {

class ButtonLayer;

class NumberScene : public shared::PackScene {
public:
    static constexpr int kButtonZ = 1000;

    // A script error "scene <name> is not built yet" while the game's layer is not registered.
    NumberScene(const std::string& name, const engine::Value& params);

    ButtonLayer& getButtonLayer() const { return *buttons_; }
    std::shared_ptr<ButtonLayer> buttonLayerPtr() const { return buttons_; }

private:
    std::shared_ptr<ButtonLayer> buttons_;
};

// The scene names of the pack, the hub first.
const std::vector<std::string>& sceneNames();

}  // namespace number
