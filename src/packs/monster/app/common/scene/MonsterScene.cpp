/*
 * Adds the button layer to a pack scene, above the reward window and return layer, and lists the
 * pack's scene names.
 */
#include "packs/monster/app/common/scene/MonsterScene.h"

#include "packs/monster/app/common/scene/ButtonLayer.h"

namespace monster {

MonsterScene::MonsterScene(const std::string& name, const engine::Value& params) : shared::PackScene(name, params) {
    buttons_ = std::make_shared<ButtonLayer>(name);
    addChild(buttons_, kButtonZ);
}

const std::vector<std::string>& sceneNames() {
    // The three games follow in the order of their numbers, 1 to 3.
    static const std::vector<std::string> names = {"gameplay", "findme", "connectme", "classme"};
    return names;
}

}  // namespace monster
