/*
 * Fills the pack's module table with factories for the garden layer and its tools. The string keys
 * are what a lookup by module name must match, so renaming one means changing its users too.
 */
#include "packs/number/app/plant/register_plant.h"

#include "packs/number/app/common/const/LFactory.h"
#include "packs/number/app/plant/layer/MainLayer.h"
#include "packs/number/app/plant/node/ToolSun.h"
#include "packs/number/app/plant/node/Toolkettle.h"

namespace number {

void registerPlant(host::PackDef& def) {
    def.modules[plant::Main::kModule] = moduleFactory<plant::Main>();
    def.modules["app.plant.node.ToolSun"] = moduleFactory<plant::ToolSun>();
    def.modules["app.plant.node.Toolkettle"] = moduleFactory<plant::Toolkettle>();
}

}  // namespace number
