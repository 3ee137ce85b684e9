#include "packs/number/app/goods/node/GoodBase.h"

#include "engine/actions.h"
#include "engine/actions_extra.h"
#include "engine/context.h"
#include "engine/log.h"
#include "framework/points.h"
#include "packs/number/app/goods/node/GoodsOwner.h"

namespace number::goods {

GoodBase::GoodBase(GoodBaseParams params)
    : qx::SpriteClass(params.img),
      img_(std::move(params.img)),
      fnForTouchBegan_(std::move(params.fnForTouchBegan)),
      fnForTouchEnd_(std::move(params.fnForTouchEnd)),
      fnForGoodDetectCollision_(std::move(params.fnForGoodDetectCollision)),
      pointStart_(params.pointStart),
      zOderStart_(params.zOderStart) {}

void GoodBase::onRender() {
    qx::SpriteClass::onRender();
    // An item that is already on its way (released before it entered the tree) stays untouchable.
    if (!released_) bindTouch();
}

engine::Vec2 GoodBase::toParent(double x, double y) const {
    return parent() ? parent()->toNode({x, y}) : engine::Vec2{x, y};
}

bool GoodBase::fnForCollision(bool isMove) {
    if (isEnd_) return false;
    if (!fnForGoodDetectCollision_) return false;
    if (fnForGoodDetectCollision_(*this, isMove)) {
        isEnd_ = true;
        return true;
    }
    return false;
}

void GoodBase::fnForMoveBack(std::function<void()> done) {
    unbindTouch();
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::MoveTo>(kMoveBackSeconds, pointStart_));
    steps.push_back(std::make_unique<engine::CallFunc>([this] { setLocalZ(zOderStart_); }));
    steps.push_back(std::make_unique<engine::CallFunc>([done = std::move(done)] {
        if (done) done();
    }));
    steps.push_back(std::make_unique<engine::RemoveSelf>());
    runAction(*engine::sequence(std::move(steps)));
}

void GoodBase::fnForJumpTo(engine::Vec2 target, std::function<void()> done) {
    setPosition(pointStart_);
    unbindTouch();
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::JumpTo>(kJumpSeconds, target, kJumpHeight, 1));
    steps.push_back(std::make_unique<engine::CallFunc>([done = std::move(done)] {
        if (done) done();
    }));
    runAction(*engine::sequence(std::move(steps)));
}

engine::TouchClaim GoodBase::onTouchBegan(double x, double y) {
    if (released_) return engine::TouchClaim::Decline;
    beganPoint_ = engine::Vec2{x, y};
    fnForTouchBegin();
    if (fnForTouchBegan_) fnForTouchBegan_();
    return engine::TouchClaim::Swallow;
}

void GoodBase::onTouchMoved(double x, double y) {
    // Once placed the item belongs to its slot; once released it is on its way.
    if (released_ || isEnd_) return;
    setPosition(toParent(x, y));
    fnForCollision(true);
}

void GoodBase::onTouchEnded(double x, double y) {
    if (released_) return;
    released_ = true;
    endPoint_ = engine::Vec2{x, y};
    unbindTouch();
    if (isEnd_) return;
    if (fnForTouchEnd_) fnForTouchEnd_();
    engine::Vec2 began = beganPoint_.value_or(*endPoint_);
    if (number::isTap(began, *endPoint_)) {
        isEnd_ = true;
        auto* owner = dynamic_cast<GoodsOwner*>(parent());
        if (!owner) {
            engine::Context::current().log.warn("GoodBase: a tapped item has no goods layer to go to");
            return;
        }
        owner->fnForClickGoods(*this);
        return;
    }
    fnForCollision(false);
}

}  // namespace number::goods
