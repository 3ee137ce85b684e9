/*
 * Registers a factory for the chicken main node under chicken::Main::kModule; registering again
 * replaces the entry already there.
 */
#include "packs/number/app/chicken/register_chicken.h"

#include "packs/number/app/chicken/layer/MainLayer.h"

namespace number {

void registerChicken(host::PackDef& def) {
    def.modules[chicken::Main::kModule] = [](const engine::Value& params) -> std::shared_ptr<engine::Node> {
        return std::make_shared<chicken::Main>(params);
    };
}

}  // namespace number
