/*
 * Fills the pack definition with factories keyed by name. Nothing is built here: a scene or module
 * is made when its factory is called with parameters. The three games share one round layer class
 * and differ only in the index bound into their factories.
 */
#include "packs/monster/register.h"

#include "packs/monster/app/common/locusPoint.h"
#include "packs/monster/app/common/mapLayer.h"
#include "packs/monster/app/common/mapMonster.h"
#include "packs/monster/app/common/scene/MonsterScene.h"
#include "packs/monster/app/common/station.h"
#include "packs/monster/app/common/winMonster.h"
#include "packs/monster/app/gameplay/layer/MainLayer.h"
#include "packs/monster/app/standin/RoundLayer.h"

namespace monster {

namespace {
// Wraps a class built from its parameters alone as a factory that returns it as a plain node; the
// rounds need a game index too, so they have their own lambda.
template <class T>
host::ModuleFactory factoryOf() {
    return [](const engine::Value& params) -> std::shared_ptr<engine::Node> { return std::make_shared<T>(params); };
}
}  // namespace

void registerPack(host::PackDef& def) {
    def.firstScene = MonsterScene::kHome;
    for (const auto& name : sceneNames()) {
        // The name is captured by copy, because the factory can be called after this loop has
        // ended.
        def.scenes[name] = [name](const engine::Value& params) -> std::shared_ptr<engine::Scene> {
            return std::make_shared<MonsterScene>(name, params);
        };
    }
    def.modules["app.gameplay.layer.MainLayer"] = factoryOf<gameplay::Main>();
    // Stand-in rounds until the games land: find-me, connect-me, sort-me. app.findme.layer.MainLayer,
    // app.connectme.layer.MainLayer and app.classme.layer.MainLayer are one round layer, which
    // lives in app/standin/RoundLayer, each made with its game's index.
    const char* games[] = {"findme", "connectme", "classme"};
    // Game indexes count from 1 and the array from 0: g = 1 registers "findme" and makes
    // RoundLayer(1, params). Reordering the names would give a scene another game's round.
    for (int g = 1; g <= 3; ++g) {
        def.modules[MonsterScene::layerModule(games[g - 1])] = [g](const engine::Value& params) -> std::shared_ptr<engine::Node> {
            return std::make_shared<standin::RoundLayer>(g, params);
        };
    }
    def.modules["app.common.mapLayer"] = factoryOf<mapLayer>();
    def.modules["app.common.mapMonster"] = factoryOf<mapMonster>();
    def.modules["app.common.station"] = factoryOf<station>();
    def.modules["app.common.locusPoint"] = factoryOf<locusPoint>();
    def.modules["app.common.winMonster"] = factoryOf<winMonster>();
}

}  // namespace monster
