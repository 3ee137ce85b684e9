#include "packs/zemlik/app/dot/DotStandIn.h"

#include <memory>

#include "packs/shared/scene/StandInLayer.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"

namespace zemlik {

void registerDotStandIn(host::PackDef& def) {
    // app.dot.layer.MainLayer is the packs' stand-in layer, which lives in
    // packs/shared/scene/StandInLayer, with the dot game's texts and way back.
    def.modules[ZemlikScene::layerModule("Dot")] = [](const engine::Value& params) -> std::shared_ptr<engine::Node> {
        shared::StandInParams p;
        p.name = "Dot";
        p.text = "The dot game would start here.";
        // Read when the layer is built, for the hint only: "oval" gives "Tap to go back to the
        // oval scene."
        const auto& back = ControllInfo::get().curSceneName;
        p.hint = ControllInfo::isShape(back) ? "Tap to go back to the " + back + " scene."
                                             : "Tap to go back to the welcome page.";
        p.backdrop = {70, 110, 90, 255};
        p.leave = [] {
            // Read again when leaving, so the destination follows the name held at that moment,
            // not the one the hint was made from.
            const auto& name = ControllInfo::get().curSceneName;
            ControllInfo::enterSceneWithLoading(ControllInfo::isShape(name) ? name : "Gameplay");
        };
        return std::make_shared<shared::StandInLayer>(p, params);
    };
}

}  // namespace zemlik
