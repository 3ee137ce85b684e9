/*
 * A wanted good that can be used once, by drag or by tap. Either way sets the same end flag, after
 * which collision checks are refused. The flow then sends it home or lets it jump to its target.
 */
#include "packs/number/app/shopping/node/ShoppingGoodBase.h"

#include <vector>

#include "framework/action_lists.h"

namespace number::shopping {

ShoppingGoodBase::ShoppingGoodBase(ShoppingGoodBaseParams params)
    : number::TapDragSprite({params.img, std::move(params.fnForTouchBegan), std::move(params.fnForTouchEnd),
                             params.pointStart, params.zOderStart}),
      _id(std::move(params.id)),
      fnForClickGoods_(std::move(params.fnForClickGoods)),
      fnForGoodDetectCollision_(std::move(params.fnForGoodDetectCollision)) {}

void ShoppingGoodBase::onRender() {
    qx::SpriteClass::onRender();
    bindTouch();
}

bool ShoppingGoodBase::fnForCollision(bool isMove) {
    if (isEnd_ || !fnForGoodDetectCollision_) return false;
    // The flag is set only on a hit, so a miss leaves the good free to be tried again.
    if (fnForGoodDetectCollision_(*this, isMove)) isEnd_ = true;
    return isEnd_;
}

void ShoppingGoodBase::onTap() {
    // Set before the handler runs, so a collision check made from inside it is already refused.
    isEnd_ = true;
    if (fnForClickGoods_) fnForClickGoods_(*this);
}

void ShoppingGoodBase::fnForMoveBack(std::function<void()> fn) {
    slideHome([this, fn = std::move(fn)] {
        // Touch is bound again only once the good is home, and before the caller's function runs.
        bindTouch();
        if (fn) fn();
    });
}

void ShoppingGoodBase::fnForJumpTo(engine::Vec2 pointEnd, std::function<void()> fn) {
    // The jump starts from the home slot even if the good was elsewhere. The given function runs
    // as the jump begins, not on landing.
    setPosition(pointStart());
    unbindTouch();
    union_({qx::fnStep([fn = std::move(fn)] {
                if (fn) fn();
            }),
            engine::ValueList{"jumpTo", kJumpSeconds, pointEnd, kJumpHeight, 1},
            engine::ValueList{"scaleTo", kJumpSeconds, kJumpScale}});
}

}  // namespace number::shopping
