// The monster pack's scene: the scene's main layer ("app.<name>.layer.MainLayer"), the reward
// window and return layer a game adds, and the button layer on top.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "packs/shared/scene/PackScene.h"

namespace monster {

class ButtonLayer;

class MonsterScene : public shared::PackScene {
public:
    static constexpr int kPopupZ = 500;
    static constexpr int kReturnZ = 600;
    static constexpr int kButtonZ = 1000;
    static constexpr const char* kHome = "gameplay";

    MonsterScene(const std::string& name, const engine::Value& params);
    std::shared_ptr<ButtonLayer> getButtonLayer() const { return buttons_; }

private:
    std::shared_ptr<ButtonLayer> buttons_;
};

// The scene names of the pack, the home first.
const std::vector<std::string>& sceneNames();

}  // namespace monster
