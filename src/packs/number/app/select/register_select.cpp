#include "packs/number/app/select/register_select.h"

#include <memory>
#include <string>

#include "packs/number/app/common/const/LFactory.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "packs/number/app/select/node/BuildingNode.h"
#include "packs/number/app/select/node/SelectAnimalArmature.h"
#include "packs/number/app/select/node/SelectAnimalSmallChicken.h"
#include "packs/number/app/standin/StandInLayer.h"

namespace number {

namespace {
constexpr const char* kStandIns[] = {nullptr};  // every game is built
}  // namespace

const char* const* standInGames() { return kStandIns; }

void registerSelect(host::PackDef& def) {
    def.modules["app.select.layer.MainLayer"] = moduleFactory<select::Main>();
    def.modules["app.select.node.BuildingNode"] = moduleFactory<select::BuildingNode>();
    def.modules["app.select.node.SelectAnimalArmature"] = moduleFactory<select::SelectAnimalArmature>();
    def.modules["app.select.node.SelectAnimalSmallChicken"] = moduleFactory<select::SelectAnimalSmallChicken>();
    // Stops at the null entry, which must stay last when names are added.
    for (const char* const* g = kStandIns; *g; ++g) {
        std::string game = *g;
        // emplace leaves a key that is already registered alone, while the assignments above
        // overwrite. The factory captures the name by value because it runs after the loop is
        // over.
        def.modules.emplace("app." + game + ".layer.MainLayer",
                            [game](const engine::Value& params) -> std::shared_ptr<engine::Node> {
                                return std::make_shared<StandInLayer>(game, params);
                            });
    }
}

}  // namespace number
