#include "packs/zemlik/app/common/ShapeModules.h"

#include <memory>

#include "packs/zemlik/app/circle/layer/MainLayer.h"
#include "packs/zemlik/app/common/encourage/MainLayer.h"
#include "packs/zemlik/app/common/layer/BaseMainLayer.h"
#include "packs/zemlik/app/common/layer/GuideLayer.h"
#include "packs/zemlik/app/common/layer/ShapeBackgroundLayer.h"
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"
#include "packs/zemlik/app/common/node/StarParticle.h"
#include "packs/zemlik/app/common/node/Turntable.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/dot/DotStandIn.h"
#include "packs/zemlik/app/oval/layer/MainLayer.h"

namespace zemlik {

namespace {
template <class T>
host::ModuleFactory factoryOf() {
    return [](const engine::Value& params) -> std::shared_ptr<engine::Node> { return std::make_shared<T>(params); };
}
}  // namespace

void registerShapeModules(host::PackDef& def) {
    // app.oval.layer.BackgroundLayer, app.semicircle.layer.BackgroundLayer and
    // app.circle.layer.BackgroundLayer are one class, ShapeBackground, that lives in
    // app/common/layer/ShapeBackgroundLayer; the shape's name picks its ground.
    for (const char* shape : {"oval", "semicircle", "circle"}) {
        std::string name = shape;
        def.modules[ZemlikScene::layerModule(name, "BackgroundLayer")] = [name](const engine::Value& params) {
            return std::make_shared<ShapeBackground>(name, params);
        };
    }
    def.modules["app.oval.layer.MainLayer"] = factoryOf<oval::Main>();
    def.modules["app.circle.layer.MainLayer"] = factoryOf<circle::Main>();
    // app.semicircle.layer.MainLayer has no item game of its own: it is the common main layer
    // ShapeMain, which lives in app/common/layer/ShapeMainLayer.
    def.modules[ZemlikScene::layerModule("semicircle")] = [](const engine::Value& params) {
        return std::make_shared<ShapeMain>("semicircle", params);
    };
    // app.common.node.StarParticle (50 px stars) and app.drawck.node.StarParticle (40 px) are one
    // class that lives in app/common/node/StarParticle.
    def.modules["app.common.node.StarParticle"] = [](const engine::Value& params) {
        return std::make_shared<StarParticle>(params, StarParticle::kCommonRadius);
    };
    def.modules["app.drawck.node.StarParticle"] = [](const engine::Value& params) {
        return std::make_shared<StarParticle>(params, StarParticle::kDrawckRadius);
    };
    // app.common.layer.GuideLayer and app.circle.layer.GuideLayer (the circle's is the common one
    // as it is) live in app/common/layer/GuideLayer.
    def.modules["app.common.layer.GuideLayer"] = factoryOf<Guide>();
    def.modules["app.circle.layer.GuideLayer"] = factoryOf<Guide>();
    def.modules["app.common.layer.BaseMainLayer"] = factoryOf<BaseMain>();
    def.modules["app.common.encourage.MainLayer"] = factoryOf<encourage::Main>();
    def.modules["app.common.node.Turntable"] = factoryOf<TurntableSprite>();
    registerDotStandIn(def);
}

}  // namespace zemlik
