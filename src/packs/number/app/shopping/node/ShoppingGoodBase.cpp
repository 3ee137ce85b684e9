#include "packs/number/app/shopping/node/ShoppingGoodBase.h"

#include <vector>

#include "engine/actions.h"
#include "engine/actions_extra.h"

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
    if (fnForGoodDetectCollision_(*this, isMove)) isEnd_ = true;
    return isEnd_;
}

void ShoppingGoodBase::onTap() {
    isEnd_ = true;
    if (fnForClickGoods_) fnForClickGoods_(*this);
}

void ShoppingGoodBase::fnForMoveBack(std::function<void()> fn) {
    slideHome([this, fn = std::move(fn)] {
        bindTouch();
        if (fn) fn();
    });
}

void ShoppingGoodBase::fnForJumpTo(engine::Vec2 pointEnd, std::function<void()> fn) {
    setPosition(pointStart());
    unbindTouch();
    std::vector<engine::ActionPtr> together;
    together.push_back(std::make_unique<engine::CallFunc>([fn = std::move(fn)] {
        if (fn) fn();
    }));
    together.push_back(std::make_unique<engine::JumpTo>(kJumpSeconds, pointEnd, kJumpHeight, 1));
    together.push_back(std::make_unique<engine::ScaleTo>(kJumpSeconds, kJumpScale, kJumpScale));
    runAction(*engine::spawn(std::move(together)));
}

}  // namespace number::shopping
