// A pack scene whose main layer is the pack's module "app.<name>.layer.MainLayer", made with the
// scene's parameters; each pack adds its own button layer above it.
#pragma once
#include <memory>
#include <string>

#include "engine/scene.h"
#include "engine/value.h"

namespace shared {

class PackScene : public engine::Scene {
public:
    static constexpr int kMainZ = 0;

    // A script error "scene <name> is not built yet" while the layer's module is not registered.
    PackScene(const std::string& name, const engine::Value& params);

    std::shared_ptr<engine::Node> getMainLayer() const { return main_; }
    const engine::Value& params() const { return params_; }

    static std::string layerModule(const std::string& name) { return "app." + name + ".layer.MainLayer"; }

private:
    engine::Value params_;
    std::shared_ptr<engine::Node> main_;
};

}  // namespace shared
