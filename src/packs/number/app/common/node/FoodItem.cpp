/*
 * Adds the pop-in, bounce, jump and return to the tap-or-drag sprite, and hands the release to the
 * layer. keptOptions_ is what each re-bind uses, on render and after a slide home, so options must
 * go through bindTouchKept to last. The item has to be a direct child of a FoodOwner, since taps
 * and drops are sent to parent().
 */
#include "packs/number/app/common/node/FoodItem.h"

#include "engine/context.h"
#include "engine/log.h"
#include "engine/particles.h"
#include "framework/action_lists.h"
#include "packs/number/app/common/node/FoodOwner.h"
#include "packs/number/com/sound.h"

namespace number {

// The base gets nullptr for its release callback; fnForTouchEnd is held here instead, so the
// base's release handling does not call it.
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
    // Stays invisible through the delay; the bounce at the end of the step brings it up to scale
    // 1.
    setScale(0);
    line({qx::delayStep(time), qx::fnStep([this, fun = std::move(fun)] {
              sound::lplaySound(kPopSound);
              if (fun) fun();
              if (auto sparkle = engine::ParticleSystem::create(kPopParticle)) {
                  sparkle->setPosition(contentSize().width / 2, contentSize().height / 2);
                  sparkle->setAutoRemoveOnFinish(true);
                  addChild(sparkle, -1);
              }
              fnForScale();
          })});
}

void FoodItem::fnForScale() {
    line({engine::ValueList{"scaleTo", 0.15, 1.3, 0.7}, engine::ValueList{"scaleTo", 0.15, 1.0, 1.0},
          engine::ValueList{"scaleTo", 0.2, 1.2, 0.8}, engine::ValueList{"scaleTo", 0.2, 1.0, 1.0}});
}

void FoodItem::fnForJumpTo(engine::Vec2 pointEnd, std::function<void()> fn) {
    setPosition(pointStart());
    // No touch during the jump, and nothing here binds it again afterwards.
    unbindTouch();
    line({engine::ValueList{"union", engine::ValueList{"scaleTo", kJumpSeconds, jumpScale()},
                            engine::ValueList{"jumpTo", kJumpSeconds, pointEnd, kJumpHeight, 1}},
          qx::fnStep([fn = std::move(fn)] {
              if (fn) fn();
          })});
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
    // Without the stop, a running bounce would go on changing the scale after the reset below.
    stopAllActions();
    setScale(1);
    return true;
}

void FoodItem::onTap() {
    // A null parent fails the cast as well and ends in the warning.
    if (auto* owner = dynamic_cast<FoodOwner*>(parent())) owner->fnForClickFood(*this);
    else engine::Context::current().log.warn("FoodItem: released outside a feeding layer");
}

void FoodItem::onDrop() {
    if (auto* owner = dynamic_cast<FoodOwner*>(parent())) owner->fnForDetectCollision(*this);
    else engine::Context::current().log.warn("FoodItem: released outside a feeding layer");
}

}  // namespace number
