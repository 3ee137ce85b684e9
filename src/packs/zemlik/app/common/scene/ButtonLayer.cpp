/*
 * Leaves a shape scene for the next one at most once per layer; leaving_ is set only after a next
 * scene is found, so a call that finds none does not block a later one.
 */
#include "packs/zemlik/app/common/scene/ButtonLayer.h"

#include "host/app.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"

namespace zemlik {

ButtonLayer::ButtonLayer() : qx::LayerClass(engine::Value{}) { setName("buttonLayer"); }

void ButtonLayer::btnBackforwardEvent() {
    if (leaving_) return;
    auto next = ControllInfo::getNextSceneName();
    if (!next) {
        host::app().engine.log.warn("btnBackforwardEvent: the running scene is no shape scene");
        return;
    }
    leaving_ = true;
    ControllInfo::enterSceneWithLoading(*next);
}

}  // namespace zemlik
