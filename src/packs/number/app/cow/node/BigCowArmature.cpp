/*
 * Drives the dairy cow as a chain of movements: a tap starts one, and onMovement answers its start
 * (0), its end (1) or the end of a loop (2) by playing the next or calling the owner. The first
 * tap leads through sitting up into a milking without a second tap.
 */
#include "packs/number/app/cow/node/BigCowArmature.h"

#include "packs/number/app/cow/config/BigCowMovekeys.h"
#include "packs/number/com/sound.h"

namespace number::cow {

namespace keys = BigCowMovekeys;

void BigCowArmature::fnForTap() {
    if (!_isSet) {
        _isSet = true;
        sound::lplaySound(kSitSound);
        lPlay(keys::milkBegin, kSpeed, false);
    } else {
        lPlay(keys::milk, kSpeed, false);
    }
}

void BigCowArmature::onMovement(int evtType, const std::string& moveId) {
    if (evtType == 0) {
        if (moveId == keys::milk) {
            sound::lplaySound(kMilkSound);
            if (auto o = owner_.lock()) o->fnForHideMilk();
        }
    } else if (evtType == 1) {
        if (moveId == keys::standby) {
            fnForBreathing();
        } else if (moveId == keys::milkBegin) {
            lPlay(keys::milk, kSpeed, false);
        } else if (moveId == keys::milk) {
            // Touch comes back before the owner is told, because fnForMilk unbinds it again after
            // the last pail; the other order would leave the cow tappable.
            bindTouch();
            if (auto o = owner_.lock()) o->fnForMilk();
            lPlay(keys::milkStandby, kSpeed, true);
        } else if (moveId == keys::back) {
            lPlay(keys::happy, kSpeed, true);
        }
    } else if (evtType == 2 && moveId == keys::breathing) {
        fnForStandby();
    }
}

void BigCowArmature::fnForHappy() { lPlay(keys::back, kSpeed, false); }

}  // namespace number::cow
