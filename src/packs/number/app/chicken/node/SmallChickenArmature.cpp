/*
 * Drives the chick by its movement events. Each breathing cycle that ends calls fnForStandby,
 * which now and then plays an idle move, and the end of an idle move, of eating or of the cheer
 * leads back to breathing. The layer's touches cut in through fnForEatStandby and fnForEat.
 */
#include "packs/number/app/chicken/node/SmallChickenArmature.h"

#include "framework/random.h"
#include "framework/table.h"
#include "packs/number/app/chicken/config/SmallChickenMovekeys.h"
#include "packs/number/com/sound.h"

namespace number::chicken {

namespace keys = SmallChickenMovekeys;

const std::vector<SmallChickenArmature::Standby>& SmallChickenArmature::standbyList() {
    static const std::vector<Standby> list = {
        {keys::standbyA, true, "00805004"}, {keys::standbyB, false, "00805005"}, {keys::standbyC, false, "00805006"}};
    return list;
}

SmallChickenArmature::SmallChickenArmature(const Params& params) : FeedYoungBase(params) {
    setOwnAnchor({0.5, 0});
    _countMax = qx::RD::number(2, 3);
}

void SmallChickenArmature::onRender() {
    FeedYoungBase::onRender();
    bindTouch();
    animatureCallback();
}

void SmallChickenArmature::onMovement(int evtType, const std::string& moveId) {
    if (evtType == 1) {
        // The open mouth is not in this list, so its end does not restart breathing here.
        if (moveId == keys::standbyA || moveId == keys::standbyB || moveId == keys::standbyC || moveId == keys::eat)
            fnForBreathing();
    } else if (evtType == 2) {
        if (moveId == keys::breathing) {
            fnForStandby();
        } else if (moveId == keys::happy) {
            if (++_happyCount >= 2) fnForBreathing();
            else sound::lplaySound(kCheerSound);
        } else if (moveId == keys::standbyA) {
            // The count is not reset: the first time this move plays it runs two cycles, and later
            // times it stops after one.
            if (++_standbyACount >= 2) fnForBreathing();
        }
    }
}

void SmallChickenArmature::fnForStandby() {
    // Filled before the countdown, so the bag is never empty when front() is read. Each of the
    // three moves comes once before a new shuffle.
    if (_standbyTab.empty()) _standbyTab = qx::T::randomTable(standbyList());
    // Counts breathing cycles: a value of 3 goes to 2, then 1, and the third cycle plays the idle
    // move.
    if (--_countMax > 0) return;
    _countMax = qx::RD::number(2, 3);
    Standby next = _standbyTab.front();
    _standbyTab.erase(_standbyTab.begin());
    lPlay(next.movement, kSpeed, next.loop);
    // The previous sound is stopped before the new one is kept, so they do not overlap.
    stopSound();
    keepSound(next.sound);
}

void SmallChickenArmature::fnForEatStandby() {
    stopSound();
    // Flipped only here, so the eating sound matches the touch before it: the first touch pairs
    // 00805007 with 00805008, the second 00805013 with 00805014.
    _eatSoundFlag = !_eatSoundFlag;
    keepSound(_eatSoundFlag ? "00805007" : "00805013");
    lPlay(keys::eatStandby, kSpeed, false);
}

void SmallChickenArmature::fnForEat() {
    stopSound();
    keepSound(_eatSoundFlag ? "00805008" : "00805014");
    lPlay(keys::eat, kSpeed, false);
}

void SmallChickenArmature::fnForHappy() {
    stopSound();
    // Looped, and ended by the cycle count in onMovement.
    lPlay(keys::happy, kSpeed, true);
}

}  // namespace number::chicken
