/*
 * Finds the factory that the pack registered under the main layer's module name, runs it with the
 * scene's parameters and adds the layer as a child. A missing factory or a null layer raises a
 * script error.
 */
#include "packs/shared/scene/PackScene.h"

#include "engine/error.h"
#include "host/app.h"

namespace shared {

PackScene::PackScene(const std::string& name, const engine::Value& params) : params_(params) {
    sceneName = name;
    setName(name);
    auto& modules = host::app().pack.modules;
    auto it = modules.find(layerModule(name));
    if (it == modules.end() || !it->second) engine::raise("scene " + name + " is not built yet");
    main_ = it->second(params);
    if (!main_) engine::raise("scene " + name + ": " + layerModule(name) + " made no layer");
    addChild(main_, kMainZ);
}

}  // namespace shared
