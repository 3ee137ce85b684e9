/*
 * Maps the module names of the two shopping nodes to factories that build them. Registering
 * creates no node: each factory call makes a new one from the params it is given.
 */
#include "packs/number/app/shopping/register_shopping.h"

#include "packs/number/app/shopping/layer/MainLayer.h"
#include "packs/number/app/shopping/layer/MainNode.h"

namespace number {

void registerShopping(host::PackDef& def) {
    def.modules[shopping::Main::kModule] = [](const engine::Value& params) -> std::shared_ptr<engine::Node> {
        return std::make_shared<shopping::Main>(params);
    };
    def.modules[shopping::Shopping::kModule] = [](const engine::Value& params) -> std::shared_ptr<engine::Node> {
        return std::make_shared<shopping::Shopping>(params);
    };
}

}  // namespace number
