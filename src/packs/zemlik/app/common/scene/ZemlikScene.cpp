/*
 * Assembles a scene from the module registry in its constructor, in the order background, main,
 * guide and buttons. A missing main layer is an error, while a missing background or guide is
 * passed over. The recorded layer pointers also decide the z when a layer is added again later.
 */
#include "packs/zemlik/app/common/scene/ZemlikScene.h"

#include <algorithm>
#include <cctype>

#include "engine/error.h"
#include "host/app.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/scene/ButtonLayer.h"
#include "packs/zemlik/app/common/scene/ShapeButtonLayer.h"

namespace zemlik {

ZemlikScene::ZemlikScene(const std::string& name, const engine::Value& params) : params_(params) {
    sceneName = name;
    setName(name);
    auto& modules = host::app().pack.modules;
    auto it = modules.find(layerModule(name));
    if (it == modules.end() || !it->second) engine::raise("scene " + name + " is not built yet");
    shape_ = ControllInfo::isShape(name);
    // Done before any layer is made, so their constructors find the counter, the touch lock and
    // the item index already set for this shape.
    if (shape_) prepareShape();
    if (auto bg = modules.find(layerModule(name, "BackgroundLayer")); bg != modules.end() && bg->second) {
        background_ = bg->second({});
        if (background_) add(background_, kBackgroundZ);
    }
    main_ = it->second(params);
    if (!main_) engine::raise("scene " + name + ": " + layerModule(name) + " made no layer");
    add(main_, kMainZ);
    if (shape_) {
        // The shape's own guide comes first and the common one is the fallback; the loop ends at
        // the first that is registered.
        for (const auto& module : {layerModule(name, "GuideLayer"), std::string("app.common.layer.GuideLayer")}) {
            auto guide = modules.find(module);
            if (guide == modules.end() || !guide->second) continue;
            guide_ = guide->second({});
            add(guide_, kGuideZ);
            break;
        }
        buttons_ = std::make_shared<ShapeButtonLayer>(sceneName);
    } else {
        buttons_ = std::make_shared<ButtonLayer>();
    }
    add(buttons_, kButtonZ);
}

void ZemlikScene::prepareShape() {
    auto& globals = host::app().globals;
    // The item shown on entry counts as the first, so the wheel's switches count on from 1.
    globals.CYCLE_SCENE_COUNT = 1;
    globals.GLOBAL_TOUCH_LOCK = false;
    auto& info = ControllInfo::get();
    int slot = info.curSceneName == sceneName ? info.topIndex : 1;
    info.gameItemIndex = ControllInfo::itemIndex(sceneName, slot);
}

std::string lowerCase(std::string s) {
    // Taken as unsigned char because tolower is undefined for negative values other than EOF,
    // which a plain char may hold.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

std::string ZemlikScene::layerModule(const std::string& name, const std::string& kind) {
    return "app." + lowerCase(name) + ".layer." + kind;
}

void ZemlikScene::add(const std::shared_ptr<engine::Node>& layer) {
    if (!layer) return;
    // Compares pointers, not names or types: a layer that matches neither the background nor the
    // guide slot gets the main layer's z.
    int z = layer == background_ ? kBackgroundZ : layer == guide_ ? kGuideZ : kMainZ;
    add(layer, z);
}

void ZemlikScene::add(const std::shared_ptr<engine::Node>& layer, int z) {
    if (layer) addChild(layer, z);
}

ZemlikScene* zemlikSceneOf(const engine::Node& node) {
    engine::Node* root = node.getScene();
    // A node without a scene may be the scene itself, so it is tried in its place; the cast gives
    // null for any other kind of node.
    return dynamic_cast<ZemlikScene*>(root ? root : const_cast<engine::Node*>(&node));
}

}  // namespace zemlik
