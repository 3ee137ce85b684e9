#include "packs/number/app/common/scene/NumberScene.h"

#include "engine/error.h"
#include "host/app.h"
#include "packs/number/app/common/scene/ButtonLayer.h"

namespace number {

NumberScene::NumberScene(const std::string& name, const engine::Value& params) : params_(params) {
    sceneName = name;
    setName(name);
    auto& modules = host::app().pack.modules;
    auto it = modules.find(layerModule(name));
    if (it == modules.end() || !it->second) engine::raise("scene " + name + " is not built yet");
    main_ = it->second(params);
    if (!main_) engine::raise("scene " + name + ": " + layerModule(name) + " made no layer");
    addChild(main_, kMainZ);
    buttons_ = std::make_shared<ButtonLayer>(name);
    addChild(buttons_, kButtonZ);
}

const std::vector<std::string>& sceneNames() {
    static const std::vector<std::string> names = {"select", "chicken", "cow", "fish", "plant", "goods", "shopping"};
    return names;
}

}  // namespace number
