/*
 * Waits on a timer action, then loops a hand animation at a point set by gameState. The wait is
 * started by onRender and by each touch-down and runs once per start, so after a wait that ends in
 * "touchDot" nothing is tried again until the next touch.
 */
#include "packs/zemlik/app/common/layer/GuideLayer.h"

#include "framework/action_lists.h"
#include "framework/display.h"
#include "host/app.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"

namespace zemlik {

using engine::Value;
using engine::ValueList;

Guide::Guide(const Value& params) : qx::LayerTouch(params) { setName("guideLayer"); }

void Guide::onRender() {
    qx::LayerTouch::onRender();
    resetTimer();
}

engine::TouchClaim Guide::onTouchBegan(double, double) {
    removeGuidance();
    resetTimer();
    return engine::TouchClaim::Decline;
}

void Guide::onTouchMoved(double, double) {}
void Guide::onTouchEnded(double, double) {}

void Guide::resetTimer() {
    // Without this an earlier wait would keep running and could show the hand too soon after a
    // touch.
    stopAllActions();
    line({qx::delayStep(kIdleSeconds), qx::weakStep(*this, [](Guide& g) {
              if (ControllInfo::get().gameState != "touchDot") g.showGuide();
          })});
}

void Guide::showGuide() {
    if (guide) return;
    guide = qx::D::img(kHand);
    guide->setName("guide");
    guide->setScale(1);
    addChild(guide, kHandZ);
    img.clear();
    for (int n = 6; n <= 9; ++n) img.push_back(std::string(kHandPrefix) + std::to_string(n) + ".png");
    guideAction();
}

void Guide::guideAction() {
    guide->setPosition(getGuidePoint());
    guide->cycle({qx::framesStep(kHandPrefix, 5, 0.1), qx::framesStep(img, 0.1), qx::delayStep(2.0)});
}

void Guide::removeGuidance() {
    if (!guide) return;
    guide->remove();
    // Cleared so that showGuide, which returns early while guide is set, can build a new hand.
    guide = nullptr;
}

engine::Vec2 Guide::getGuidePoint() const {
    const auto& g = host::app().globals;
    const auto& state = ControllInfo::get().gameState;
    const double ox = g.X_OFFSET + g.MOVE_CENTRE;
    // With Y_FACTOR 1 the hand sits at y 240 here, and at y 480 in the right button's column
    // below.
    if (state == "touchDot" || state == "showItem") return {620 + ox, 240 * g.Y_FACTOR};
    if (state == "showOk" || state == "showRef") return {g.getButtonX_Right(), 540 * g.Y_FACTOR - 60};
    return {1100 + ox, 0};
}

}  // namespace zemlik
