/*
 * Turns taps and movement events into the hen's cycle. A finished breathing cycle leads to the
 * idle step and a finished idle move back to breathing, while a tap plays the laying movement and
 * tells the owner at its release and at its end.
 */
#include "packs/number/app/chicken/node/BigChickenArmature.h"

#include "packs/number/app/chicken/config/BigChickenMovekeys.h"
#include "packs/number/com/sound.h"

namespace number::chicken {

namespace keys = BigChickenMovekeys;

BigChickenArmature::BigChickenArmature(const Params& params) : FeedGrownBase(params) { setOwnAnchor({0.5, 0}); }

void BigChickenArmature::onRender() {
    FeedGrownBase::onRender();
    bindTouch();
    animatureCallback();
}

void BigChickenArmature::fnForTap() {
    sound::lplaySound(kLaySound);
    lPlay(keys::layeggs, kSpeed, false);
    // The owner is held weakly; with the layer gone the hen still moves but reports nothing.
    if (auto o = owner_.lock()) o->fnForBeginEgg();
}

void BigChickenArmature::onMovement(int evtType, const std::string& moveId) {
    // Here 0 is a movement's start, 1 the end of one played once, and 2 the end of a cycle in a
    // loop. The dance sounds on 0 and on each 2, so it is heard from the first cycle.
    if (evtType == 0) {
        if (moveId == keys::happy) sound::lplaySound(kDanceSound);
    } else if (evtType == 1) {
        if (moveId == keys::standby) {
            fnForBreathing();
        } else if (moveId == keys::layeggs) {
            // Bound again first, so the layer's end test can turn it off for good after the last egg.
            bindTouch();
            if (auto o = owner_.lock()) o->fnForEgg();
            fnForBreathing();
        }
    } else if (evtType == 2) {
        if (moveId == keys::breathing) fnForStandby();
        else if (moveId == keys::happy) sound::lplaySound(kDanceSound);
    }
}

void BigChickenArmature::fnForHappy() { lPlay(keys::happy, kSpeed, true); }

}  // namespace number::chicken
