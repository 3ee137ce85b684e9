#include "packs/number/app/plant/register_plant.h"

#include "packs/number/app/plant/layer/MainLayer.h"
#include "packs/number/app/plant/node/ToolSun.h"
#include "packs/number/app/plant/node/Toolkettle.h"

namespace number {

namespace {
template <class T>
host::ModuleFactory factoryOf() {
    return [](const engine::Value& params) -> std::shared_ptr<engine::Node> { return std::make_shared<T>(params); };
}
}  // namespace

void registerPlant(host::PackDef& def) {
    def.modules[plant::Main::kModule] = factoryOf<plant::Main>();
    def.modules["app.plant.node.ToolSun"] = factoryOf<plant::ToolSun>();
    def.modules["app.plant.node.Toolkettle"] = factoryOf<plant::Toolkettle>();
}

}  // namespace number
