// The button layer of a shape scene: the item wheel with its frame in the lower left corner (a
// 500 px slide to the left takes both off the screen) and the next-shape button in the lower
// right. The layer itself takes no touches; the encouragement layer is put on it.
#pragma once
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "packs/zemlik/app/common/layer/ShapeRoles.h"
#include "packs/zemlik/app/common/scene/ButtonLayer.h"

namespace zemlik {

class TurntableSprite;

class ShapeButtonLayer : public ButtonLayer, public TurntableParent {
public:
    static constexpr const char* kWheel = "kpt/turntable/turntable.png";
    static constexpr const char* kFrame = "kpt/turntable/frame.png";
    static constexpr const char* kNext = "kpt/button/btn_next.png";
    static constexpr const char* kClickSound = "effect/btn/right_touch.mp3";
    static constexpr double kWheelX = 165, kWheelY = 165;  // the wheel's centre

    explicit ShapeButtonLayer(std::string shape);
    void onRender() override;

    std::shared_ptr<engine::Node> turntableFrame() const override { return frame; }
    std::shared_ptr<TurntableSprite> turntable() const { return turntable_; }
    std::shared_ptr<engine::Sprite> btnNext() const { return btnNext_; }

    std::shared_ptr<engine::Sprite> frame;

private:
    std::string shape_;
    std::shared_ptr<TurntableSprite> turntable_;
    std::shared_ptr<engine::Sprite> btnNext_;
};

// The wheel of the running shape scene a node is in, or none.
std::shared_ptr<TurntableSprite> turntableOf(const engine::Node& node);

}  // namespace zemlik
