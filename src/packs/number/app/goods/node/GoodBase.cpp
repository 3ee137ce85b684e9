/*
 * Decides once where an item pulled from the pile ends up: fnForCollision puts the question to the
 * layer's callback on moves and drops, while onTap hands the item to its GoodsOwner parent. Two
 * flags steer this: isEnd_ stops further collision questions, and released_ refuses touch and a
 * second release.
 */
#include "packs/number/app/goods/node/GoodBase.h"

#include "engine/context.h"
#include "engine/log.h"
#include "framework/action_lists.h"
#include "packs/number/app/goods/node/GoodsOwner.h"

namespace number::goods {

namespace {
number::TapDragSprite::Params baseParams(GoodBaseParams& p) {
    return {std::move(p.img), std::move(p.fnForTouchBegan), std::move(p.fnForTouchEnd), p.pointStart, p.zOderStart};
}
}  // namespace

GoodBase::GoodBase(GoodBaseParams params)
    : number::TapDragSprite(baseParams(params)),
      fnForGoodDetectCollision_(std::move(params.fnForGoodDetectCollision)) {}

void GoodBase::onRender() {
    qx::SpriteClass::onRender();
    // An item that is already on its way (released before it entered the tree) stays untouchable.
    if (!released_) bindTouch();
}

bool GoodBase::fnForCollision(bool isMove) {
    if (isEnd_) return false;
    if (!fnForGoodDetectCollision_) return false;
    // isEnd_ is set only on a yes, so an item refused during one move asks again on the next.
    if (fnForGoodDetectCollision_(*this, isMove)) {
        isEnd_ = true;
        return true;
    }
    return false;
}

void GoodBase::fnForMoveBack(std::function<void()> done) { slideHome(std::move(done), true); }

void GoodBase::fnForJumpTo(engine::Vec2 target, std::function<void()> done) {
    setPosition(pointStart());
    unbindTouch();
    line({engine::ValueList{"jumpTo", kJumpSeconds, target, kJumpHeight, 1}, qx::fnStep([done = std::move(done)] {
              if (done) done();
          })});
}

// Answers true for the first release only; released_ also keeps onRender from binding touch again.
bool GoodBase::takeRelease() {
    if (released_) return false;
    released_ = true;
    unbindTouch();
    return true;
}

void GoodBase::onTap() {
    isEnd_ = true;
    auto* owner = dynamic_cast<GoodsOwner*>(parent());
    if (!owner) {
        engine::Context::current().log.warn("GoodBase: a tapped item has no goods layer to go to");
        return;
    }
    owner->fnForClickGoods(*this);
}

}  // namespace number::goods
