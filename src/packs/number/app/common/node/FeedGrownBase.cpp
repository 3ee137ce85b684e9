/*
 * Counts breathing cycles down to an idle move and turns a touch release into a tap.
 */
#include "packs/number/app/common/node/FeedGrownBase.h"

#include "framework/random.h"
#include "packs/number/com/sound.h"

namespace number {

FeedGrownBase::FeedGrownBase(const Params& params) : FeedActor(params) { _countMax = qx::RD::number(3, 10); }

void FeedGrownBase::onBonesTouched() {
    if (auto o = owner()) o->fnForStopPrompt();
}

void FeedGrownBase::onTouchEnded(double, double) {
    // Comes first, so that a re-bind made in fnForTap would not be undone.
    unbindTouch();
    fnForTap();
}

void FeedGrownBase::fnForStandby() {
    // A count of 3 skips two calls and plays on the third.
    if (--_countMax > 0) return;
    _countMax = qx::RD::number(3, 7);
    sound::lplaySound(standbySound());
    lPlay(kStandby, kSpeed, false);
}

}  // namespace number
