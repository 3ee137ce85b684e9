/*
 * Carries a fish from its swim to its replacement. The swim's last step asks the owner for a new
 * fish of the same type and removes this one. A tap the owner allows cancels that sequence and
 * passes the fish to the begin-fishing callback, whose holder must then bring it to an end.
 * Facing, anchor and rotation depend on each other, so the flip is set first.
 */
#include "packs/number/app/fish/node/FishBase.h"

#include <map>
#include <utility>

#include "engine/actions_extra.h"
#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/points.h"
#include "packs/number/com/sound.h"

namespace number::fish {

// Raises before the base is built; who prefixes the message. An animName that is not a text is
// ignored and leaves the default of Params.
AnimalArmatureBase::Params actorParams(const engine::Value& params, const std::string& who) {
    AnimalArmatureBase::Params p;
    if (!params["file"].isString()) engine::raise(who + ": the parameter 'file' must be a text");
    if (!params["armatureName"].isString()) engine::raise(who + ": the parameter 'armatureName' must be a text");
    p.file = params["file"].asString();
    p.armatureName = params["armatureName"].asString();
    if (params["animName"].isString()) p.animName = params["animName"].asString();
    return p;
}

namespace {
// Only nil takes the fallback; any other value goes through asPoint.
engine::Vec2 pointOr(const engine::Value& v, engine::Vec2 fallback) { return v.isNil() ? fallback : v.asPoint(); }
}  // namespace

FishBase::FishBase(const engine::Value& params) : AnimalArmatureBase(actorParams(params, "fish")) {
    if (auto s = params["speed"].number()) _speed = *s;
    _pointStart = pointOr(params["pointStart"], {});
    _pointEnd = pointOr(params["pointEnd"], {});
    if (auto t = params["type"].string()) _type = *t;
    if (auto id = params["id"].string()) _id = *id;
    kindAnchor(_id, false);  // an unknown kind fails here, not mid-swim
    _moveId = _animName;
    setName("fish." + _type + "." + _id);
}

void FishBase::onRender() {
    AnimalArmatureBase::onRender();
    bindTouch();
}

engine::Vec2 FishBase::kindAnchor(const std::string& kind, bool isFlipX) {
    // The hook point on the head, as a fraction of the box: (mirrored, not mirrored).
    static const std::map<std::string, std::pair<engine::Vec2, engine::Vec2>> anchors = {
        {"betta", {{0.9, 0.5}, {0.1, 0.5}}},        {"puffer", {{0.9, 0.6}, {0.1, 0.6}}},
        {"lobster", {{0.7, 0.5}, {0.3, 0.5}}},      {"tropicalfish", {{0.9, 0.3}, {0.1, 0.3}}},
        {"grouper", {{0.9, 0.35}, {0.1, 0.35}}},
    };
    auto it = anchors.find(kind);
    if (it == anchors.end()) engine::raise("fish: no anchor for the kind " + kind);
    return isFlipX ? it->second.first : it->second.second;
}

void FishBase::lPlay(const std::string& name, double speed, std::optional<int> loop) {
    _moveId = name;
    PlayOptions options;
    options.loop = loop.value_or(-1);
    play(engine::Value(name), speed, options);
}

void FishBase::movementHandler(int, const std::string& moveId) { _moveId = moveId; }

// For example, 1000 units at speed 100 take 10 s with amplitude 10. A speed of zero or less gives
// a duration of 0 instead of a division by zero.
engine::ActionPtr FishBase::getMoveAction(engine::Vec2 from, engine::Vec2 to, double speed) {
    double d = qx::PT::distance(from, to);
    return std::make_unique<engine::SinTo>(speed > 0 ? d / speed : 0, to, d / 100, kWaves);
}

// The path is measured from the current position, not from _pointStart, so the fish must be placed
// before this call.
void FishBase::fnForSwimming() {
    auto move = getMoveAction(position(), _pointEnd, _speed);
    lPlay(kSwim, kSwimSpeed, 1);
    line({engine::Value::action(std::move(move)), qx::weakStep(*this, [](FishBase& fish) { fish.fnForRemove(); })});
    fnForFlix();
    fnForFixAnchor(isFlipX());
}

// The sign of the end point's x decides, not the direction from the start: an end at x = 0 or
// below leaves the fish facing left.
void FishBase::fnForFlix() { setFlipX(_pointEnd.x > 0); }

void FishBase::fnForFixAnchor(bool isFlipX) { setOwnAnchor(kindAnchor(_id, isFlipX)); }

// The owner is found through the parent chain, so the replacement must be requested before
// remove() detaches the fish.
void FishBase::fnForRemove() {
    auto keep = ptr();  // alive to the end of this call
    if (auto* o = owner()) o->createFish(_type);
    remove();
}

void FishBase::fnForEat() { lPlay(kBite, kBiteSpeed); }

// Both cases turn the head upwards before angle is added. With angle 10, a fish at x = 300 is
// mirrored and gets -80, one at x = 800 is not and gets 100.
void FishBase::fnForRotate(double angle) {
    bool flipped = position().x < 550;
    setFlipX(flipped);
    fnForFixAnchor(flipped);
    setRotation((flipped ? -90 : 90) + angle);
}

// A fish without an owner declines too. Sounds stop only once the tap is accepted.
engine::TouchClaim FishBase::onTouchBegan(double x, double y) {
    auto* o = owner();
    if (!getTouchBone(x, y) || !o || !o->geTisAllowFish()) return engine::TouchClaim::Decline;
    sound::stopAllEffects();
    return engine::TouchClaim::Swallow;
}

void FishBase::onTouchEnded(double, double) {
    // This also drops the pending removal step, so the fish is not replaced while it is being
    // caught.
    stopAllActions();
    if (_fnForBeginFishing) _fnForBeginFishing(*this);
}

}  // namespace number::fish
