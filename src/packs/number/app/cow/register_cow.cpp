/*
 * Stores a factory under the layer's module name; a layer is built only when that factory is
 * called.
 */
#include "packs/number/app/cow/register_cow.h"

#include "packs/number/app/cow/layer/MainLayer.h"

namespace number {

void registerCow(host::PackDef& def) {
    def.modules[cow::Main::kModule] = [](const engine::Value& params) -> std::shared_ptr<engine::Node> {
        return std::make_shared<cow::Main>(params);
    };
}

}  // namespace number
