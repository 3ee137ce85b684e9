/*
 * Builds the wheel, its frame and the next button when the layer renders, and lets other nodes
 * find the wheel through their scene. Frame and wheel are siblings at the same place, so the wheel
 * can turn without turning the frame, and it has to slide the frame separately.
 */
#include "packs/zemlik/app/common/scene/ShapeButtonLayer.h"

#include "framework/display.h"
#include "host/app.h"
#include "packs/zemlik/app/common/node/Turntable.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik {

ShapeButtonLayer::ShapeButtonLayer(std::string shape) : shape_(std::move(shape)) {}

void ShapeButtonLayer::onRender() {
    ButtonLayer::onRender();
    frame = qx::D::img(kFrame);
    frame->setName("frame");
    frame->setPosition(kWheelX, kWheelY);
    addChild(frame, 0);
    turntable_ = std::make_shared<TurntableSprite>(engine::ValueMap{{"image", kWheel}, {"shapeType", shape_}});
    turntable_->setPosition(kWheelX, kWheelY);
    addChild(turntable_, 1);

    const auto& g = host::app().globals;
    btnNext_ = qx::D::img(kNext);
    btnNext_->setName("btnNext");
    btnNext_->setPosition(g.V_w - 70, 70);
    addChild(btnNext_, 2);
    // The button is owned by this layer, so its handler holds the layer weakly to avoid a cycle of
    // owners.
    std::weak_ptr<engine::Node> weak = this->weak();
    btnNext_->bindTouch({}, {[weak](double, double) {
                                 sound::playEffect(kClickSound);
                                 if (auto self = weak.lock()) static_cast<ShapeButtonLayer&>(*self).btnBackforwardEvent();
                                 return engine::TouchClaim::Swallow;
                             },
                             nullptr, nullptr});
}

// Gives null outside a drawing-pack scene, in one whose button layer is the plain kind, and before
// the button layer has rendered, since the wheel is made only then.
std::shared_ptr<TurntableSprite> turntableOf(const engine::Node& node) {
    auto* scene = zemlikSceneOf(node);
    if (!scene) return nullptr;
    auto buttons = std::dynamic_pointer_cast<ShapeButtonLayer>(scene->getButtonLayer());
    return buttons ? buttons->turntable() : nullptr;
}

}  // namespace zemlik
