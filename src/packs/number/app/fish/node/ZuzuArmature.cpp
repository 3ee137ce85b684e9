#include "packs/number/app/fish/node/ZuzuArmature.h"

#include "packs/number/app/fish/config/ZuzuMovekeys.h"
#include "packs/number/app/fish/node/FishOwner.h"
#include "packs/number/com/sound.h"

namespace number::fish {

namespace keys = ZuzuMovekeys;

ZuzuArmature::ZuzuArmature(const AnimalArmatureBase::Params& params) : AnimalArmatureBase(params) {
    setName("fishZuzu");
    _moveId = _animName;
}

void ZuzuArmature::onRender() {
    AnimalArmatureBase::onRender();
    bindTouch();
    animatureCallback();
}

engine::TouchClaim ZuzuArmature::onTouchBegan(double x, double y) {
    return getTouchBone(x, y) ? engine::TouchClaim::Swallow : engine::TouchClaim::Decline;
}

void ZuzuArmature::lPlay(const std::string& name, double speed, std::optional<int> loop) {
    _moveId = name;
    PlayOptions options;
    options.loop = loop.value_or(-1);
    play(engine::Value(name), speed, options);
}

void ZuzuArmature::movementHandler(int evtType, const std::string& moveId) {
    // An event of a movement that has since been replaced tells nothing.
    if (moveId != _armature->getAnimation().getCurrentMovementID()) return;
    _moveId = moveId;
    const std::string breathing = keys::breathing.name;
    if (evtType == 0 && moveId == breathing) {
        fnForStopSound();
        if (!_isEnd) fnForSoundStandby();
    } else if (evtType == 2 && moveId == breathing) {
        if (!_isEnd) fnForSoundStandby();
    } else if (evtType == 1 && (moveId == keys::happyA.name || moveId == keys::happyB.name)) {
        fnForBreathing();
        if (auto* owner = fishOwnerOf(*this)) owner->fnForLineisVisible(true);
    } else if (evtType == 1 && moveId == keys::disappointment.name) {
        fnForBreathing();
    }
}

void ZuzuArmature::fnForSoundStandby() {
    fnForStopSound();
    // One idle sound armed at a time: the breathing started twice at the entry (by the base and
    // by the layer) begins twice, and must not give two sounds.
    idleArmed_.stop();
    idleArmed_ = delayCall(
        [this] {
            // Armed before the end flag came: the counting phase hears no idle sound.
            if (_isEnd) return;
            _soundTag = sound::lplaySound(kIdleSound);
        },
        kIdleDelay);
}

void ZuzuArmature::fnForStopSound() {
    if (!_soundTag) return;
    stopAllActions();
    sound::stopSound(*_soundTag);
    _soundTag.reset();
}

bool ZuzuArmature::fnForHappyAnimaeRandom() {
    _happyAnimae = !_happyAnimae;
    fnForStopSound();
    _soundTag = sound::lplaySound(_happyAnimae ? kHappyASound : kHappyBSound);
    const auto& key = _happyAnimae ? keys::happyA : keys::happyB;
    lPlay(key.name, key.speed);
    return _happyAnimae;
}

void ZuzuArmature::fnForDisappointment() {
    fnForStopSound();
    _soundTag = sound::lplaySound(kDisappointmentSound);
    lPlay(keys::disappointment.name, keys::disappointment.speed);
}

void ZuzuArmature::fnForBreathing() { lPlay(keys::breathing.name, keys::breathing.speed, 1); }

}  // namespace number::fish
