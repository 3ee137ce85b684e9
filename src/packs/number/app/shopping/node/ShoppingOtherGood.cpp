/*
 * Sends a dropped decoy through two movements, the slide home and then the shake that reports the
 * error, while a tap goes straight to the shake. Touch is unbound for the shake, and the last
 * animation step binds it again.
 */
#include "packs/number/app/shopping/node/ShoppingOtherGood.h"

#include <vector>

#include "framework/action_lists.h"

namespace number::shopping {

ShoppingOtherGood::ShoppingOtherGood(ShoppingOtherGoodParams params)
    : number::TapDragSprite({params.img, std::move(params.fnForTouchBegan), std::move(params.fnForTouchEnd),
                             params.pointStart, params.zOderStart}),
      _id(std::move(params.id)),
      fnForError_(std::move(params.fnForError)) {}

void ShoppingOtherGood::onRender() {
    qx::SpriteClass::onRender();
    bindTouch();
}

void ShoppingOtherGood::onDrop() {
    fnForMoveBack([](ShoppingOtherGood& self) { self.fnForError(); });
}

void ShoppingOtherGood::fnForMoveBack(std::function<void(ShoppingOtherGood&)> fn) {
    // Touch is bound before fn runs, so that the fnForError passed by onDrop can unbind it for the
    // shake. In the other order touch would be on while the decoy still shakes.
    slideHome([this, fn = std::move(fn)] {
        bindTouch();
        if (fn) fn(*this);
    });
}

void ShoppingOtherGood::fnForError() {
    unbindTouch();
    auto start = pointStart();
    engine::ValueList steps;
    // Even steps go right and odd ones left: from x = 100 with a width of 8 the stops are 108, 92,
    // 108 and so on, the seventh at 108. The eighth move returns to the exact start, and 8 x 0.05
    // s gives the 0.4 s.
    for (int i = 0; i < 7; ++i) {
        double dx = i % 2 == 0 ? kShakeWidth : -kShakeWidth;
        steps.push_back(engine::ValueList{"moveTo", kShakeStep, engine::Vec2{start.x + dx, start.y}});
    }
    steps.push_back(engine::ValueList{"moveTo", kShakeStep, start});
    steps.push_back(qx::fnStep([this] { bindTouch(); }));
    line(steps);
    if (fnForError_) fnForError_(*this);
}

}  // namespace number::shopping
