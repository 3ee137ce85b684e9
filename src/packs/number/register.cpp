/*
 * Fills the pack definition with factories for scenes and modules and with the set-up function.
 * Nothing is built or set up during registration; the stored functions do that when they are
 * called. registerPack adds the common part first, then the games and last the hub.
 */
#include "packs/number/register.h"

#include "packs/number/app/common/const/LInit.h"
#include "packs/number/app/common/layer/BaseLayer.h"
#include "packs/number/app/common/scene/LoadingScene.h"
#include "packs/number/app/common/scene/NumberScene.h"
#include "packs/number/app/chicken/register_chicken.h"
#include "packs/number/app/cow/register_cow.h"
#include "packs/number/app/fish/register_fish.h"
#include "packs/number/app/goods/register_goods.h"
#include "packs/number/app/plant/register_plant.h"
#include "packs/number/app/select/register_select.h"
#include "packs/number/app/shopping/register_shopping.h"

namespace number {

void registerCommon(host::PackDef& def) {
    def.firstScene = "select";
    def.init = [](host::App& app) { initPack(app); };
    for (const auto& name : sceneNames()) {
        // The name is captured by value because the factory is called after the loop variable is
        // gone; one NumberScene class thus serves every scene, told apart by its name.
        def.scenes[name] = [name](const engine::Value& params) -> std::shared_ptr<engine::Scene> {
            return std::make_shared<NumberScene>(name, params);
        };
    }
    def.modules["app.common.scene.LoadingScene"] = [](const engine::Value& params) -> std::shared_ptr<engine::Node> {
        return std::make_shared<LoadingScene>(params);
    };
    def.modules["app.common.layer.BaseLayer"] = [](const engine::Value& params) -> std::shared_ptr<engine::Node> {
        return std::make_shared<BaseLayer>(params);
    };
}

void registerPack(host::PackDef& def) {
    registerCommon(def);
    // Each game adds its layer ("app.<scene>.layer.MainLayer") and the modules LFactory looks up.
    // Games not built yet get a stand-in layer from registerSelect.
    registerGoods(def);
    registerChicken(def);
    registerCow(def);
    registerFish(def);
    registerPlant(def);
    registerShopping(def);
    registerSelect(def);
}

}  // namespace number
