/*
 * Runs the shopper as a small state machine driven by the ends of its own movements. The flow
 * starts walking, stopping, happiness or a refusal; each end event then picks the next movement,
 * so the chain falls back to breathing without further calls. Breathing loops are counted, and
 * enough of them start the reminder and the pointing again. Once the end flag is set, movement
 * events are ignored and the chain no longer advances.
 */
#include "packs/number/app/shopping/node/AnimalArmature.h"

#include <map>
#include <vector>

#include "engine/context.h"
#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/random.h"
#include "packs/number/app/shopping/node/ShopperOwner.h"
#include "packs/number/com/sound.h"

namespace number::shopping {

namespace {
constexpr int kReminderMin = 3;
constexpr int kReminderMax = 4;
}  // namespace

// The table is static and constant, so the reference stays valid for the whole run and the
// constructor can keep a plain pointer to it. An unknown id raises an error, which makes
// constructing such a shopper fail at once.
const ShopperSounds& AnimalArmature::soundsOf(const std::string& id) {
    static const std::map<std::string, ShopperSounds> table = {
        {"nuvanuva", {"00807006", "00807007", "00807008", "00807009", "00807022", "008079", "008080", "008081"}},
        {"dobo", {"00807016", "00807017", "00807018", "00807019", "00807024", "008087", "008088", "008089"}},
        {"walima", {"00807011", "00807012", "00807013", "00807014", "00807023", "008083", "008084", "008085"}},
        {"monkey", {"00807001", "00807002", "00807003", "00807004", "00807021", "008091", "008092", "008093"}},
    };
    auto it = table.find(id);
    if (it == table.end()) engine::raise("shopping: no sounds for shopper '" + id + "'");
    return it->second;
}

AnimalArmature::AnimalArmature(const Params& params)
    : AnimalArmatureBase({params.file, params.armatureName, params.animName}),
      _id(params.id),
      _moveKeys(params.moveKeys),
      sounds_(&soundsOf(params.id)) {
    setName("shopper");
}

void AnimalArmature::onRender() {
    AnimalArmatureBase::onRender();
    animatureCallback();
}

void AnimalArmature::lPlay(const MoveKey& key, int loop) {
    PlayOptions options;
    options.loop = loop;
    play(engine::Value(key.name), key.speed, options);
}

// Type 1 is a movement that has finished, type 2 one completed pass of a looping movement.
void AnimalArmature::movementHandler(int evtType, const std::string& moveId) {
    if (_isEnd) return;
    if (evtType == 1) fnForAnimalEnd(moveId);
    else if (evtType == 2) fnForAnimalCycleEnd(moveId);
}

void AnimalArmature::fnForAnimalEnd(const std::string& moveId) {
    const auto& m = _moveKeys;
    if (moveId == m.stop.name) {
        fnForInstructions();
    } else if (moveId == m.fingerBegin.name) {
        lPlay(m.finger, 1);
    } else if (moveId == m.fingerEnd.name || moveId == m.disappointment.name) {
        fnForBreathing();
    } else if (moveId == m.happy.name) {
        // The owner is told first and breathing starts afterwards, so a movement the owner starts
        // inside this call is replaced by breathing. A parent that is no ShopperOwner is skipped.
        if (auto* owner = dynamic_cast<ShopperOwner*>(parent())) owner->fnForIsEnd();
        fnForBreathing();
    }
}

void AnimalArmature::fnForAnimalCycleEnd(const std::string& moveId) {
    if (moveId == _moveKeys.breathing.name) fnForStandby();
}

// The one-second delay starts together with the opening movement, so the looping point lasts only
// what is left of that second. The loop has no end of its own: this queued step is what leads on
// to the closing movement and back to breathing.
void AnimalArmature::fnForInstructions() {
    lPlay(_moveKeys.fingerBegin, 0);
    effectForFinger();
    line({qx::delayStep(kFingerSeconds), qx::fnStep([this] { lPlay(_moveKeys.fingerEnd, 0); })});
}

void AnimalArmature::fnForStandby() {
    ++_breathingCount;
    // The count must exceed the limit: with the initial 5, five breaths pass and the sixth
    // triggers the reminder. Later limits are drawn anew, and a limit of 3 reminds on the fourth
    // breath.
    if (_breathingCount <= _breathingCountMax) return;
    _breathingCountMax = qx::RD::number(kReminderMin, kReminderMax);
    _breathingCount = 0;
    effectForWantToBuy();
    fnForInstructions();
}

void AnimalArmature::fnForWalk() { lPlay(_moveKeys.walk, 1); }
void AnimalArmature::fnForStop() { lPlay(_moveKeys.stop, 0); }
void AnimalArmature::fnForBreathing() { lPlay(_moveKeys.breathing, 1); }

void AnimalArmature::fnForHappy() {
    sound::lplaySound(sounds_->happy);
    lPlay(_moveKeys.happy, 0);
}

// Before the first refusal there is no stamp and no lock. After a refusal at 10.0 s, one at 10.9 s
// is still locked and one at 11.0 s is let through.
bool AnimalArmature::erorFlag() const {
    return lastRefusal_ && engine::Context::current().time() - *lastRefusal_ < kRefusalLock;
}

void AnimalArmature::fnForError() {
    // A time stamp rather than a timer: stopping the shopper's actions at a round's end must not
    // leave the lock set.
    if (erorFlag()) return;
    lastRefusal_ = engine::Context::current().time();
    effectForNod();
    effectForNotWantThis();
    lPlay(_moveKeys.disappointment, 0);
}

void AnimalArmature::effectForEnter() { sound::lplaySound(sounds_->enter); }
void AnimalArmature::effectForCar() { sound::lplaySound(sounds_->car); }
void AnimalArmature::effectForThanks() { sound::lplaySound(sounds_->thanks); }
void AnimalArmature::effectForFinger() { sound::lplaySound(sounds_->finger); }
void AnimalArmature::effectForWantToBuy() { sound::lplaySound(sounds_->wantToBuy); }
void AnimalArmature::effectForNod() { sound::lplaySound(sounds_->nod); }
void AnimalArmature::effectForNotWantThis() { sound::lplaySound(sounds_->notWantThis); }

// Claims a touch only where it hits a bone, and without swallowing it.
engine::TouchClaim AnimalArmature::onTouchBegan(double x, double y) {
    return getTouchBone(x, y) ? qx::SIGN_TOUCH_BEGAN_NO_SWALLOWS : engine::TouchClaim::Decline;
}

}  // namespace number::shopping
