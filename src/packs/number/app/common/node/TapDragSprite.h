// A picture the child presses, drags about (it follows the finger) and lets go: a release less
// than 15 from the press point is a tap, any other a drop. The subclasses decide what a tap, a
// move and a drop do; they share the press, the follow and the slide back to the start point.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "framework/classes.h"
#include "packs/number/app/common/const/TapRule.h"

namespace number {

class TapDragSprite : public qx::SpriteClass {
public:
    static constexpr double kTapDistance = number::kTapDistance;
    static constexpr double kMoveBackSeconds = 0.2;

    struct Params {
        std::string img = "node.png";
        std::function<void()> fnForTouchBegan;  // at the press (the touch is claimed)
        std::function<void()> fnForTouchEnd;    // at the release, before tap or drop is decided
        engine::Vec2 pointStart;                // where it slides back to
        int zOderStart = 100;                   // the order it takes back there
    };
    explicit TapDragSprite(Params params);

    void setPointStart(engine::Vec2 p) { pointStart_ = p; }
    engine::Vec2 pointStart() const { return pointStart_; }
    int zOderStart() const { return zOderStart_; }
    const std::string& img() const { return img_; }
    // True once a tap or a drop has settled it: it asks its owner nothing more.
    bool isEnd() const { return isEnd_; }
    std::optional<engine::Vec2> beganPoint() const { return beganPoint_; }
    std::optional<engine::Vec2> endPoint() const { return endPoint_; }

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

protected:
    // Whether a press is taken at all.
    virtual bool acceptsPress() const { return true; }
    // Whether a move carries the picture along.
    virtual bool followsFinger() const { return true; }
    // After the picture has followed a move.
    virtual void onDragMoved() {}
    // First thing at a release; false ignores the release.
    virtual bool takeRelease() { return true; }
    virtual void onTap() = 0;
    virtual void onDrop() = 0;

    // Touch off at once; slides to the start point, takes back its order, then calls then.
    void slideHome(std::function<void()> then, bool removeAtEnd = false);
    engine::Vec2 toParent(double x, double y) const;

    bool isEnd_ = false;

private:
    std::string img_;
    std::function<void()> fnForTouchBegan_;
    std::function<void()> fnForTouchEnd_;
    engine::Vec2 pointStart_;
    int zOderStart_;
    std::optional<engine::Vec2> beganPoint_, endPoint_;
};

}  // namespace number
