// Skeletal animation: an armature node made of bones, each showing one of its displays (a sprite
// frame or a particle emitter), posed by keyframed movements.
//
// Spaces: bone transforms chain into "skeleton space" (origin at the skeleton's root, y up). The
// armature node draws skeleton space mirrored by its flips and shifted by an offset, chosen so the
// node's content box [0, w] x [0, h] covers the art at creation while the anchor keeps the skeleton
// origin exactly at position(). Bones are child nodes of the armature; a bone's own node position,
// rotation and scale are an offset added on top of the animated pose, and the armature draws every
// bone's display itself (a bone's own draw emits nothing).
#pragma once
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/armature_data.h"
#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Armature;
class ParticleSystem;

// The animated part of a bone's pose, applied on top of its bind pose.
struct BonePose {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, opacity = 255;
};

class Bone : public Node {
public:
    explicit Bone(BoneData data);
    static std::shared_ptr<Bone> create(const std::string& name);
    static std::shared_ptr<Bone> create(const BoneData& data);  // with its displays, showing the first

    const BoneData& data() const { return data_; }
    const std::string& boneName() const { return data_.name; }
    Armature* armature() const { return armature_; }  // none once removed
    std::shared_ptr<Bone> parentBone() const { return parentBone_.lock(); }
    std::vector<std::shared_ptr<Bone>> childBones() const;  // direct children, in draw order
    // Removes a direct child bone through the armature (with its descendants when recursive).
    void removeChildBone(const std::shared_ptr<Bone>& child, bool recursive);

    // ---- displays: stable slots ----
    // At an existing index the slot is replaced; at -1 or past the end the display is appended.
    void addDisplay(const DisplayData& display, int index = -1);
    void addDisplay(const std::string& frameName, int index = -1);  // a sprite frame display
    void addParticleDisplay(const std::string& plistPath, int index = -1);
    // Empties the slot; the bone shows nothing when it was the current one. Later slots keep their index.
    void removeDisplay(int index);
    // -1 shows nothing; an index without a display is ignored (logged). With force the choice sticks:
    // the animation's display keys no longer change this bone until a change without force.
    void changeDisplayWithIndex(int index, bool force);
    int displayIndex() const { return displayIndex_; }
    size_t displayCount() const { return slots_.size(); }
    const DisplayData* displayData(int index) const;  // nullptr for an empty or absent slot
    bool isDisplayLocked() const { return locked_; }
    SpriteFramePtr displayFrame() const;                  // current sprite frame, if any
    std::shared_ptr<ParticleSystem> displayParticle() const;  // current particle emitter, if any

    // ---- geometry ----
    const BonePose& pose() const { return pose_; }
    Affine localTransform() const;     // in the parent bone's space: bind pose + animation + node offset
    Affine skeletonTransform() const;  // bone space -> skeleton space
    Affine armatureTransform() const;  // bone space -> the armature node's space (flip and offset)
    Affine worldTransform() const;     // bone space -> world
    // The current display's box in bone space; false when the bone shows no picture.
    bool displayRect(Rect& out) const;
    Rect displayBoundingBox() const;  // in the armature node's space; empty at the bone when no picture
    Rect displayWorldBox() const;     // in world space
    bool hitTest(Vec2 world) const override;  // on the current picture's quad
    double animatedRotation() const { return data_.rotation + pose_.rotation + rotation(); }
    double worldRotation() const;  // degrees clockwise in skeleton space

    // ---- opacity: drawn = armature's drawn x own x inherited x animated, each / 255 ----
    void setInheritedOpacity(int o);
    int inheritedOpacity() const { return inherited_; }
    void setCascadeOpacityEnabled(bool on) { cascade_ = on; }  // off: the armature's opacity is not applied
    bool isCascadeOpacityEnabled() const { return cascade_; }
    int drawnOpacity() const;

    void draw(DrawList&, const Affine&, int) const override {}

private:
    friend class Armature;
    friend class ArmatureAnimation;
    struct Slot {
        bool filled = false;
        DisplayData data;
        SpriteFramePtr frame;
        std::shared_ptr<ParticleSystem> particle;
    };
    void fillSlot(Slot& slot, const DisplayData& display);
    void showSlot(int index);  // no checks
    const Slot* currentSlot() const;

    BoneData data_;
    Armature* armature_ = nullptr;
    std::weak_ptr<Bone> parentBone_;
    std::vector<Slot> slots_;
    int displayIndex_ = -1;
    bool locked_ = false;
    BonePose pose_;
    int inherited_ = 255;
    bool cascade_ = true;
    std::optional<int> animatedZ_;  // z last set by the animation
};

class ArmatureAnimation {
public:
    enum EventType { Start = 0, Complete = 1, LoopComplete = 2 };
    using MovementEventFn = std::function<void(Armature&, int type, const std::string& movementName)>;

    ArmatureAnimation(Armature& owner, std::shared_ptr<const AnimationData> data);

    // durationTo: blend frames from the current pose (-1: the movement's own); loop: -1 the
    // movement's own, 0 once, > 0 for ever. A movement the armature lacks (by name, or a number out
    // of range, then named "#<number>") goes to the error trap once per armature and movement,
    // without raising; it keeps the pose and sends its events as if played for half a second
    // (begin, then end; looping only with loop > 0: a cycle end every half second).
    void play(const std::string& name, int durationTo = -1, int loop = -1);
    void playWithIndex(int index, int durationTo = -1, int loop = -1);
    void setSpeedScale(double s) { speed_ = s; }  // frames advance at s x 60 per second
    double getSpeedScale() const { return speed_; }
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    void stop();
    int getMovementCount() const;
    std::vector<std::string> movementNames() const;
    std::string getCurrentMovementID() const;  // "" before any play
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    bool isComplete() const { return complete_; }
    double currentFrame() const { return time_; }  // within the current pass
    bool isBlending() const { return blendFrames_ > 0 && blendDone_ < blendFrames_; }
    const AnimationData* data() const { return data_.get(); }

