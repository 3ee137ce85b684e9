/*
 * Runs the pointing hand on top of the title base. The first render that finds the shared flag set
 * clears it, slides the hand in after 1.5 s and then starts its frame cycle.
 */
#include "packs/zemlik/app/gameplay/layer/GuideMainLayer.h"

#include "framework/action_lists.h"
#include "framework/display.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"

namespace zemlik::gameplay {

using engine::ValueList;

void GuideMain::loadRenderOtherwise() {
    BaseMain::loadRenderOtherwise();
    auto& info = ControllInfo::get();
    if (!info.isFirstEnterGameplay) return;
    info.isFirstEnterGameplay = false;
    showGuidance();
}

void GuideMain::showGuidance() {
    handle_ = qx::D::img(kHand);
    handle_->setName("guideHand");
    handle_->p(1100, 0).scale(1);
    addChild(handle_, 100);
    handle_->line({qx::delayStep(1.5), ValueList{"moveTo", 1.0, engine::Vec2{700, 210}},
                   qx::weakStep(*this, [](GuideMain& g) { g.playHandleAnimate(); })});
}

void GuideMain::playHandleAnimate() {
    if (!handle_) return;
    handle_->cycle({qx::framesStep(kHandFrames, kHandFrameCount, 0.1), qx::delayStep(1.5)});
}

void GuideMain::removeGuidance() {
    if (!handle_) return;
    // The member is emptied before the node is removed, so a repeated call or playHandleAnimate()
    // finds null and returns.
    auto hand = std::move(handle_);
    handle_.reset();
    hand->remove();
}

}  // namespace zemlik::gameplay
