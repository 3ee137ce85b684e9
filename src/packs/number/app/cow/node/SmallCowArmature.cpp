/*
 * Plays the calf's movements and their sounds, and chains them on movement ends: an opened mouth
 * goes into the waiting loop, while chewing and the yawn go back to breathing. The loop of
 * fnForHappy has no follow-up here, so it runs on.
 */
#include "packs/number/app/cow/node/SmallCowArmature.h"

#include "framework/random.h"
#include "packs/number/app/cow/config/SmallCowMovekeys.h"

namespace number::cow {

namespace keys = SmallCowMovekeys;

SmallCowArmature::SmallCowArmature(const Params& params) : FeedYoungBase(params) {
    _countMax = qx::RD::number(3, 10);
}

void SmallCowArmature::onMovement(int evtType, const std::string& moveId) {
    if (evtType == 1) {
        if (moveId == keys::eatEnd || moveId == keys::standby) fnForBreathing();
        else if (moveId == keys::eatBegin) fnForEatStandby();
    } else if (evtType == 2 && moveId == keys::breathing) {
        fnForStandby();
    }
}

void SmallCowArmature::fnForStandby() {
    // Each finished breathing cycle lands here: after a draw of 3, two calls return and the third
    // yawns, with a new count drawn for the next time.
    if (--_countMax > 0) return;
    _countMax = qx::RD::number(3, 7);
    keepSound("00806004");
    lPlay(keys::standby, kSpeed, false);
}

void SmallCowArmature::fnForEatBegin() {
    stopSound();
    keepSound("00806003");
    lPlay(keys::eatBegin, kSpeed, false);
}

void SmallCowArmature::fnForEatStandby() { lPlay(keys::eatStandby, kSpeed, true); }

void SmallCowArmature::fnForEatEnd() {
    stopSound();
    keepSound("00806005");
    lPlay(keys::eatEnd, kSlowSpeed, false);
}

void SmallCowArmature::fnForHappy() {
    stopSound();
    keepSound("00806006");
    lPlay(keys::happy, kSlowSpeed, true);
}

}  // namespace number::cow
