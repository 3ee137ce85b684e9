// A decoy on a shopping shelf: it can be dragged about, but whether tapped or dropped it ends
// back in its slot, shakes, and makes the shopper refuse it.
#pragma once
#include <functional>
#include <string>

#include "engine/geometry.h"
#include "packs/number/app/common/node/TapDragSprite.h"

namespace number::shopping {

class ShoppingOtherGood;

struct ShoppingOtherGoodParams {
    std::string img = "node.png";
    std::string id = "corn";
    std::function<void()> fnForTouchBegan;
    std::function<void()> fnForTouchEnd;
    std::function<void(ShoppingOtherGood& good)> fnForError;
    engine::Vec2 pointStart;
    int zOderStart = 100;
};

class ShoppingOtherGood : public number::TapDragSprite {
public:
    static constexpr double kShakeStep = 0.05;
    static constexpr double kShakeWidth = 8;

    explicit ShoppingOtherGood(ShoppingOtherGoodParams params);
    void onRender() override;

    const std::string& id() const { return _id; }
    // Touch off; back to its slot in 0.2 s, its order back, touch on, then fn with the decoy.
    void fnForMoveBack(std::function<void(ShoppingOtherGood&)> fn);
    // Shakes in its slot for 0.4 s with its touch off, and tells the flow at once.
    void fnForError();

protected:
    void onTap() override { fnForError(); }
    void onDrop() override;

private:
    std::string _id;
    std::function<void(ShoppingOtherGood&)> fnForError_;
};

}  // namespace number::shopping
