/*
 * Runs the mascot as a chain of movements, each started through lPlay and continued from
 * movementHandler. Movements played once move on when they end: the halt leads to the greeting,
 * then the instruction gesture, then breathing. Breathing loops, and its finished cycles are
 * counted until an idle action is due. The gesture loops too, so a timer ends it rather than a
 * movement event.
 */
#include "packs/number/app/goods/node/ZuzuArmature.h"

#include <algorithm>

#include "framework/random.h"
#include "host/app.h"
#include "packs/number/app/goods/config/ZuzuMovekeys.h"
#include "packs/number/com/sound.h"

namespace number::goods {

namespace keys = ZuzuMovekeys;

namespace {
constexpr int kBreathMin = 3;
constexpr int kBreathMax = 6;

bool contains(const std::vector<std::string>& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}
}  // namespace

ZuzuArmature::ZuzuArmature(const AnimalArmatureBase::Params& params)
    : AnimalArmatureBase(params), _breathingCountMax(qx::RD::number(kBreathMin, kBreathMax)) {
    setName("zuzu");
    if (params.animName) _moveId = *params.animName;
}

const std::vector<std::string>& ZuzuArmature::entryQuietLanguages() {
    static const std::vector<std::string> l = {"ja", "es", "en", "pt"};
    return l;
}

const std::vector<std::string>& ZuzuArmature::reminderQuietLanguages() {
    static const std::vector<std::string> l = {"ja", "fr", "ko", "es", "pt", "ar", "en"};
    return l;
}

void ZuzuArmature::lPlay(const std::string& name, std::optional<double> speed, int loop) {
    _moveId = name;
    PlayOptions options;
    options.loop = loop;
    play(engine::Value(name), speed, options);
}

void ZuzuArmature::movementHandler(int evtType, const std::string& moveId) {
    // An event of a movement that has since been replaced tells nothing.
    if (moveId != _armature->getAnimation().getCurrentMovementID()) return;
    _moveId = moveId;
    if (evtType == 2) fnForAnimalCycleEnd(moveId);
    else if (evtType == 1) fnForAnimalEnd(moveId);
}

void ZuzuArmature::fnForAnimalEnd(const std::string& moveId) {
    if (moveId == keys::stop) {
        sound::lplaySound(kGreetingSound);
        lPlay(keys::standbyA, std::nullopt, 0);
    } else if (moveId == keys::standbyA) {
        instruction(entryQuietLanguages());
    } else if (moveId == keys::instructionsEnd || moveId == keys::standbyB) {
        lPlay(keys::breathing, std::nullopt, 1);
    }
}

void ZuzuArmature::fnForAnimalCycleEnd(const std::string& moveId) {
    if (moveId == keys::breathing) fnForStandby();
}

// The limit must be exceeded: with a limit of 3, cycles 1 to 3 only count and the fourth starts an
// action. _standby flips each time, so the puzzled look comes first and the reminder second.
void ZuzuArmature::fnForStandby() {
    ++_breathingCount;
    if (_breathingCount <= _breathingCountMax) return;
    _breathingCountMax = qx::RD::number(kBreathMin, kBreathMax);
    _breathingCount = 0;
    _standby = !_standby;
    if (_standby) lPlay(keys::standbyB, std::nullopt, 0);
    else instruction(reminderQuietLanguages());
}

// In a listed language the length stays 0, so the gesture still plays, silently and for a short
// time.
void ZuzuArmature::instruction(const std::vector<std::string>& quietLanguages) {
    auto& app = host::app();
    double length = 0;
    if (!contains(quietLanguages, app.settings.lang)) {
        length = app.nv.soundDuration(sound::getFullPath(kInstructionPath), kInstructionFallback);
        enterSound();
    }
    fnForInstructions(length);
}

void ZuzuArmature::fnForInstructions(std::optional<double> length) {
    lPlay(keys::instructionsBegin, std::nullopt, 1);
    double seconds = length.value_or(0);
    // A length below the lead would give a negative delay, so it counts as 1 second: 0 gives a
    // delay of 0.5 s, while 3 gives 2.5 s.
    if (seconds < kGestureLead) seconds = 1;
    // A timer left from an earlier gesture would end this one too soon.
    _enterAction.stop();
    _enterAction = delayCall([this] { lPlay(keys::instructionsEnd, std::nullopt, 0); }, seconds - kGestureLead);
}

void ZuzuArmature::enterSound() { _enterSound = sound::lplaySound(kInstructionSound); }

void ZuzuArmature::stopEnterSound() {
    // Breathing and the puzzled look are left running, since restarting them would only make the
    // mascot jump.
    if (_moveId && (*_moveId == keys::stop || *_moveId == keys::standbyA || *_moveId == keys::instructionsBegin ||
                    *_moveId == keys::instructionsEnd))
        lPlay(keys::breathing, std::nullopt, 1);
    // A pending timer would otherwise play the closing gesture over the breathing.
    _enterAction.stop();
    _enterAction = {};
    if (_enterSound) {
        sound::stopSound(_enterSound);
        // Zero means no voice is playing, so a repeated call does not stop the same handle twice.
        _enterSound = 0;
    }
}

}  // namespace number::goods
