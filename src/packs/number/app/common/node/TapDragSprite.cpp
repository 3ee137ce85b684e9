/*
 * Records press and release in the coordinates the touch arrives in, converts just the moves to
 * the parent's space, and sorts a release into tap or drop. takeRelease runs before the isEnd_
 * test, so a settled sprite still gets that hook but neither the callback nor the decision.
 */
#include "packs/number/app/common/node/TapDragSprite.h"

#include <memory>
#include <vector>

#include "framework/action_lists.h"

namespace number {

// The base is initialised first, so it reads params.img before img_ moves it away.
TapDragSprite::TapDragSprite(Params params)
    : qx::SpriteClass(params.img),
      img_(std::move(params.img)),
      fnForTouchBegan_(std::move(params.fnForTouchBegan)),
      fnForTouchEnd_(std::move(params.fnForTouchEnd)),
      pointStart_(params.pointStart),
      zOderStart_(params.zOderStart) {}

engine::Vec2 TapDragSprite::toParent(double x, double y) const {
    return parent() ? parent()->toNode({x, y}) : engine::Vec2{x, y};
}

engine::TouchClaim TapDragSprite::onTouchBegan(double x, double y) {
    if (!acceptsPress()) return engine::TouchClaim::Decline;
    beganPoint_ = engine::Vec2{x, y};
    if (fnForTouchBegan_) fnForTouchBegan_();
    return engine::TouchClaim::Swallow;
}

void TapDragSprite::onTouchMoved(double x, double y) {
    if (!followsFinger()) return;
    setPosition(toParent(x, y));
    onDragMoved();
}

void TapDragSprite::onTouchEnded(double x, double y) {
    if (!takeRelease()) return;
    endPoint_ = engine::Vec2{x, y};
    if (isEnd_) return;
    if (fnForTouchEnd_) fnForTouchEnd_();
    // With no press recorded the distance is 0, which counts as a tap.
    engine::Vec2 began = beganPoint_.value_or(*endPoint_);
    if (isTap(began, *endPoint_)) onTap();
    else onDrop();
}

void TapDragSprite::slideHome(std::function<void()> then, bool removeAtEnd) {
    unbindTouch();
    // The drawing order changes back only after the slide has ended, and before then runs.
    engine::ValueList steps{engine::ValueList{"moveTo", kMoveBackSeconds, pointStart_},
                            qx::fnStep([this] { setLocalZ(zOderStart_); }), qx::fnStep([then = std::move(then)] {
                                if (then) then();
                            })};
    if (removeAtEnd) steps.push_back(engine::ValueList{"remove"});
    line(steps);
}

}  // namespace number
