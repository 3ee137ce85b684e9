// The skeletal-animation wrapper both packs build on: registers skeleton files, makes armatures by
// name and decorates them (and the bones fetched from them) with short chainable operations.
// What differs between the packs is a small policy.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/armature.h"
#include "engine/value.h"

namespace shared {

// The art is drawn at 24 frames per second and the engine ticks 60 times a second.
constexpr double kArtFps = 24.0 / 60.0;
constexpr int kTweenEasingMax = 10000;

// (eventType, movementId): 0 a movement begins, 1 a movement that does not loop ended, 2 a loop cycle ended.
using MovementHandler = std::function<void(int eventType, const std::string& movementId)>;

struct PlayOptions {
    std::optional<int> durationTo;     // blend frames; -1: the movement's own
    std::optional<int> loop;           // < 0: the movement's own; 0 once; > 0 for ever
    std::optional<int> durationTween;  // read, not passed on (-1)
    std::optional<int> tweenEasing;    // read, not passed on (kTweenEasingMax)
    MovementHandler movementHandler;   // used at creation only
};

struct DragonBonePolicy {
    std::optional<double> speedOnCreate;    // speed set on a new armature; none keeps the runtime's
    std::optional<double> createPlaySpeed;  // createArmatureAndPlay's speed when none is passed
    bool requireAnimName = false;           // createArmatureAndPlay raises without a movement name
    bool liveHandler = false;  // the creation options are kept and their handler read at each event
    bool mirrorByScale = false;           // flips are a sign on the scale (else the runtime's flip)
    bool particleDisplayByPath = false;   // addBone makes a particle display for a "...plist" path
    bool touchByNodeBox = false;  // isTouchMe is the framework's point-in-node test (else the drawn box)
};

class DBArmature;

// A bone by name or by object.
class BoneArg {
public:
    BoneArg(const char* name) : name_(name ? name : "") {}
    BoneArg(std::string name) : name_(std::move(name)) {}
    BoneArg(std::shared_ptr<engine::Bone> bone) : bone_(std::move(bone)), isBone_(true) {}
    bool isBone() const { return isBone_; }
    const std::string& name() const { return name_; }
    const std::shared_ptr<engine::Bone>& bone() const { return bone_; }

private:
    std::string name_;
    std::shared_ptr<engine::Bone> bone_;
    bool isBone_ = false;
};

// A bone fetched through DBArmature::getBone: the engine bone plus the armature it came from.
// Node methods are reached through ->.
class DBBone {
public:
    DBBone(std::shared_ptr<engine::Bone> bone, std::weak_ptr<DBArmature> armature)
        : bone_(std::move(bone)), armature_(std::move(armature)) {}
    engine::Bone* operator->() const { return bone_.get(); }
    engine::Bone& node() const { return *bone_; }
    const std::shared_ptr<engine::Bone>& bone() const { return bone_; }
    operator BoneArg() const { return BoneArg(bone_); }
    bool operator==(const DBBone& o) const { return bone_ == o.bone_; }

    std::shared_ptr<DBArmature> getArmature() const { return armature_.lock(); }
    // Drawn fully transparent (direct child bones first when asked); the own opacity is kept.
    DBBone& hide(bool isHideChildren = false);
    // Drawn at its own opacity again (direct child bones first when asked).
    DBBone& show(bool isShowChildren = false);
    // A number: the display at that index; a text: a sprite frame put into slot 0, shown with force.
    DBBone& change(const engine::Value& indexOrName, bool isForce = false);
    void setOpacity(int opacity);  // the drawn (inherited) opacity
    void opacity(int o) { setOpacity(o); }
    void removeChildBone(const BoneArg& child, bool recursion = false);

private:
    void setChildrenInherited(int opacity) const;
    std::shared_ptr<engine::Bone> bone_;
    std::weak_ptr<DBArmature> armature_;
};

struct BoneFollow {
    std::optional<BoneArg> bone;
    engine::Vec2 targetP;  // world point
    double rangeMove = 0;
    double angleOffset = 0;
    std::optional<double> angleLower, angleUpper;  // both required
};

// An engine armature with the wrapper's operations. Made only through DragonBoneCore.
class DBArmature : public engine::Armature {
public:
    DBArmature(const DragonBonePolicy& policy, std::shared_ptr<const engine::ArmatureData> data,
               std::shared_ptr<const engine::AnimationData> animation);

