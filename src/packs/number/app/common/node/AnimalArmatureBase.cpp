/*
 * Wraps one armature in a node and keeps the node's size, anchor and touch box in step with it.
 * The constructor registers the file if needed, creates the armature, starts the first movement
 * and fits the box; later flips come back through the flip listener and fit it again. Callbacks
 * given to the armature hold a weak copy of alive_, so they do nothing once the node is gone.
 */
#include "packs/number/app/common/node/AnimalArmatureBase.h"

#include "engine/armature_data.h"
#include "engine/sprite_frame_cache.h"
#include "engine/context.h"

namespace number {

AnimalArmatureBase::AnimalArmatureBase(const Params& params)
    : _file(params.file), _armatureName(params.armatureName), _animName(params.animName) {
    auto& dragon = LDragonBone();
    // Registered when needed: also when a purge of unused pictures (a scene's releaseTex) dropped the
    // atlas frames while the skeleton still counts as registered.
    auto& ctx = engine::Context::current();
    if (!_file.empty() && (!ctx.service<engine::ArmatureDataManager>().isRegistered(_file + ".xml") ||
                           !ctx.frames().isFileLoaded(_file + ".plist")))
        dragon.addFile(_file);

    PlayOptions options;
    // Events raised while this constructor runs reach the empty handler of this class, since a
    // subclass's override is not in effect yet.
    options.movementHandler = forwarder();
    _armature = dragon.createArmature(_armatureName, options);
    _armature->setFlipListener([self = this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock() && self->_armature) self->fitToArmature();
    });
    addChild(_armature);
    if (_animName) _armature->play(*_animName);
    // Fitted after play, so the box is measured with the first movement already started.
    fitToArmature();
    bindTouch();
}

// alive_ is declared last and so destroyed first, which silences both callbacks before _armature
// is released.
AnimalArmatureBase::~AnimalArmatureBase() = default;

void AnimalArmatureBase::movementHandler(int, const std::string&) {}

void AnimalArmatureBase::animatureCallback() {
    getAnimation().setMovementEventCallFunc(
        [forward = forwarder()](engine::Armature&, int type, const std::string& id) { forward(type, id); });
}

MovementHandler AnimalArmatureBase::forwarder() {
    // The armature lives under this node, but may be held elsewhere: the forwarding checks we are alive.
    return [self = this, alive = std::weak_ptr<bool>(alive_)](int type, const std::string& id) {
        if (alive.lock()) self->movementHandler(type, id);
    };
}

// Hidden bones, fully transparent ones and those without a display are passed over, so the empty
// parts of the content box do not count as a hit.
bool AnimalArmatureBase::getTouchBone(double x, double y) const {
    engine::Vec2 p{x, y};
    for (auto& [name, bone] : _armature->getBoneDic()) {
        engine::Rect r;
        if (!bone->isVisible() || bone->drawnOpacity() <= 0 || !bone->displayRect(r)) continue;
        if (bone->displayWorldBox().contains(p)) return true;
    }
    return false;
}

AnimalArmatureBase& AnimalArmatureBase::play(const engine::Value& animName, std::optional<double> speed,
                                             const PlayOptions& options) {
    _armature->play(animName, speed, options);
    return *this;
}

AnimalArmatureBase& AnimalArmatureBase::change(const shared::BoneArg& bone, const engine::Value& display,
                                               bool isForce) {
    _armature->change(bone, display, isForce);
    return *this;
}

void AnimalArmatureBase::setFlipX(bool flip) { _armature->setFlipX(flip); }

// Takes effect without a refit, as the box itself does not change.
void AnimalArmatureBase::setOwnAnchor(engine::Vec2 anchor) {
    ownAnchor_ = anchor;
    setAnchor(anchor);
}

void AnimalArmatureBase::clearOwnAnchor() {
    ownAnchor_.reset();
    setAnchor(originAnchor());
}

// For a 200 by 100 box with armature anchor (0.25, 0), the armature is placed at (50, 0). With the
// same anchor on the node, the skeleton origin falls on the node's position; an owned anchor of
// (0.5, 0) puts the bottom centre there instead.
void AnimalArmatureBase::fitToArmature() {
    engine::Size s = _armature->contentSize();
    engine::Vec2 a = _armature->anchor();
    setContentSize(s);
    _armature->setPosition(a.x * s.width, a.y * s.height);
    setAnchor(ownAnchor_.value_or(a));
}

}  // namespace number
