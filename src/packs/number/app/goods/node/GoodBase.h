// One item the child pulls out of the pile and drags or taps onto the shelf. It reports to the
// layer through its callbacks; its first release decides everything: a tap (the layer sends it to
// a slot), a drop on a free slot (placed), or a drop elsewhere (it slides home). After that
// release it takes no further touch, move or release.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "packs/number/app/common/const/TapRule.h"
#include "framework/classes.h"

namespace number::goods {

class GoodBase;

struct GoodBaseParams {
    std::string img = "node.png";
    std::function<void()> fnForTouchBegan;  // a touch on the item begins
    std::function<void()> fnForTouchEnd;    // that touch ends, before tap or drop is decided
    // true during a move, false at a release; answers true when the item has been placed
    std::function<bool(GoodBase& good, bool isMove)> fnForGoodDetectCollision;
    engine::Vec2 pointStart;  // where it slides back to and jumps from
    int zOderStart = 100;     // the order it takes back when sliding home
};

class GoodBase : public qx::SpriteClass {
public:
    // A release closer than this to the touch-down point is a tap.
    static constexpr double kTapDistance = number::kTapDistance;
    static constexpr double kMoveBackSeconds = 0.2;
    static constexpr double kJumpSeconds = 0.5;
    static constexpr double kJumpHeight = 50;

    explicit GoodBase(GoodBaseParams params);
    void onRender() override;

    void setPointStart(engine::Vec2 p) { pointStart_ = p; }
    engine::Vec2 pointStart() const { return pointStart_; }
    int zOderStart() const { return zOderStart_; }
    const std::string& img() const { return img_; }
    bool isEnd() const { return isEnd_; }
    bool isReleased() const { return released_; }
    std::optional<engine::Vec2> beganPoint() const { return beganPoint_; }
    std::optional<engine::Vec2> endPoint() const { return endPoint_; }

    // Unless already placed or tapped: asks the layer whether it is placed here.
    bool fnForCollision(bool isMove);
    // Touch off; slides to the return point, takes back its order, calls done and removes itself.
    void fnForMoveBack(std::function<void()> done);
    // Touch off; from the return point one jump to the target, then done. It stays where it lands.
    void fnForJumpTo(engine::Vec2 target, std::function<void()> done);

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

private:
    void fnForTouchBegin() {}
    engine::Vec2 toParent(double x, double y) const;

    std::string img_;
    std::function<void()> fnForTouchBegan_;
    std::function<void()> fnForTouchEnd_;
    std::function<bool(GoodBase&, bool)> fnForGoodDetectCollision_;
    engine::Vec2 pointStart_;
    int zOderStart_;
    bool isEnd_ = false;
    bool released_ = false;
    std::optional<engine::Vec2> beganPoint_, endPoint_;
};

}  // namespace number::goods