    // fps (a speed) applies when given, 0 included; a text name plays by name, a number by index,
    // anything else plays nothing. A movementHandler in the options is not used here.
    DBArmature& play(const engine::Value& animName, std::optional<double> fps = std::nullopt,
                     const PlayOptions& animOption = {});
    DBArmature& pause();
    DBArmature& resume();
    DBArmature& stop();  // the animation; the node's actions stop with stopAllActions
    DBArmature& change(const BoneArg& boneName, const engine::Value& indexOrName, bool isForce = false);
    DBArmature& hideBone(const BoneArg& boneName, bool isHideChildren = false);
    DBArmature& showBone(const BoneArg& boneName, bool isShowChildren = false);
    void setAnimationScale(std::optional<double> fps = std::nullopt);  // none: kArtFps
    void setSpeed(std::optional<double> fps = std::nullopt) { setAnimationScale(fps); }
    void setSpeedScale(double mult = 1.0);  // mult x kArtFps
    double speed() const { return getAnimation().getSpeedScale(); }
    int getMovementCount() const { return getAnimation().getMovementCount(); }
    // The world point against the armature's drawn box, both in its own node space.
    bool isTouchMe(double x, double y) const { return isTouchMe(engine::Vec2{x, y}); }
    bool isTouchMe(engine::Vec2 point) const;
    void boneFollow(const BoneFollow& followInfos);

    // "the bone do not exit." when the armature has no such bone.
    DBBone getBone(const BoneArg& bone);
    void removeBone(const BoneArg& bone, bool recursion = false);
    void changeBoneParent(const BoneArg& bone, const std::string& parentName,
                          std::optional<engine::Vec2> pos = std::nullopt);
    // A text makes a new bone whose slot 0 shows `path` (a cached sprite frame, or a particle file
    // when the policy says so); then it goes under parentName.
    void addBone(const BoneArg& bone, const std::string& parentName, const std::string& path = "",
                 std::optional<engine::Vec2> pos = std::nullopt, std::optional<int> zOrder = std::nullopt);

    // Horizontal and vertical mirror; the policy picks the runtime's flip or a sign on the scale.
    void setFlipX(bool isFlip);
    void flipX(bool isFlip) { setFlipX(isFlip); }
    void setFlipY(bool isFlip);
    void flipY(bool isFlip) { setFlipY(isFlip); }
    bool isFlipX() const;
    bool isFlipY() const;
    // Called after every setFlipX / setFlipY (an owner that keeps its box around the art re-fits).
    void setFlipListener(std::function<void()> fn) { flipListener_ = std::move(fn); }
    // With mirrorByScale these keep the mirror sign; otherwise plain scale setters.
    void setScale(double s);
    void setScale(double sx, double sy);
    void setScaleX(double s);
    void setScaleY(double s);
    // The node method `scale` goes through the setters above, so it keeps a mirror sign too.
    using engine::Node::scale;
    DBArmature& scale(double s) {
        setScale(s);
        return *this;
    }
    DBArmature& scale(double sx, double sy) {
        setScale(sx, sy);
        return *this;
    }

    const DragonBonePolicy& policy() const { return policy_; }

private:
    DragonBonePolicy policy_;
    double factorX_ = 1, factorY_ = 1;
    std::function<void()> flipListener_;
};

// The module functions, configured by a policy.
class DragonBoneCore {
public:
    explicit DragonBoneCore(const DragonBonePolicy& policy) : policy_(policy) {}

    // Registers "<path>.png", "<path>.plist", "<path>.xml"; checks nothing (a file that cannot be
    // read is logged and surfaces when an armature of it is made).
    void addFile(const std::string& filePath) const;
    // A new decorated armature; plays nothing.
    std::shared_ptr<DBArmature> createArmature(const std::string& armatureName,
                                               std::shared_ptr<PlayOptions> animOption = nullptr) const;
    std::shared_ptr<DBArmature> createArmatureAndPlay(const std::optional<std::string>& armatureName,
                                                      const engine::Value& animName = {},
                                                      std::optional<double> fps = std::nullopt,
                                                      std::shared_ptr<PlayOptions> animOption = nullptr) const;
    std::shared_ptr<DBArmature> addFileAndPlay(const std::string& filePath,
                                               const std::optional<std::string>& armatureName,
                                               const engine::Value& animName = {},
                                               std::optional<double> fps = std::nullopt,
                                               std::shared_ptr<PlayOptions> animOption = nullptr) const;
    const DragonBonePolicy& policy() const { return policy_; }

private:
    DragonBonePolicy policy_;
};

}  // namespace shared
