/*
 * Poses a tree of bones from keyframed movements and draws the picture or particles each one
 * shows. In an armature's update the animation first moves its clock and writes a pose into each
 * bone. Emitters then advance on the new transforms, and last the queued movement events go to the
 * handler. Drawing reads the same poses, chaining bone to parent to skeleton to node. The
 * armature's name map holds the bones, which are also its child nodes, so the two are reconciled
 * by pruning before the map is relied on. Bones point back to the armature with a raw pointer that
 * must be cleared whenever they part.
 */
#include "engine/armature.h"

#include <algorithm>
#include <cmath>

#include "engine/context.h"
#include "engine/drawlist.h"
#include "engine/error.h"
#include "engine/particles.h"
#include "engine/sprite_frame_cache.h"
#include "engine/stand_in.h"

namespace engine {

namespace {

// Tolerance, in frames, for times summed from many small steps: 9.9999999995 counts as having
// reached a key at 10.
constexpr double kEps = 1e-9;

double lerp(double a, double b, double t) { return a + (b - a) * t; }

// Each field is blended linearly, rotation included, so there is no shortest way round: from 350
// to 10 degrees the bone turns back through 180.
BonePose lerpPose(const BonePose& a, const BonePose& b, double t) {
    return {lerp(a.x, b.x, t),           lerp(a.y, b.y, t),           lerp(a.rotation, b.rotation, t),
            lerp(a.scaleX, b.scaleX, t), lerp(a.scaleY, b.scaleY, t), lerp(a.opacity, b.opacity, t)};
}

BonePose poseOf(const FrameData& f) { return {f.x, f.y, f.rotation, f.scaleX, f.scaleY, f.opacity}; }

// The pose of a timeline at frame t; key receives the index of the key reached.
BonePose sample(const BoneTimeline& tl, double t, double duration, bool loop, size_t& key) {
    // The timeline must hold at least one key, with starts in ascending order. A time before the
    // first key gives that key's own pose, as the ratio below is clamped to 0.
    const auto& fr = tl.frames;
    size_t k = 0;
    while (k + 1 < fr.size() && fr[k + 1].start <= t + kEps) ++k;
    key = k;
    const FrameData& a = fr[k];
    const FrameData* b = nullptr;
    double span = 0;
    if (k + 1 < fr.size()) {
        b = &fr[k + 1];
        span = b->start - a.start;
    } else if (loop && fr.size() > 1) {
        b = &fr[0];  // a loop tweens back to its first key
        // With a duration of 30 and keys at 0 and 20, time 25 gives a span of 10 and a ratio of
        // 0.5, halfway back to the first key.
        span = duration - a.start;
    }
    if (!b || span <= 0) return poseOf(a);
    return lerpPose(poseOf(a), poseOf(*b), std::clamp((t - a.start) / span, 0.0, 1.0));
}

// Positive angles turn clockwise with y up, hence the minus on the second entry.
// Bone::worldRotation relies on this layout to read the angle back.
Affine poseMatrix(double x, double y, double rotation, double sx, double sy) {
    double r = degToRad(rotation), cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, -sn * sx, sn * sy, cs * sy, x, y};
}

// Skeleton transforms of many bones in one pass: each bone's local pose is computed once and
// shared by its descendants (Bone::skeletonTransform walks the whole chain every call).
class SkeletonPass {
public:
    // Results are kept by bone address and are not refreshed, so a pass must be used only while
    // poses and parent links stand still; update and draw each build a new one. The depth limit
    // bounds the recursion, as the loop in Bone::skeletonTransform does.
    Affine of(const Bone& b, int depth = 0) {
        for (auto& [bone, m] : done_)
            if (bone == &b) return m;
        auto parent = b.parentBone();
        Affine m = parent && depth < 256 ? of(*parent, depth + 1) * b.localTransform() : b.localTransform();
        if (done_.empty()) done_.reserve(32);
        done_.emplace_back(&b, m);
        return m;
    }

private:
    std::vector<std::pair<const Bone*, Affine>> done_;  // armatures have few bones: a list will do
};

}  // namespace

// ---------------------------------------------------------------- Bone

Bone::Bone(BoneData data) : data_(std::move(data)) {}

std::shared_ptr<Bone> Bone::create(const std::string& name) {
    BoneData d;
    d.name = name;
    return Node::make<Bone>(std::move(d));
}

