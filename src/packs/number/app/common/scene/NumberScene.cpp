/*
 * Gives the scene a button layer that carries the scene's own name, by which that layer tells the
 * hub from the games, and lists the pack's scene names.
 */
#include "packs/number/app/common/scene/NumberScene.h"

#include "packs/number/app/common/scene/ButtonLayer.h"

namespace number {

NumberScene::NumberScene(const std::string& name, const engine::Value& params) : shared::PackScene(name, params) {
    buttons_ = std::make_shared<ButtonLayer>(name);
    addChild(buttons_, kButtonZ);
}

const std::vector<std::string>& sceneNames() {
    static const std::vector<std::string> names = {"select", "chicken", "cow", "fish", "plant", "goods", "shopping"};
    return names;
}

}  // namespace number
