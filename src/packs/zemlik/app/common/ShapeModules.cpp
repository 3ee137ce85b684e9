#include "packs/zemlik/app/common/ShapeModules.h"

#include <memory>

#include "packs/zemlik/app/circle/layer/GuideLayer.h"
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
    for (const char* shape : {"oval", "semicircle", "circle"}) {
        std::string name = shape;
        def.modules[ZemlikScene::layerModule(name, "BackgroundLayer")] = [name](const engine::Value& params) {
            return std::make_shared<ShapeBackground>(name, params);
        };
        def.modules[ZemlikScene::layerModule(name)] = [name](const engine::Value& params) {
            return std::make_shared<ShapeMain>(name, params);
        };
    }
    def.modules["app.oval.layer.MainLayer"] = factoryOf<oval::Main>();
    def.modules["app.circle.layer.MainLayer"] = factoryOf<circle::Main>();
    def.modules["app.common.node.StarParticle"] = [](const engine::Value& params) {
        return std::make_shared<StarParticle>(params, StarParticle::kCommonRadius);
    };
    def.modules["app.drawck.node.StarParticle"] = [](const engine::Value& params) {
        return std::make_shared<StarParticle>(params, StarParticle::kDrawckRadius);
    };
    def.modules["app.common.layer.GuideLayer"] = factoryOf<Guide>();
    def.modules["app.circle.layer.GuideLayer"] = factoryOf<circle::Guide>();
    def.modules["app.common.layer.BaseMainLayer"] = factoryOf<BaseMain>();
    def.modules["app.common.encourage.MainLayer"] = factoryOf<encourage::Main>();
    def.modules["app.common.node.Turntable"] = factoryOf<TurntableSprite>();
    registerDotStandIn(def);
}

}  // namespace zemlik