std::shared_ptr<Bone> Bone::create(const BoneData& data) {
    auto b = Node::make<Bone>(data);
    b->setName(data.name);
    b->setLocalZ(data.z);
    for (auto& d : data.displays) b->addDisplay(d, -1);
    // Appending leaves the display index at -1, so the first display has to be selected
    // explicitly.
    if (!b->slots_.empty()) b->showSlot(0);
    return b;
}

std::vector<std::shared_ptr<Bone>> Bone::childBones() const {
    std::vector<std::shared_ptr<Bone>> out;
    if (!armature_) return out;
    for (auto& b : armature_->bonesInDrawOrder())
        if (b->parentBone_.lock().get() == this) out.push_back(b);
    return out;
}

void Bone::removeChildBone(const std::shared_ptr<Bone>& child, bool recursive) {
    if (!child || child->parentBone().get() != this)
        raise("bone \"" + (child ? child->boneName() : std::string("none")) + "\" is not a child of bone \"" +
              boneName() + "\"");
    if (armature_) armature_->removeBone(child, recursive);
}

void Bone::fillSlot(Slot& slot, const DisplayData& display) {
    // The whole slot is replaced, so a frame or emitter of the earlier display cannot linger
    // beside the new one.
    slot = Slot{};
    slot.filled = true;
    slot.data = display;
    auto& c = Context::current();
    if (display.kind == DisplayKind::Particle) {
        slot.particle = ParticleSystem::create(display.name);
    } else {
        slot.frame = c.frames().get(display.name);
        // The slot still counts as filled and keeps its data: displayFrame looks the name up again
        // later.
        if (!slot.frame) c.log.warn("bone '" + boneName() + "': sprite frame not found: " + display.name);
    }
}

void Bone::addDisplay(const DisplayData& display, int index) {
    // An index past the end does not leave a gap: with 3 slots, asking for index 7 puts the
    // display in slot 3.
    if (index < 0 || size_t(index) >= slots_.size()) {
        slots_.emplace_back();
        fillSlot(slots_.back(), display);
        return;
    }
    fillSlot(slots_[size_t(index)], display);
    if (index == displayIndex_) showSlot(index);
}

void Bone::addDisplay(const std::string& frameName, int index) {
    DisplayData d;
    d.name = frameName;
    addDisplay(d, index);
}

void Bone::addParticleDisplay(const std::string& plistPath, int index) {
    DisplayData d;
    d.kind = DisplayKind::Particle;
    d.name = plistPath;
    addDisplay(d, index);
}

void Bone::removeDisplay(int index) {
    if (index < 0 || size_t(index) >= slots_.size()) return;
    // Emptying in place keeps later indices stable, and only empty slots at the tail are dropped.
    // With slots 0 to 2, removing 1 leaves three slots; removing 2 then leaves one, and the next
    // append gets index 1.
    slots_[size_t(index)] = Slot{};
    while (!slots_.empty() && !slots_.back().filled) slots_.pop_back();
    if (index == displayIndex_) displayIndex_ = -1;
}

void Bone::showSlot(int index) {
    displayIndex_ = index;
    if (auto* s = currentSlot(); s && s->particle) s->particle->resetSystem();
}

void Bone::changeDisplayWithIndex(int index, bool force) {
    if (index < -1 || (index >= 0 && !displayData(index))) {
        Context::current().log.warn("bone '" + boneName() + "' has no display " + std::to_string(index));
        return;
    }
    locked_ = force;
    // Without force, choosing the display already shown does not restart its emitter, but the line
    // above has still released the lock.
    if (index != displayIndex_ || force) showSlot(index);
}

const DisplayData* Bone::displayData(int index) const {
    if (index < 0 || size_t(index) >= slots_.size() || !slots_[size_t(index)].filled) return nullptr;
    return &slots_[size_t(index)].data;
}

// The pointer leads into the slot vector, so it must not be kept across a call that adds or
// removes displays.
const Bone::Slot* Bone::currentSlot() const {
    if (displayIndex_ < 0 || size_t(displayIndex_) >= slots_.size()) return nullptr;
    const Slot& s = slots_[size_t(displayIndex_)];
    return s.filled ? &s : nullptr;
}

