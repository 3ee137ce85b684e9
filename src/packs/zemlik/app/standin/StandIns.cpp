/*
 * Makes the text and the layer factories for scenes that have only a placeholder. Registration
 * just stores the factories; the text is built when a scene asks for its layer, from the
 * parameters passed then.
 */
#include "packs/zemlik/app/standin/StandIns.h"

#include <memory>

#include "host/app.h"
#include "packs/shared/scene/StandInLayer.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"

namespace zemlik {

namespace {
constexpr const char* kStandIns[] = {"Select", "movie"};
}  // namespace

std::string standInMessage(const std::string& sceneName, const engine::Value& params) {
    std::string text = "The " + sceneName + " scene would start here";
    // A sceneId that is absent or not a number leaves the bracket out: "The movie scene would
    // start here."
    if (params["sceneId"].isNumber()) text += " (sceneId " + engine::formatNumber(params["sceneId"].asNumber()) + ")";
    return text + ".";
}

void registerStandIns(host::PackDef& def) {
    // app.select.layer.MainLayer and app.movie.layer.MainLayer are the packs' stand-in layer, which
    // lives in packs/shared/scene/StandInLayer, with the texts made here.
    for (const char* s : kStandIns) {
        std::string name = s;
        // emplace keeps a module already registered under this key, so a real layer wins only if
        // it is registered earlier. The factory outlives the loop and therefore holds its own copy
        // of the name.
        def.modules.emplace(ZemlikScene::layerModule(name), [name](const engine::Value& params) -> std::shared_ptr<engine::Node> {
            shared::StandInParams p;
            p.name = name;
            p.text = standInMessage(name, params);
            p.hint = "Tap to go back to the welcome page.";
            p.backdrop = {60, 72, 120, 255};
            p.leave = [] {
                ControllInfo::get().curSceneName = "gameplay";
                host::app().game.enterScene("gameplay");
            };
            return std::make_shared<shared::StandInLayer>(p, params);
        });
    }
}

}  // namespace zemlik
