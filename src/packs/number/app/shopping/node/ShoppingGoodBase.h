// A wanted good on a shopping shelf: the child drags it into the cart (the flow takes it as soon
// as it is over the cart) or taps it (the flow makes it jump there). Dropped elsewhere it slides
// back to its slot and can be taken again.
#pragma once
#include <functional>
#include <string>

#include "engine/geometry.h"
#include "packs/number/app/common/node/TapDragSprite.h"

namespace number::shopping {

class ShoppingGoodBase;

struct ShoppingGoodBaseParams {
    std::string img = "node.png";
    std::string id = "corn";
    std::function<void()> fnForTouchBegan;
    std::function<void()> fnForTouchEnd;
    std::function<void(ShoppingGoodBase& good)> fnForClickGoods;
    // isMove: true during a drag, false at its release; true when the flow took the good
    std::function<bool(ShoppingGoodBase& good, bool isMove)> fnForGoodDetectCollision;
    engine::Vec2 pointStart;
    int zOderStart = 100;
};

class ShoppingGoodBase : public number::TapDragSprite {
public:
    static constexpr double kJumpSeconds = 0.5;
    static constexpr double kJumpHeight = 100;
    static constexpr double kJumpScale = 0.97;

    explicit ShoppingGoodBase(ShoppingGoodBaseParams params);
    void onRender() override;

    const std::string& id() const { return _id; }
    // Unless taken already: asks the flow whether the cart takes it here.
    bool fnForCollision(bool isMove);
    // Touch off; back to its slot in 0.2 s, its order back, touch on, then fn.
    void fnForMoveBack(std::function<void()> fn);
    // From its slot: touch off; fn at once, while it jumps to pointEnd and shrinks a little.
    void fnForJumpTo(engine::Vec2 pointEnd, std::function<void()> fn);

protected:
    void onDragMoved() override {
        if (!isEnd_) fnForCollision(true);
    }
    void onTap() override;
    void onDrop() override { fnForCollision(false); }

private:
    std::string _id;
    std::function<void(ShoppingGoodBase&)> fnForClickGoods_;
    std::function<bool(ShoppingGoodBase&, bool)> fnForGoodDetectCollision_;
};

}  // namespace number::shopping
