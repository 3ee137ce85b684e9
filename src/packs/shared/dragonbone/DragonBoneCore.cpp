#include "packs/shared/dragonbone/DragonBoneCore.h"

#include <cmath>

#include "engine/armature_data.h"
#include "engine/context.h"
#include "engine/error.h"
#include "engine/stand_in.h"
#include "framework/node_boxes.h"

namespace shared {

namespace {

constexpr const char* kNoBone = "the bone do not exit.";

void setInherited(const std::shared_ptr<engine::Bone>& b, int o) {
    b->setCascadeOpacityEnabled(true);
    b->setInheritedOpacity(o);
}

}  // namespace

// ---------------------------------------------------------------- DBBone

void DBBone::setChildrenInherited(int o) const {
    // Reaches the direct child bones only; deeper ones are not set here.
    for (auto& c : bone_->childBones()) setInherited(c, o);
}

DBBone& DBBone::hide(bool isHideChildren) {
    if (isHideChildren) setChildrenInherited(0);
    setInherited(bone_, 0);
    return *this;
}

DBBone& DBBone::show(bool isShowChildren) {
    if (isShowChildren) setChildrenInherited(255);
    setInherited(bone_, 255);
    return *this;
}

// isForce counts only for an index. A name replaces what slot 0 held and is always shown with
// force, since the slot's number may be the one already showing. Any other kind of value changes
// nothing.
DBBone& DBBone::change(const engine::Value& indexOrName, bool isForce) {
    if (indexOrName.isNumber()) {
        bone_->changeDisplayWithIndex(indexOrName.asInt(), isForce);
    } else if (indexOrName.isString()) {
        bone_->removeDisplay(0);
        bone_->addDisplay(indexOrName.asString(), 0);
        bone_->changeDisplayWithIndex(0, true);
    }
    return *this;
}

void DBBone::setOpacity(int o) { setInherited(bone_, o); }

void DBBone::removeChildBone(const BoneArg& child, bool recursion) {
    // The armature is held weakly, so it may be gone while this bone lives on; that raises the
    // same error as an unknown bone.
    auto arm = armature_.lock();
    if (!arm) engine::raise(kNoBone);
    DBBone c = arm->getBone(child);
    // Checked before anything is removed, so a bone under another parent stays where it is.
    if (c.bone()->parentBone() != bone_)
        engine::raise("bone \"" + c->boneName() + "\" is not the childBone of bone \"" + bone_->boneName() + "\"");
    if (recursion) bone_->removeChildBone(c.bone(), true);
    else c->remove();
}

// ---------------------------------------------------------------- DBArmature

DBArmature::DBArmature(const DragonBonePolicy& policy, std::shared_ptr<const engine::ArmatureData> data,
                       std::shared_ptr<const engine::AnimationData> animation)
    : engine::Armature(data, std::move(animation)), policy_(policy) {
    // The same build as the runtime's own create: bones in data order, the box fitted, updates on.
    for (const auto& bd : this->data().bones) engine::Armature::addBone(engine::Bone::create(bd), bd.parent);
    refreshContentBox();
    scheduleUpdate();
}

// Absent options become -1, which leaves blend and loop to the movement itself. The speed is set
// before the movement starts and is changed even when animName is neither text nor number.
DBArmature& DBArmature::play(const engine::Value& animName, std::optional<double> fps, const PlayOptions& o) {
    int durationTo = o.durationTo.value_or(-1);
    int loop = o.loop.value_or(-1);
    auto& anim = getAnimation();
    if (fps) anim.setSpeedScale(*fps);
    if (animName.isString()) anim.play(animName.asString(), durationTo, loop);
    else if (animName.isNumber()) anim.playWithIndex(animName.asInt(), durationTo, loop);
    return *this;
}

DBArmature& DBArmature::pause() {
    getAnimation().pause();
    return *this;
}

DBArmature& DBArmature::resume() {
    getAnimation().resume();
    return *this;
}

DBArmature& DBArmature::stop() {
    getAnimation().stop();
    return *this;
}

DBArmature& DBArmature::change(const BoneArg& boneName, const engine::Value& indexOrName, bool isForce) {
    getBone(boneName).change(indexOrName, isForce);
    return *this;
}

DBArmature& DBArmature::hideBone(const BoneArg& boneName, bool isHideChildren) {
    getBone(boneName).hide(isHideChildren);
    return *this;
}

DBArmature& DBArmature::showBone(const BoneArg& boneName, bool isShowChildren) {
    getBone(boneName).show(isShowChildren);
    return *this;
}

// The value replaces the speed as it is, whereas setSpeedScale multiplies by kArtFps: 2 here gives
// speed 2, there 2 x 0.4 = 0.8. With no value the speed is 0.4.
void DBArmature::setAnimationScale(std::optional<double> fps) { getAnimation().setSpeedScale(fps.value_or(kArtFps)); }

void DBArmature::setSpeedScale(double mult) { getAnimation().setSpeedScale(mult * kArtFps); }

bool DBArmature::isTouchMe(engine::Vec2 point) const {
    if (policy_.touchByNodeBox) return qx::ND::isPointInNode(*this, point);
    return contentBox().contains(toNode(point));
}

void DBArmature::boneFollow(const BoneFollow& f) {
    DBBone b = f.bone ? getBone(*f.bone) : getBone(BoneArg(std::shared_ptr<engine::Bone>()));
    if (!f.angleLower || !f.angleUpper) engine::raise("boneFollow: angleLower and angleUpper must be given");
    engine::Vec2 B = b->position();
    engine::Vec2 L = toNode(f.targetP);
    engine::Vec2 v = L - B;
    double d = v.length();
    double a = std::atan2(v.y, v.x);
    // The angle is negated because node rotation runs clockwise while atan2 runs
    // counter-clockwise: a target up and to the right, v = (1, 1), gives -45.
    double degree = engine::radToDeg(-a);
    if (f.rangeMove > 0) {
        double r = d > f.rangeMove ? f.rangeMove : d;
        b->setPosition(r * std::cos(a), r * std::sin(a));
    }
    // Both limits are exclusive and are compared before angleOffset is added. With limits -60 and
    // 60 and offset 90, a degree of -45 sets the rotation to 45, while a degree of 60 leaves it
    // unchanged.
    if (*f.angleLower < degree && degree < *f.angleUpper) b->setRotation(degree + f.angleOffset);
}

// A bone object is taken as it is, without checking that it belongs to this armature; only a name
// is looked up. Cascading opacity is turned on for each bone handed out.
DBBone DBArmature::getBone(const BoneArg& bone) {
    std::shared_ptr<engine::Bone> found = bone.isBone() ? bone.bone() : engine::Armature::getBone(bone.name());
    if (!found && isStandIn() && !bone.isBone()) {
        // A stand-in has none of the real skeleton's bones: an empty one answers for each.
        engine::Armature::addBone(engine::Bone::create(bone.name()), "");
        found = engine::Armature::getBone(bone.name());
    }
    if (!found) engine::raise(kNoBone);
    found->setCascadeOpacityEnabled(true);
    return DBBone(found, std::static_pointer_cast<DBArmature>(ptr()));
}

void DBArmature::removeBone(const BoneArg& bone, bool recursion) {
    DBBone b = getBone(bone);
    auto parent = b->parentBone();
    // A bone without a parent bone has nothing to remove it through, so it takes the plain remove
    // even when recursion is asked for.
    if (parent && recursion) parent->removeChildBone(b.bone(), true);
    else b->remove();
}

void DBArmature::changeBoneParent(const BoneArg& bone, const std::string& parentName, std::optional<engine::Vec2> pos) {
    DBBone b = getBone(bone);
    engine::Armature::changeBoneParent(b.bone(), parentName);
    // Set after the move, so the given position is the one that remains.
    if (pos) b->setPosition(*pos);
}

// With a bone object, path is ignored and the bone keeps its displays; only position, order and
// parent are applied.
void DBArmature::addBone(const BoneArg& bone, const std::string& parentName, const std::string& path,
                         std::optional<engine::Vec2> pos, std::optional<int> zOrder) {
    std::shared_ptr<engine::Bone> b = bone.bone();
    if (!bone.isBone()) {
        b = engine::Bone::create(bone.name());
        engine::DisplayData d;
        d.name = path;
        // The search starts at the second character and accepts "plist" anywhere after it:
        // "fx/smoke.plist" is a particle, a bare "plist" is not.
        bool particle = policy_.particleDisplayByPath && path.find("plist", 1) != std::string::npos;
        d.kind = particle ? engine::DisplayKind::Particle : engine::DisplayKind::Sprite;
        b->addDisplay(d, 0);
        b->changeDisplayWithIndex(0, true);
    }
    if (!b) engine::raise("addBone: the bone is none");
    if (pos) b->setPosition(*pos);
    if (zOrder) b->setLocalZ(*zOrder);
    engine::Armature::addBone(b, parentName);
}

// With mirrorByScale the sign lives in factorX_ and fabs removes the one already on the scale, so
// repeating a call does not toggle. At scale 0.5, setFlipX(true) gives -0.5 however often it is
// called, and setFlipX(false) gives 0.5 again. The listener runs last, when the new scale is in
// place, and also when the flip did not change.
void DBArmature::setFlipX(bool isFlip) {
    if (policy_.mirrorByScale) {
        factorX_ = isFlip ? -1 : 1;
        setScaleX(std::fabs(scaleX()));
    } else {
        engine::Armature::setFlipX(isFlip);
    }
    if (flipListener_) flipListener_();
}

void DBArmature::setFlipY(bool isFlip) {
    if (policy_.mirrorByScale) {
        factorY_ = isFlip ? -1 : 1;
        setScaleY(std::fabs(scaleY()));
    } else {
        engine::Armature::setFlipY(isFlip);
    }
    if (flipListener_) flipListener_();
}

bool DBArmature::isFlipX() const { return policy_.mirrorByScale ? factorX_ < 0 : engine::Armature::isFlipX(); }
bool DBArmature::isFlipY() const { return policy_.mirrorByScale ? factorY_ < 0 : engine::Armature::isFlipY(); }

void DBArmature::setScale(double s) {
    setScaleX(s);
    setScaleY(s);
}

void DBArmature::setScale(double sx, double sy) {
    setScaleX(sx);
    setScaleY(sy);
}

// Expects a size without the mirror sign. While flipped, 2 is stored as -2; passing that -2 back
// in would store 2 and show the art unmirrored although isFlipX still says true.
void DBArmature::setScaleX(double s) { engine::Node::setScaleX(policy_.mirrorByScale ? factorX_ * s : s); }
void DBArmature::setScaleY(double s) { engine::Node::setScaleY(policy_.mirrorByScale ? factorY_ * s : s); }

// ---------------------------------------------------------------- DragonBoneCore

void DragonBoneCore::addFile(const std::string& filePath) const {
    auto& manager = engine::Context::current().service<engine::ArmatureDataManager>();
    // Asked before the files are added, because a failure in that call could otherwise already
    // count as an earlier one and go unreported.
    const bool failedBefore = manager.hasFailed(filePath + ".xml");
    try {
        manager.addArmatureFileInfo(filePath + ".png", filePath + ".plist", filePath + ".xml");
    } catch (const engine::ScriptError& e) {
        // A broken skeleton file is said where it is first found (not again by every actor that
        // asks for it, until it is forgotten); the armatures made from it stand in.
        if (!failedBefore) engine::reportWithoutRaising("addFile " + filePath + ": " + e.message());
    }
}

std::shared_ptr<DBArmature> DragonBoneCore::createArmature(const std::string& armatureName,
                                                           std::shared_ptr<PlayOptions> animOption) const {
    auto& manager = engine::Context::current().service<engine::ArmatureDataManager>();
    auto data = manager.armatureData(armatureName);
    // A skeleton that cannot be found is reported and stands in as a labelled box, so the rest of
    // the scene is still built.
    const bool standIn = !data;
    if (standIn) {
        bool made = false;
        data = engine::Armature::standInData(armatureName, &made);
        if (made)
            engine::reportWithoutRaising("armature not found: '" + armatureName + "' (is its skeleton file registered?)");
    }
    auto a = std::make_shared<DBArmature>(policy_, data, manager.animationData(armatureName));
    a->setStandIn(standIn);
    if (policy_.speedOnCreate) a->getAnimation().setSpeedScale(*policy_.speedOnCreate);
    // Decided once, at creation: options without a handler at this point get no callback, so one
    // added later is not called even with liveHandler.
    if (animOption && animOption->movementHandler) {
        if (policy_.liveHandler) {
            // Read from the caller's options at each event: a handler replaced there later is the one called.
            a->getAnimation().setMovementEventCallFunc(
                [animOption](engine::Armature&, int type, const std::string& id) {
                    // The live handler may have been emptied since creation, and calling an empty
                    // std::function throws.
                    if (animOption->movementHandler) animOption->movementHandler(type, id);
                });
        } else {
            // The handler is copied here, so later changes to the caller's options have no effect.
            a->getAnimation().setMovementEventCallFunc(
                [h = animOption->movementHandler](engine::Armature&, int type, const std::string& id) { h(type, id); });
        }
    }
    return a;
}

// The speed is fps when given, 0 included, then the policy's createPlaySpeed; with neither, play()
// leaves the speed set at creation. A nil animName, where the policy allows it, returns an
// armature that plays nothing.
std::shared_ptr<DBArmature> DragonBoneCore::createArmatureAndPlay(const std::optional<std::string>& armatureName,
                                                                  const engine::Value& animName,
                                                                  std::optional<double> fps,
                                                                  std::shared_ptr<PlayOptions> animOption) const {
    if (!armatureName) engine::raise("error in function 'createArmatureAndPlay'. argument #1 is nil; 'string' expected");
    if (policy_.requireAnimName && animName.isNil())
        engine::raise("error in function 'createArmatureAndPlay'. argument #2 is nil; 'string' expected");
    auto a = createArmature(*armatureName, animOption);
    if (!animName.isNil()) {
        std::optional<double> speed = fps ? fps : policy_.createPlaySpeed;
        a->play(animName, speed, animOption ? *animOption : PlayOptions{});
    }
    return a;
}

std::shared_ptr<DBArmature> DragonBoneCore::addFileAndPlay(const std::string& filePath,
                                                           const std::optional<std::string>& armatureName,
                                                           const engine::Value& animName, std::optional<double> fps,
                                                           std::shared_ptr<PlayOptions> animOption) const {
    // Registration comes first because the armature is looked up by name among the registered
    // data. It has already happened when a missing armatureName raises.
    addFile(filePath);
    return createArmatureAndPlay(armatureName, animName, fps, std::move(animOption));
}

}  // namespace shared
