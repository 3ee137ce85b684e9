#include "packs/number/app/common/node/FoodItem.h"

#include "engine/actions.h"
#include "engine/actions_extra.h"
#include "engine/context.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "packs/number/app/common/node/FoodOwner.h"
#include "packs/number/com/sound.h"

namespace number {

namespace {
engine::ActionPtr call(std::function<void()> fn) { return std::make_unique<engine::CallFunc>(std::move(fn)); }
}  // namespace

FoodItem::FoodItem(FoodItemParams params)
    : TapDragSprite({std::move(params.img), std::move(params.fnForTouchBegan), nullptr, params.pointStart,
                     params.zOrder}),
      _fnForTouchEnd(std::move(params.fnForTouchEnd)) {}

void FoodItem::onRender() {
    TapDragSprite::onRender();
    bindTouch(keptOptions_);
}

void FoodItem::bindTouchKept(engine::TouchOptions options) {
    keptOptions_ = options;
    bindTouch(keptOptions_);
}

void FoodItem::fnForShow(double time, std::function<void()> fun) {
    setScale(0);
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::Delay>(time));
    steps.push_back(call([this, fun = std::move(fun)] {
        sound::lplaySound(kPopSound);
        if (fun) fun();
        if (auto sparkle = engine::ParticleSystem::create(kPopParticle)) {
            sparkle->setPosition(contentSize().width / 2, contentSize().height / 2);
            sparkle->setAutoRemoveOnFinish(true);
            addChild(sparkle, -1);
        }
        fnForScale();
    }));
    runAction(*engine::sequence(std::move(steps)));
}

void FoodItem::fnForScale() {
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::ScaleTo>(0.15, 1.3, 0.7));
    steps.push_back(std::make_unique<engine::ScaleTo>(0.15, 1.0, 1.0));
    steps.push_back(std::make_unique<engine::ScaleTo>(0.2, 1.2, 0.8));
    steps.push_back(std::make_unique<engine::ScaleTo>(0.2, 1.0, 1.0));
    runAction(*engine::sequence(std::move(steps)));
}

void FoodItem::fnForJumpTo(engine::Vec2 pointEnd, std::function<void()> fn) {
    setPosition(pointStart());
    unbindTouch();
    std::vector<engine::ActionPtr> together;
    together.push_back(std::make_unique<engine::ScaleTo>(kJumpSeconds, jumpScale(), jumpScale()));
    together.push_back(std::make_unique<engine::JumpTo>(kJumpSeconds, pointEnd, kJumpHeight, 1));
    std::vector<engine::ActionPtr> steps;
    steps.push_back(engine::spawn(std::move(together)));
    steps.push_back(call([fn = std::move(fn)] {
        if (fn) fn();
    }));
    runAction(*engine::sequence(std::move(steps)));
}

void FoodItem::fnForMoveBack() {
    slideHome([this] { bindTouch(keptOptions_); });
}

bool FoodItem::takesTouchAt(engine::Vec2) const { return true; }

engine::TouchClaim FoodItem::onTouchBegan(double x, double y) {
    if (!takesTouchAt({x, y})) return engine::TouchClaim::Decline;
    return TapDragSprite::onTouchBegan(x, y);
}

bool FoodItem::takeRelease() {
    stopAllActions();
    setScale(1);
    return true;
}

void FoodItem::onTap() {
    if (auto* owner = dynamic_cast<FoodOwner*>(parent())) owner->fnForClickFood(*this);
    else engine::Context::current().log.warn("FoodItem: released outside a feeding layer");
}

void FoodItem::onDrop() {
    if (auto* owner = dynamic_cast<FoodOwner*>(parent())) owner->fnForDetectCollision(*this);
    else engine::Context::current().log.warn("FoodItem: released outside a feeding layer");
}

}  // namespace number