SpriteFramePtr Bone::displayFrame() const {
    const Slot* s = currentSlot();
    if (!s || s->data.kind != DisplayKind::Sprite) return nullptr;
    if (s->frame) return s->frame;
    auto* c = Context::currentOrNull();
    return c ? c->frames().get(s->data.name) : nullptr;  // the atlas may have arrived since
}

std::shared_ptr<ParticleSystem> Bone::displayParticle() const {
    const Slot* s = currentSlot();
    return s ? s->particle : nullptr;
}

Affine Bone::localTransform() const {
    Vec2 p = position();
    // Bind pose, animation and node offset add up for position and rotation but multiply for
    // scale, so a neutral animated scale is 1, not 0.
    return poseMatrix(data_.x + pose_.x + p.x, data_.y + pose_.y + p.y, data_.rotation + pose_.rotation + rotation(),
                      data_.scaleX * pose_.scaleX * scaleX(), data_.scaleY * pose_.scaleY * scaleY());
}

Affine Bone::skeletonTransform() const {
    Affine m = localTransform();
    int depth = 0;
    // Each ancestor is multiplied on the left, so a point passes through the bone's own transform
    // first and the root's last.
    for (auto p = parentBone(); p && depth < 256; p = p->parentBone(), ++depth) m = p->localTransform() * m;
    return m;
}

Affine Bone::armatureTransform() const {
    return armature_ ? armature_->skeletonToNode() * skeletonTransform() : skeletonTransform();
}

Affine Bone::worldTransform() const {
    return armature_ ? armature_->nodeToWorld() * armatureTransform() : armatureTransform();
}

bool Bone::displayRect(Rect& out) const {
    const Slot* s = currentSlot();
    if (!s || s->data.kind != DisplayKind::Sprite) return false;
    auto f = displayFrame();
    if (!f) return false;
    // The untrimmed size is preferred, so the box used for hits and bounds can be larger than the
    // trimmed quad that Armature::draw emits. The box is centred on the pivot: a 100 x 40 picture
    // with pivot (0, 20) spans x -50 to 50 and y 0 to 40.
    Size size = f->originalSize.width > 0 ? f->originalSize : f->rect.size;
    out = {s->data.pivot.x - size.width / 2, s->data.pivot.y - size.height / 2, size.width, size.height};
    return true;
}