    // One slot: setting replaces the previous handler; nullptr clears it. Events are queued and
    // handed over from the armature's update, each inside the context's guard.
    void setMovementEventCallFunc(MovementEventFn fn) { handler_ = std::move(fn); }
    bool hasMovementEventCallFunc() const { return bool(handler_); }
    size_t pendingEvents() const { return queue_.size(); }

private:
    friend class Armature;
    void advance(double dt);
    void deliverEvents();
    void applyPose();
    void start(const MovementData& m, int durationTo, int loop);
    void playLacking(const std::string& id, const std::string& message, int loop);

    struct Event {
        int type;
        std::string movement;
    };
    Armature& owner_;
    std::shared_ptr<const AnimationData> data_;
    const MovementData* current_ = nullptr;
    bool looping_ = false;
    double speed_ = 1;
    double time_ = 0;
    bool paused_ = false, complete_ = false, stopped_ = true;
    double blendFrames_ = 0, blendDone_ = 0;
    std::map<std::string, BonePose> blendFrom_;
    std::map<std::string, int> lastKey_;  // per bone: key reached, for display and z changes
    std::deque<Event> queue_;
    MovementEventFn handler_;
    static constexpr int kLackingFrames = 30;  // half a second at 60 frames a second
    MovementData lacking_;                     // the movement played in place of a lacking one
    bool keepPose_ = false;                    // the current movement is lacking_
    std::set<std::string> reportedLacking_;
};

class Armature : public Node {
public:
    Armature(std::shared_ptr<const ArmatureData> data, std::shared_ptr<const AnimationData> animation);
    ~Armature() override;
    // From registered data (ArmatureDataManager). The armature shows its bind pose and schedules
    // its own update. An unknown name is reported to the error trap ("armature not found: ...") and
    // gives a stand-in (below) instead.
    static std::shared_ptr<Armature> create(const std::string& name);

    // A stand-in for a skeleton that cannot be found: one bone "stand-in" showing a labelled box.
    // Marked with setStandIn, the armature plays any movement asked for by name or number as a
    // short still one (with its begin and end events), so the code waiting for them goes on.
    // made (when given) says whether this call drew the box: a skeleton missing from several places
    // of one scene is reported once.
    static std::shared_ptr<const ArmatureData> standInData(const std::string& name, bool* made = nullptr);
    void setStandIn(bool on) { standIn_ = on; }
    bool isStandIn() const { return standIn_; }

    const std::string& armatureName() const { return data_->name; }
    const ArmatureData& data() const { return *data_; }
    ArmatureAnimation& getAnimation() { return *animation_; }
    const ArmatureAnimation& getAnimation() const { return *animation_; }

    // ---- bones ----
    std::shared_ptr<Bone> getBone(const std::string& name) const;  // nullptr when absent
    // Adds a bone under the named parent ("" for a root). A name already used, an unknown parent or a
    // bone of another armature is a script error.
    void addBone(const std::shared_ptr<Bone>& bone, const std::string& parentName);
    // Recursive: with all its descendants; otherwise its child bones move up to its parent bone.
    void removeBone(const std::shared_ptr<Bone>& bone, bool recursive);
    // "" makes it a root bone; a parent inside the bone itself is a script error.
    void changeBoneParent(const std::shared_ptr<Bone>& bone, const std::string& parentName);
    const std::map<std::string, std::shared_ptr<Bone>>& getBoneDic() const;
    std::vector<std::shared_ptr<Bone>> bonesInDrawOrder() const;
    // The front-most visible bone whose picture contains the world point; nullptr when none.
    std::shared_ptr<Bone> boneAt(Vec2 world) const;

    // ---- flips and boxes ----
    void setFlipX(bool f);
    void setFlipY(bool f);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }
    Affine skeletonToNode() const;  // skeleton space -> node space (offset and flips)
    Rect contentBox() const;        // drawn pictures now, in node space
    Rect drawnBoundingBox() const;  // drawn pictures now, in the parent's space (like boundingBox)
    // Fits the content size, offset and anchor to the pictures as drawn now (done at creation and flips).
    void refreshContentBox();

    void update(double dt) override;
    void draw(DrawList& out, const Affine& world, int opacity) const override;

private:
    friend class Bone;
    friend class ArmatureAnimation;
    void attach(const std::shared_ptr<Bone>& bone, const std::shared_ptr<Bone>& parent);
    const MovementData& standInMovement(const std::string& name, int loop);
    void prune() const;  // drops bones that were taken out of the node tree by other means
    void detach(const std::shared_ptr<Bone>& bone, bool recursive) const;
    bool unionOfPictures(const Affine& m, Rect& out) const;

    std::shared_ptr<const ArmatureData> data_;
    std::unique_ptr<ArmatureAnimation> animation_;
    mutable std::map<std::string, std::shared_ptr<Bone>> bones_;
    bool flipX_ = false, flipY_ = false;
    Vec2 offset_;
    bool standIn_ = false;
    std::map<std::string, MovementData> standInMovements_;  // made on demand, by name
};

}  // namespace engine
