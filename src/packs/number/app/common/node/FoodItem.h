// One food item of a feeding game (a worm, a bundle of hay): it waits on its slot in the front
// row, pops in, bounces when prompted, and is tapped or dragged (the press, follow and release of
// every counting game's item). A tap sends it to the layer as a tap, any other release as a drop;
// counting and the collision test are the layer's.
#pragma once
#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "packs/number/app/common/node/TapDragSprite.h"

namespace number {

struct FoodItemParams {
    std::string img = "node.png";
    engine::Vec2 pointStart;                // its slot, in the layer's space
    int zOrder = 0;                         // its drawing order in the layer
    std::function<void()> fnForTouchBegan;  // the item takes a touch
    std::function<void()> fnForTouchEnd;    // after a move of a drag (worms only)
};

class FoodItem : public TapDragSprite {
public:
    static constexpr const char* kPopSound = "00801005";
    static constexpr const char* kPopParticle = "plant/particle/tool.plist";
    static constexpr double kJumpSeconds = 0.5;
    static constexpr double kJumpHeight = 50;

    explicit FoodItem(FoodItemParams params);
    void onRender() override;

    // Binds the item's touch with these options, kept for every later re-bind of its life.
    void bindTouchKept(engine::TouchOptions options);

    // Pop-in after `time` seconds: the pop sound, fun(), the sparkle behind it, the squash bounce.
    void fnForShow(double time, std::function<void()> fun);
    // One squash bounce, 0.7 s.
    void fnForScale();
    // Back on its slot at once, touch off, a jump to pointEnd shrinking, then fn().
    void fnForJumpTo(engine::Vec2 pointEnd, std::function<void()> fn);
    // Touch off, a slide back to its slot in 0.2 s, touch on again.
    void fnForMoveBack();

    engine::TouchClaim onTouchBegan(double x, double y) override;

protected:
    // Whether a touch delivered at this world point is taken (the hay asks for an opaque pixel).
    virtual bool takesTouchAt(engine::Vec2 world) const;
    // After each move of a drag.
    virtual void afterMove() {}
    // The scale the item shrinks to on its jump.
    virtual double jumpScale() const = 0;

    void onDragMoved() override { afterMove(); }
    // A release cuts a bounce short (scale 1) before the layer is told.
    bool takeRelease() override;
    void onTap() override;
    void onDrop() override;

    std::function<void()> _fnForTouchEnd;

private:
    engine::TouchOptions keptOptions_;
};

}  // namespace number
