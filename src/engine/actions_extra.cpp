/*
 * Moves nodes along curves, bends the clock of other timed actions and swaps a sprite's pictures.
 * The path actions work out in update(t) the whole offset from the starting point, and moveTo()
 * adds only what has not been applied yet, so they combine with other moves. Values that depend on
 * where the node stands are taken in start(), which must therefore run before any update. Ease
 * drives its inner action through update() alone, never through the inner step().
 */
#include "engine/actions_extra.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/context.h"
#include "engine/error.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "engine/value.h"

namespace engine {

namespace {

// Counterclockwise for positive angles, with y pointing up.
Vec2 rotated(Vec2 v, double radians) {
    double c = std::cos(radians), s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// Moves the node so that the action's total offset becomes `offset`.
void moveTo(Node& node, Vec2& applied, Vec2 offset) {
    node.setPosition(node.position() + (offset - applied));
    applied = offset;
}

// Names of pictures already reported missing, so a looping animation warns once.
struct MissingFrames {
    std::set<std::string> names;
};

}  // namespace

// ---- jumps ----
JumpBy::JumpBy(double seconds, Vec2 by, double height, int jumps)
    : IntervalAction(seconds), by_(by), height_(height), jumps_(std::max(1, jumps)) {}
ActionPtr JumpBy::clone() const { return std::make_unique<JumpBy>(duration_, by_, height_, jumps_); }
void JumpBy::start(Node& target) {
    IntervalAction::start(target);
    applied_ = {};
}
void JumpBy::update(double t) {
    double hop = t >= 1 ? 0 : std::fmod(t * jumps_, 1.0);
    Vec2 offset = by_ * t;
    // The factor 4 makes each hop peak at exactly height: with 2 jumps, t = 0.25 gives hop 0.5,
    // and 4 * 0.5 * 0.5 is 1.
    offset.y += height_ * 4 * hop * (1 - hop);
    moveTo(*target_, applied_, offset);
}

ActionPtr JumpTo::clone() const { return std::make_unique<JumpTo>(duration_, to_, height_, jumps_); }
void JumpTo::start(Node& target) {
    JumpBy::start(target);
    by_ = to_ - target.position();
}

// ---- sine path ----
ActionPtr SinTo::clone() const { return std::make_unique<SinTo>(seconds_, to_, amplitude_, waves_); }
void SinTo::start(Node& target) {
    IntervalAction::start(target);
    applied_ = {};
    by_ = to_ - target.position();
    double length = by_.length();
    if (length < 1e-9) {
        // A zero length makes the next step call update(1) at once, and leaving here avoids
        // dividing by zero for the normal.
        duration_ = 0;
        normal_ = {};
    } else {
        // Restored from seconds_, because an earlier start over no distance may have set duration_
        // to 0.
        duration_ = seconds_;
        // Unit vector a quarter turn to the left of the way: (3, 4) gives (-0.8, 0.6).
        normal_ = Vec2{-by_.y, by_.x} / length;
    }
}
void SinTo::update(double t) {
    Vec2 offset = by_;
    // At the end the sine is left out: with 0.25 waves it would be 1 there and put the node a full
    // amplitude aside.
    if (t < 1) offset = by_ * t + normal_ * (amplitude_ * std::sin(2 * kPi * waves_ * t));
    moveTo(*target_, applied_, offset);
}

// ---- circle ----
ActionPtr CircleMove::clone() const { return std::make_unique<CircleMove>(duration_, center_, scaleDiff_, degrees_); }
void CircleMove::start(Node& target) {
    IntervalAction::start(target);
    applied_ = {};
    radius_ = target.position() - center_;
    fromX_ = target.scaleX();
    fromY_ = target.scaleY();
}
void CircleMove::update(double t) {
    // The minus turns clockwise. From (10, 0) off the centre, 90 degrees leads to (0, -10), an
    // offset of (-10, -10).
    Vec2 offset = rotated(radius_, -degToRad(degrees_ * t)) - radius_;
    moveTo(*target_, applied_, offset);
    if (scaleDiff_ != 0) target_->setScale(fromX_ + scaleDiff_ * t, fromY_ + scaleDiff_ * t);
}

// ---- easing ----
Ease::Ease(std::unique_ptr<IntervalAction> inner, Easing easing)
    : IntervalAction(inner ? inner->duration() : 0), inner_(std::move(inner)), easing_(easing) {
    // The base is set up from inner before inner is moved away, and accepts null there so that the
    // error is raised here.
    if (!inner_) raise("easing: no step to ease");
}
ActionPtr Ease::clone() const {
    auto copy = inner_->clone();
    auto* interval = dynamic_cast<IntervalAction*>(copy.get());
    if (!interval) raise("easing: the eased step did not copy as a timed step");
    // Released only after the cast has succeeded; until then copy still owns the action.
    copy.release();
    return std::make_unique<Ease>(std::unique_ptr<IntervalAction>(interval), easing_);
}
void Ease::setRun(ActionRun* r) {
    IntervalAction::setRun(r);
    inner_->setRun(r);
}
void Ease::start(Node& target) {
    IntervalAction::start(target);
    inner_->start(target);
    duration_ = inner_->duration();  // the inner one may settle its length when it starts
}
// The end is forced to 1, so the inner action finishes exactly whatever the easing gives there.
void Ease::update(double t) { inner_->update(t >= 1 ? 1.0 : easing_(t)); }

// ---- frame animation ----
FrameAnimation::FrameAnimation(std::vector<std::string> names, double secondsPerFrame)
    : IntervalAction(double(names.size()) * std::max(0.0, secondsPerFrame)),
      names_(std::move(names)),
      perFrame_(std::max(0.0, secondsPerFrame)) {}

std::unique_ptr<FrameAnimation> FrameAnimation::numbered(const std::string& prefix, int count, double secondsPerFrame) {
    std::vector<std::string> names;
    // Numbers start at 1; a count below 1 gives no names and an animation of no length.
    for (int i = 1; i <= count; ++i) names.push_back(prefix + formatNumber(i) + ".png");
    return std::make_unique<FrameAnimation>(std::move(names), secondsPerFrame);
}

ActionPtr FrameAnimation::clone() const { return std::make_unique<FrameAnimation>(names_, perFrame_); }

void FrameAnimation::start(Node& target) {
    // update() casts to Sprite without a check and relies on this one.
    if (!dynamic_cast<Sprite*>(&target)) raise("frame animation: the node running it is not a sprite");
    IntervalAction::start(target);
    // No index equals -1, so the first update shows a picture even after a restart.
    shown_ = -1;
}

void FrameAnimation::update(double t) {
    if (names_.empty()) return;
    const int count = int(names_.size());
    // The small addend keeps a product just under a whole number from showing the previous
    // picture. With 4 pictures t = 1 gives 4, which is clamped to 3, the last.
    int index = std::clamp(int(std::floor(t * count + 1e-9)), 0, count - 1);
    if (index == shown_) return;
    // Set before the lookup, so a missing picture is not searched for again on every frame of its
    // turn; the one before it stays on view.
    shown_ = index;
    auto& sprite = static_cast<Sprite&>(*target_);
    auto& context = Context::current();
    const std::string& name = names_[size_t(index)];
    // A leading # is dropped for the cache lookup and also rules out the image file below.
    std::string frameName = name.size() > 1 && name[0] == '#' ? name.substr(1) : name;
    auto frame = context.frames().get(frameName);
    if (!frame) {
        auto slash = frameName.find_last_of('/');
        if (slash != std::string::npos) frame = context.frames().get(frameName.substr(slash + 1));
    }
    if (frame) {
        sprite.setSpriteFrame(std::move(frame));
        return;
    }
    if (name.empty() || name[0] != '#') {
        if (auto texture = context.textures().get(name)) {
            sprite.setTexture(std::move(texture));
            return;
        }
    }
    // insert() reports true only for a name not yet in the set.
    if (context.service<MissingFrames>().names.insert(name).second)
        context.log.warn("frame animation: picture not found, skipped: " + name);
}

}  // namespace engine
