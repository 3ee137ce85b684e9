#include "packs/zemlik/app/standin/StandIns.h"

#include <memory>

#include "host/app.h"
#include "packs/shared/scene/StandInLayer.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"

namespace zemlik {

namespace {

struct StandInScene {
    const char* name;
    bool shape;
};
constexpr StandInScene kStandIns[] = {
    {"Select", false}, {"movie", false}, {"oval", true}, {"semicircle", true}, {"circle", true}};

std::string itemImage(const std::string& shape) {
    if (shape == "oval") return "kpt/item_1.png";
    if (shape == "semicircle") return "kpt/item_2.png";
    return "kpt/item_3.png";
}

}  // namespace

std::string standInMessage(const std::string& sceneName, const engine::Value& params) {
    std::string text = "The " + sceneName + " scene would start here";
    if (params["sceneId"].isNumber()) text += " (sceneId " + engine::formatNumber(params["sceneId"].asNumber()) + ")";
    else if (ControllInfo::isShape(sceneName))
        text += " (item game " + std::to_string(ControllInfo::get().gameItemIndex) + ")";
    return text + ".";
}

void registerStandIns(host::PackDef& def) {
    for (const auto& s : kStandIns) {
        std::string name = s.name;
        bool shape = s.shape;
        def.modules.emplace(ZemlikScene::layerModule(name),
                            [name, shape](const engine::Value& params) -> std::shared_ptr<engine::Node> {
                                shared::StandInParams p;
                                p.name = name;
                                p.text = standInMessage(name, params);
                                p.hint = "Tap to go back to the welcome page.";
                                p.backdrop = {60, 72, 120, 255};
                                if (shape) p.picture = itemImage(name);
                                p.leave = [shape] {
                                    ControllInfo::get().curSceneName = "gameplay";
                                    auto& game = host::app().game;
                                    if (shape) game.enterScene(ControllInfo::getBackNextSceneName(),
                                                               engine::ValueMap{{"sceneId", 1}});
                                    else game.enterScene("gameplay");
                                };
                                return std::make_shared<shared::StandInLayer>(p, params);
                            });
    }
}

}  // namespace zemlik
