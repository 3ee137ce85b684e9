#include "packs/zemlik/register.h"

#include <memory>
#include <string>

#include "framework/registry.h"
#include "packs/shared/scene/LoadingScene.h"
#include "packs/zemlik/app/common/ShapeModules.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/choose/layer/BaseMainLayer.h"
#include "packs/zemlik/app/choose/layer/MainLayer.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/gameplay/layer/BaseMainLayer.h"
#include "packs/zemlik/app/gameplay/layer/DotMagicLayer.h"
#include "packs/zemlik/app/gameplay/layer/GuideMainLayer.h"
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
#include "packs/zemlik/app/gameplay/layer/NormalLayer.h"
#include "packs/zemlik/app/standin/StandIns.h"

namespace zemlik {

namespace {
constexpr const char* kLoadingImage = "common/loading/loading.png";

template <class T>
host::ModuleFactory factoryOf() {
    return [](const engine::Value& params) -> std::shared_ptr<engine::Node> { return std::make_shared<T>(params); };
}
}  // namespace

const std::vector<SceneName>& sceneNames() {
    static const std::vector<SceneName> names = {
        {"gameplay", "gameplay"},     {"Gameplay", "gameplay"}, {"choose", "choose"},
        {"Select", "Select"},         {"movie", "movie"},       {"Oval", "oval"},
        {"oval", "oval"},             {"Semicircle", "semicircle"}, {"semicircle", "semicircle"},
        {"Circle", "circle"},         {"circle", "circle"},     {"modeHome", "modeHome"},
        {"Dot", "Dot"},
    };
    return names;
}

void registerPack(host::PackDef& def) {
    def.firstScene = "gameplay";
    def.init = [](host::App& app) { initPack(app); };
    for (const auto& s : sceneNames()) {
        std::string sceneName = s.sceneName;
        def.scenes[s.name] = [sceneName](const engine::Value& params) -> std::shared_ptr<engine::Scene> {
            return std::make_shared<ZemlikScene>(sceneName, params);
        };
    }
    // app.common.scene.LoadingScene is the packs' loading scene with the pack's picture; it lives
    // in packs/shared/scene/LoadingScene.
    def.modules["app.common.scene.LoadingScene"] = [](const engine::Value& params) -> std::shared_ptr<engine::Node> {
        return std::make_shared<shared::LoadingScene>(params, kLoadingImage);
    };
    def.modules["app.gameplay.layer.MainLayer"] = factoryOf<gameplay::Main>();
    def.modules["app.choose.layer.MainLayer"] = factoryOf<choose::Main>();
    // The title and guide bases and the mode homes. The choose copies are the gameplay classes
    // themselves, but for the title base, which centres its background:
    // - app.choose.layer.GuideMainLayer, app.gameplay.layer.LigatureLayer and
    //   app.choose.layer.LigatureLayer live in app/gameplay/layer/GuideMainLayer (the free-drawing
    //   home is the guide base's title page and nothing more);
    // - app.choose.layer.DotMagicLayer lives in app/gameplay/layer/DotMagicLayer;
    // - app.choose.layer.NormalLayer lives in app/gameplay/layer/NormalLayer.
    def.modules["app.gameplay.layer.BaseMainLayer"] = factoryOf<gameplay::BaseMain>();
    def.modules["app.choose.layer.BaseMainLayer"] = factoryOf<choose::BaseMain>();
    for (const char* dir : {"gameplay", "choose"}) {
        std::string prefix = std::string("app.") + dir + ".layer.";
        def.modules[prefix + "GuideMainLayer"] = factoryOf<gameplay::GuideMain>();
        def.modules[prefix + "DotMagicLayer"] = factoryOf<gameplay::DotMagic>();
        def.modules[prefix + "LigatureLayer"] = factoryOf<gameplay::GuideMain>();
        def.modules[prefix + "NormalLayer"] = factoryOf<gameplay::Normal>();
    }
    // No road shows a mode home yet: the development scene "modeHome" shows the configured one.
    // Its layer app.modehome.layer.MainLayer is the configured home's own module, named by
    // ControllInfo::getSuperClass, which lives in app/common/constent/ControllInfo.
    def.modules[ZemlikScene::layerModule("modeHome")] = [](const engine::Value& params) {
        return qx::createNode(ControllInfo::getSuperClass(), params);
    };
    registerShapeModules(def);
    registerStandIns(def);
}

}  // namespace zemlik
