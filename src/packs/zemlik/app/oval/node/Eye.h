// An eye of the pitaya ("app.oval.node.Eye"): the open eye with its pupil, which turns toward a
// screen point and stays within 18 units of the eye's centre, and three lid views. Made while
// its owner is the running scene's main layer, and added straight to that layer.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "framework/classes.h"

namespace zemlik::oval {

// What an eye asks its owner: the point `limit` from `from` toward `to` (`to` when nearer).
class EyeOwner {
public:
    virtual ~EyeOwner() = default;
    virtual engine::Vec2 getCurrentPoint(engine::Vec2 from, engine::Vec2 to, double limit) const = 0;
};

class Eye : public qx::SpriteClass {
public:
    static constexpr const char* kEye = "kpt/shape3/item4/animations/eyes_1_3_border.png";
    static constexpr const char* kEyeball = "kpt/shape3/item4/animations/eyes.png";
    static constexpr const char* kMaskUpBg = "kpt/shape3/item4/animations/eyesMaskUp.png";
    static constexpr const char* kMaskUp = "kpt/shape3/item4/animations/eyesMaskUp_mask.png";
    static constexpr const char* kMaskDown = "kpt/shape3/item4/animations/eyesMaskDown.png";
    static constexpr engine::Vec2 kCentre{38, 38};
    static constexpr double kReach = 18;

    Eye();
    void showEye(std::optional<engine::Vec2> point = std::nullopt);
    void showMaskUp(std::optional<engine::Vec2> point, const std::string& img);
    void showMaskDown(std::optional<engine::Vec2> point, const std::string& img);
    // A screen point.
    void moveEyeBall(double x, double y);

    std::weak_ptr<engine::Node> mainLayer;
    std::shared_ptr<engine::Sprite> eyeball, maskUp, maskUpBg, maskDown;
};

}  // namespace zemlik::oval
