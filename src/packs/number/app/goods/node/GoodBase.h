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
#include "packs/number/app/common/node/TapDragSprite.h"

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

class GoodBase : public number::TapDragSprite {
public:
    static constexpr double kJumpSeconds = 0.5;
    static constexpr double kJumpHeight = 50;

    explicit GoodBase(GoodBaseParams params);
    void onRender() override;

    bool isReleased() const { return released_; }

    // Unless already placed or tapped: asks the layer whether it is placed here.
    bool fnForCollision(bool isMove);
    // Touch off; slides to the return point, takes back its order, calls done and removes itself.
    void fnForMoveBack(std::function<void()> done);
    // Touch off; from the return point one jump to the target, then done. It stays where it lands.
    void fnForJumpTo(engine::Vec2 target, std::function<void()> done);

protected:
    bool acceptsPress() const override { return !released_; }
    // Once placed the item belongs to its slot; once released it is on its way.
    bool followsFinger() const override { return !released_ && !isEnd_; }
    void onDragMoved() override { fnForCollision(true); }
    bool takeRelease() override;
    void onTap() override;
    void onDrop() override { fnForCollision(false); }

private:
    std::function<bool(GoodBase&, bool)> fnForGoodDetectCollision_;
    bool released_ = false;
};

}  // namespace number::goods