Rect Bone::displayBoundingBox() const {
    Rect r;
    Affine m = armatureTransform();
    if (!displayRect(r)) {
        Vec2 o = m.apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return m.applyRect(r);
}

Rect Bone::displayWorldBox() const {
    Rect r;
    Affine m = worldTransform();
    if (!displayRect(r)) {
        Vec2 o = m.apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return m.applyRect(r);
}

bool Bone::hitTest(Vec2 world) const {
    Rect r;
    if (!displayRect(r)) return false;
    Affine m = worldTransform();
    // A bone scaled to zero on an axis has no inverse transform, so it cannot be hit.
    if (m.a * m.d - m.b * m.c == 0) return false;
    return r.contains(m.inverse().apply(world));
}

double Bone::worldRotation() const {
    Affine m = skeletonTransform();
    // Undoes poseMatrix: a plain turn of 90 degrees has a = 0 and b = -1, and atan2(1, 0) gives 90
    // again.
    return radToDeg(std::atan2(-m.b, m.a));
}

void Bone::setInheritedOpacity(int o) { inherited_ = std::clamp(o, 0, 255); }

int Bone::drawnOpacity() const {
    // Kept in step with the product in Armature::draw, which takes the armature's share from its
    // opacity argument instead. With own 255, inherited 128 and animated 127.5 the result is 64.
    double o = opacity() * (inherited_ / 255.0) * (std::clamp(pose_.opacity, 0.0, 255.0) / 255.0);
    if (cascade_ && armature_) o = o * armature_->displayedOpacity() / 255.0;
    return int(std::lround(o));
}

// ---------------------------------------------------------------- ArmatureAnimation

ArmatureAnimation::ArmatureAnimation(Armature& owner, std::shared_ptr<const AnimationData> data)
    : owner_(owner), data_(data ? std::move(data) : std::make_shared<AnimationData>()) {}

void ArmatureAnimation::play(const std::string& name, int durationTo, int loop) {
    const MovementData* m = data_->movement(name);
    if (!m && owner_.isStandIn()) m = &owner_.standInMovement(name, loop);
    if (!m) {
        playLacking(name, "armature '" + owner_.armatureName() + "' has no movement '" + name + "'", loop);
        return;
    }
    start(*m, durationTo, loop);
}

void ArmatureAnimation::playWithIndex(int index, int durationTo, int loop) {
    if (owner_.isStandIn() && (index < 0 || index >= getMovementCount())) {
        start(owner_.standInMovement("#" + std::to_string(index), loop), durationTo, loop);
        return;
    }
    if (index < 0 || index >= getMovementCount()) {
        playLacking("#" + std::to_string(index),
                    "armature '" + owner_.armatureName() + "' has no movement number " + std::to_string(index) +
                        " (it has " + std::to_string(getMovementCount()) + ")",
                    loop);
        return;
    }
    start(data_->movements[size_t(index)], durationTo, loop);
}

void ArmatureAnimation::playLacking(const std::string& id, const std::string& message, int loop) {
    // The set's insert tells whether the id is new, so repeated calls report once but still play
    // and send events each time.
    if (reportedLacking_.insert(id).second) reportWithoutRaising(message);
    lacking_.name = id;
    lacking_.duration = kLackingFrames;
    lacking_.durationTo = 0;
    lacking_.loop = false;  // looping only when asked to
    start(lacking_, 0, loop);
}

void ArmatureAnimation::start(const MovementData& m, int durationTo, int loop) {
    int blend = durationTo < 0 ? m.durationTo : durationTo;
    // Set before the blend test and applyPose below, since both depend on it: a lacking movement
    // takes no snapshot and writes no pose.
    keepPose_ = &m == &lacking_;
    blendFrom_.clear();
    blendFrames_ = 0;
    blendDone_ = 0;
    // The first movement ever played has nothing to blend from and starts at once, whatever blend
    // length was asked for.
    if (current_ && blend > 0 && !keepPose_) {
        for (auto& [name, bone] : owner_.bones_) blendFrom_[name] = bone->pose_;
        blendFrames_ = blend;
    }
    current_ = &m;
    looping_ = loop < 0 ? m.loop : loop > 0;
    time_ = 0;
    paused_ = complete_ = stopped_ = false;
    // Forgetting the keys reached makes applyPose apply the display and z of the first key again,
    // even when the same movement is restarted.
    lastKey_.clear();
    queue_.push_back({Start, m.name});
    // Applied at once, so a movement without a blend shows its first frame before the next update.
    // With a blend the ratio is still 0 and bones hold their old pose, though display and z
    // changes of the first key already take effect.
    applyPose();
}

void ArmatureAnimation::stop() {
    // The bones keep the pose they have. Resuming does not undo this flag; only start clears it.
    stopped_ = true;
    blendFrames_ = blendDone_ = 0;
}

int ArmatureAnimation::getMovementCount() const { return int(data_->movements.size()); }

std::vector<std::string> ArmatureAnimation::movementNames() const {
    std::vector<std::string> out;
    for (auto& m : data_->movements) out.push_back(m.name);
    return out;
}

std::string ArmatureAnimation::getCurrentMovementID() const { return current_ ? current_->name : ""; }

bool ArmatureAnimation::isPlaying() const { return current_ && !paused_ && !complete_ && !stopped_; }

void ArmatureAnimation::advance(double dt) {
    if (!isPlaying()) return;
    // A lacking movement keeps to its half second whatever the speed.
    double frames = dt * 60 * (keepPose_ ? 1 : speed_);
    // Written as a negated test so that a negative step or a NaN is turned away as well as zero.
    if (!(frames > 0)) return;  // speed 0 holds the pose
    if (isBlending()) {
        blendDone_ += frames;
        if (blendDone_ < blendFrames_) {
            applyPose();
            return;
        }
        // Time left over from the blend goes into the movement. With a blend of 10 frames, 9 done
        // and a step of 3, the movement begins at frame 2.
        frames = blendDone_ - blendFrames_;
        blendFrames_ = blendDone_ = 0;
    }
    time_ += frames;
    const double n = current_->duration;
    if (looping_) {
        // At most 8 passes are counted one by one, which bounds the events from one long step. For
        // a duration of 30, a time of 300 falls to 60 with 8 events queued, and the remainder
        // below brings it to 0 with no more events.
        int cycles = 0;
        while (time_ >= n - kEps && cycles < 8) {
            // The tolerance can let a pass end just short of its duration, and the lower bound
            // keeps the time from going negative then.
            time_ = std::max(0.0, time_ - n);
            ++cycles;
            queue_.push_back({LoopComplete, current_->name});
            lastKey_.clear();  // every pass arrives at its keys again
        }
        if (time_ >= n) time_ = std::fmod(time_, n);
    } else if (time_ >= n - kEps) {
        // Pinned to the exact end so the last pose does not depend on the step size. From here
        // isPlaying is false, so the event is queued once per run.
        time_ = n;
        complete_ = true;
        queue_.push_back({Complete, current_->name});
    }
    applyPose();
}

void ArmatureAnimation::applyPose() {
    if (!current_ || keepPose_) return;
    const MovementData& m = *current_;
    const bool blending = isBlending();
    const double f = blending ? blendDone_ / blendFrames_ : 1;
    // During a blend the movement stands at frame 0, and only the mix between the snapshot and
    // that frame changes.
    const double t = blending ? 0 : time_;
    for (auto& [name, bone] : owner_.bones_) {
        const BoneTimeline* tl = m.timeline(name);
        BonePose target;
        size_t key = 0;
        if (tl) target = sample(*tl, t, m.duration, looping_, key);
        if (blending) {
            auto it = blendFrom_.find(name);
            // A bone added after the movement started has no snapshot and blends from the neutral
            // pose.
            target = lerpPose(it == blendFrom_.end() ? BonePose{} : it->second, target, f);
        }
        bone->pose_ = target;
        // A bone the movement does not mention goes to its bind pose, and gets its own z back only
        // if the animation had changed it.
        if (!tl) {
            if (bone->animatedZ_) {
                bone->setLocalZ(bone->data_.z);
                bone->animatedZ_.reset();
            }
            continue;
        }
        auto last = lastKey_.find(name);
        // Display and z are touched only on arrival at a key. A display or z set by other code
        // between keys therefore stays until the next key, while the pose above is overwritten
        // every time.
        if (last != lastKey_.end() && last->second == int(key)) continue;
        lastKey_[name] = int(key);
        const FrameData& k = tl->frames[key];
        if (k.displayIndex && !bone->locked_) {
            int di = *k.displayIndex;
            if ((di == -1 || bone->displayData(di)) && di != bone->displayIndex_) bone->showSlot(di);
        }
        if (k.z) {
            if (bone->localZ() != *k.z) bone->setLocalZ(*k.z);
            bone->animatedZ_ = *k.z;
        } else if (bone->animatedZ_) {
            // A key without a z ends the override left by an earlier key; a z that was not set by
            // the animation is left alone.
            bone->setLocalZ(bone->data_.z);
            bone->animatedZ_.reset();
        }
    }
}

void ArmatureAnimation::deliverEvents() {
    // Events beyond the budget stay queued for the next update. Without a handler they are taken
    // off and dropped, so one installed later does not receive old ones.
    int budget = 64;  // a handler that keeps restarting movements cannot stall the frame
    while (!queue_.empty() && budget-- > 0) {
        Event e = std::move(queue_.front());
        // Removed before the call, because the handler may play another movement and so append to
        // this same queue.
        queue_.pop_front();
        if (!handler_) continue;
        // A copy is called, since the handler may replace or clear itself while it is running.
        auto fn = handler_;
        Armature& owner = owner_;
        Context::current().guard([&] { fn(owner, e.type, e.movement); });
    }
}

// ---------------------------------------------------------------- Armature

Armature::Armature(std::shared_ptr<const ArmatureData> data, std::shared_ptr<const AnimationData> animation)
    : data_(data ? std::move(data) : std::make_shared<ArmatureData>()),
      animation_(std::make_unique<ArmatureAnimation>(*this, std::move(animation))) {
    setName(data_->name);
}

// Bones are shared and may outlive the armature, so their raw back pointer is cleared here or it
// would dangle.
Armature::~Armature() {
    for (auto& [name, b] : bones_)
        if (b->armature_ == this) b->armature_ = nullptr;
}

std::shared_ptr<const ArmatureData> Armature::standInData(const std::string& name, bool* made) {
    auto& frames = Context::current().frames();
    const std::string frameName = "<stand-in>/armature " + name;
    // The frame cache doubles as the record of which names already have a box: a second armature
    // of the same name reuses it and sets made to false.
    const bool fresh = !frames.get(frameName);
    if (made) *made = fresh;
    if (fresh) {
        auto frame = std::make_shared<SpriteFrame>();
        frame->name = frameName;
        frame->texture = standInTexture("armature " + name);
        frame->rect = {0, 0, double(frame->texture->width()), double(frame->texture->height())};
        frame->originalSize = frame->rect.size;
        frames.add(frameName, frame);
    }
    auto data = std::make_shared<ArmatureData>();
    data->name = name;
    BoneData bone;
    bone.name = "stand-in";
    DisplayData display;
    display.name = frameName;
    // Half the height as pivot puts the bottom edge of the box on the skeleton's origin.
    display.pivot = {0, frames.get(frameName)->rect.size.height / 2};
    bone.displays.push_back(display);
    data->bones.push_back(bone);
    return data;
}

const MovementData& Armature::standInMovement(const std::string& name, int loop) {
    // Looping and single plays get separate records, so asking for one does not alter the other
    // while it is current. Map entries keep their address as more are added, which the animation's
    // pointer needs.
    auto& m = standInMovements_[name + (loop > 0 ? "/loop" : "")];
    m.name = name;
    // 24 frames last 0.4 seconds at speed 1. Unlike a lacking movement, this one follows the speed
    // scale and returns the bones to their bind pose.
    m.duration = 24;
    m.loop = loop > 0;
    return m;
}

std::shared_ptr<Armature> Armature::create(const std::string& name) {
    auto& manager = Context::current().service<ArmatureDataManager>();
    auto data = manager.armatureData(name);
    const bool standIn = !data;
    if (standIn) {
        bool made = false;
        data = standInData(name, &made);
        if (made) reportWithoutRaising("armature not found: '" + name + "' (is its skeleton file registered?)");
    }
    auto a = Node::make<Armature>(data, manager.animationData(name));
    a->setStandIn(standIn);
    for (const auto& bd : data->bones) {
        // Bones are attached in data order, so a parent must be listed before its children; one
        // not attached yet is not found, and the bone becomes a root.
        auto parent = bd.parent.empty() ? nullptr : a->getBone(bd.parent);
        a->attach(Bone::create(bd), parent);
    }
    // Done once all bones are in place, because the size, offset and anchor come from the union of
    // their pictures.
    a->refreshContentBox();
    a->scheduleUpdate();
    return a;
}

void Armature::attach(const std::shared_ptr<Bone>& bone, const std::shared_ptr<Bone>& parent) {
    bone->armature_ = this;
    bone->parentBone_ = parent;
    if (bone->name().empty()) bone->setName(bone->boneName());
    bones_[bone->boneName()] = bone;
    addChild(bone, bone->localZ());
}

void Armature::prune() const {
    // Collected first, because detach erases from the map being walked.
    std::vector<std::shared_ptr<Bone>> gone;
    for (auto& [name, b] : bones_)
        if (b->parent() != this) gone.push_back(b);
    for (auto& b : gone) detach(b, false);
}

void Armature::detach(const std::shared_ptr<Bone>& bone, bool recursive) const {
    auto* self = const_cast<Armature*>(this);
    auto parent = bone->parentBone();
    // The children are gathered before any are detached, as the recursive case changes the map
    // too. In the other case they are linked to the removed bone's parent, or become roots if it
    // had none.
    std::vector<std::shared_ptr<Bone>> kids;
    for (auto& [name, b] : bones_)
        if (b != bone && b->parentBone_.lock() == bone) kids.push_back(b);
    for (auto& k : kids) {
        if (recursive) detach(k, true);
        else k->parentBone_ = parent;
    }
    auto it = bones_.find(bone->boneName());
    // The entry is erased only if it holds this very bone, so another bone under the same name is
    // kept.
    if (it != bones_.end() && it->second == bone) bones_.erase(it);
    bone->armature_ = nullptr;
    bone->parentBone_.reset();
    if (bone->parent() == this) self->removeChild(bone.get(), true);
}

std::shared_ptr<Bone> Armature::getBone(const std::string& name) const {
    auto it = bones_.find(name);
    // A bone already taken out of the node tree counts as absent even before prune has dropped it.
    if (it == bones_.end() || it->second->parent() != this) return nullptr;
    return it->second;
}

void Armature::addBone(const std::shared_ptr<Bone>& bone, const std::string& parentName) {
    if (!bone) raise("addBone: the bone is none");
    // Comes before the checks, so that a bone removed as a plain node no longer blocks its name or
    // appears to belong here.
    prune();
    if (bone->armature_ && bone->armature_ != this)
        raise("addBone: bone '" + bone->boneName() + "' belongs to another armature");
    if (bones_.count(bone->boneName()))
        raise("armature '" + armatureName() + "' already has a bone named '" + bone->boneName() + "'");
    std::shared_ptr<Bone> parent;
    if (!parentName.empty()) {
        parent = getBone(parentName);
        if (!parent) raise("armature '" + armatureName() + "' has no bone '" + parentName + "'");
    }
    if (bone->parent() && bone->parent() != this) bone->removeFromParent(false);
    attach(bone, parent);
}

void Armature::removeBone(const std::shared_ptr<Bone>& bone, bool recursive) {
    if (!bone || bone->armature_ != this) return;
    detach(bone, recursive);
    prune();
}

void Armature::changeBoneParent(const std::shared_ptr<Bone>& bone, const std::string& parentName) {
    prune();
    if (!bone || bone->armature_ != this) raise("changeBoneParent: the bone is not in armature '" + armatureName() + "'");
    std::shared_ptr<Bone> parent;
    if (!parentName.empty()) {
        parent = getBone(parentName);
        if (!parent) raise("armature '" + armatureName() + "' has no bone '" + parentName + "'");
        // Climbs from the new parent to the root. In a chain A, B, C, moving A under C meets C, B
        // and then A, and is refused; accepted, it would make the parent links circular.
        for (auto p = parent; p; p = p->parentBone())
            if (p == bone)
                raise("changeBoneParent: bone '" + parentName + "' is inside bone '" + bone->boneName() + "'");
    }
    bone->parentBone_ = parent;
}

const std::map<std::string, std::shared_ptr<Bone>>& Armature::getBoneDic() const {
    prune();
    return bones_;
}

std::vector<std::shared_ptr<Bone>> Armature::bonesInDrawOrder() const {
    std::vector<std::shared_ptr<Bone>> out;
    for (auto& c : children()) {
        auto b = std::dynamic_pointer_cast<Bone>(c);
        // Child nodes that are not bones, and bones put in as plain children without addBone, are
        // left out and so are not drawn.
        if (b && b->armature_ == this) out.push_back(std::move(b));
    }
    return out;
}

std::shared_ptr<Bone> Armature::boneAt(Vec2 world) const {
    auto bones = bonesInDrawOrder();
    for (auto it = bones.rbegin(); it != bones.rend(); ++it)
        if ((*it)->isVisible() && (*it)->hitTest(world)) return *it;
    return nullptr;
}

void Armature::setFlipX(bool f) {
    if (flipX_ == f) return;
    flipX_ = f;
    refreshContentBox();
}

void Armature::setFlipY(bool f) {
    if (flipY_ == f) return;
    flipY_ = f;
    refreshContentBox();
}

Affine Armature::skeletonToNode() const {
    return {flipX_ ? -1.0 : 1.0, 0, 0, flipY_ ? -1.0 : 1.0, offset_.x, offset_.y};
}

bool Armature::unionOfPictures(const Affine& m, Rect& out) const {
    bool any = false;
    for (auto& b : bonesInDrawOrder()) {
        Rect r;
        if (!b->isVisible() || !b->displayRect(r)) continue;
        // Uses the current poses, so the union changes as the animation runs. The rectangle passed
        // in is left untouched when no picture is visible.
        Rect box = (m * b->skeletonTransform()).applyRect(r);
        out = any ? out.united(box) : box;
        any = true;
    }
    return any;
}

Rect Armature::contentBox() const {
    Rect r;
    if (!unionOfPictures(skeletonToNode(), r)) return {offset_.x, offset_.y, 0, 0};
    return r;
}

Rect Armature::drawnBoundingBox() const {
    Rect r;
    Affine m = nodeToParent() * skeletonToNode();
    if (!unionOfPictures(m, r)) {
        Vec2 o = m.apply({0, 0});
        return {o.x, o.y, 0, 0};
    }
    return r;
}

void Armature::refreshContentBox() {
    // The offset is left out on purpose, as it is the value being worked out from this box.
    Affine flips{flipX_ ? -1.0 : 1.0, 0, 0, flipY_ ? -1.0 : 1.0, 0, 0};
    Rect r;
    if (!unionOfPictures(flips, r)) {
        offset_ = {};
        contentSize_ = {};
        setAnchor({0, 0});
        return;
    }
    double w = r.size.width, h = r.size.height;
    // A box spanning x -50 to 50 and y -10 to 90 gives offset (50, 10), size 100 x 100 and anchor
    // (0.5, 0.1), so the skeleton's origin and the anchor are the same point.
    offset_ = {w > 0 ? -r.minX() : 0, h > 0 ? -r.minY() : 0};
    contentSize_ = r.size;
    setAnchor({w > 0 ? offset_.x / w : 0, h > 0 ? offset_.y / h : 0});
}

void Armature::update(double dt) {
    // Held for the whole call, because an event handler may drop the last other reference to this
    // armature.
    auto keep = ptr();
    prune();
    animation_->advance(dt);
    Affine base = nodeToWorld() * skeletonToNode();
    SkeletonPass pass;
    for (auto& b : bonesInDrawOrder())
        if (auto p = b->displayParticle()) p->advance(dt, base * pass.of(*b));
    // Handlers run after the emitter loop, so they can add, remove or re-pose bones without
    // upsetting its cached transforms.
    animation_->deliverEvents();
    Node::update(dt);
}

void Armature::draw(DrawList& out, const Affine& world, int opacity) const {
    const Affine base = world * skeletonToNode();
    const Color3 tint = color();
    SkeletonPass pass;
    for (auto& b : bonesInDrawOrder()) {
        if (!b->isVisible()) continue;
        const Bone::Slot* slot = b->currentSlot();
        if (!slot) continue;
        // A bone that does not cascade takes 255 in place of the opacity handed down, and so
        // ignores fading of the armature and whatever is above it.
        double o = (b->cascade_ ? opacity : 255) * (b->opacity() / 255.0) * (b->inherited_ / 255.0) *
                   (std::clamp(b->pose_.opacity, 0.0, 255.0) / 255.0);
        int op = int(std::lround(o));
        if (op <= 0) continue;
        Affine m = base * pass.of(*b);
        if (slot->data.kind == DisplayKind::Particle) {
            if (slot->particle) slot->particle->drawParticles(out, m, op);
            continue;
        }
        auto f = b->displayFrame();
        if (!f || !f->texture || f->texture->width() <= 0 || f->texture->height() <= 0) continue;
        const Size fs = f->rect.size;
        const Vec2 pv = slot->data.pivot;
        // The trimmed picture is centred on the pivot and then moved by the frame's offset, which
        // puts it where it sat within the untrimmed picture.
        Rect local{pv.x - fs.width / 2 + f->offset.x, pv.y - fs.height / 2 + f->offset.y, fs.width, fs.height};
        Quad q = makeQuad(m, local, Color4{tint.r, tint.g, tint.b, uint8_t(op)}, f->texture);
        const double tw = f->texture->width(), th = f->texture->height();
        const Rect& rr = f->rect;
        double x0 = rr.minX() / tw, y0 = rr.minY() / th;
        if (!f->rotated) {
            double x1 = rr.maxX() / tw, y1 = rr.maxY() / th;
            q.uv[0] = {x0, y1}; q.uv[1] = {x1, y1}; q.uv[2] = {x0, y0}; q.uv[3] = {x1, y0};
        } else {
            // A rotated frame lies on its side in the atlas, so width and height swap: a 30 x 80
            // frame at (100, 200) covers x 100 to 180 and y 200 to 230.
            double x1 = (rr.minX() + rr.size.height) / tw, y1 = (rr.minY() + rr.size.width) / th;
            // Going from corner 0 to corner 1 now moves along the atlas's y instead of its x,
            // which turns the picture upright again.
            q.uv[0] = {x0, y0}; q.uv[1] = {x0, y1}; q.uv[2] = {x1, y0}; q.uv[3] = {x1, y1};
        }
        out.add(std::move(q));
    }
}

}  // namespace engine
