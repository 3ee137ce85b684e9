/*
 * Advances the basic actions frame by frame: start() reads what it needs from the node, and step()
 * spends the frame's time. Sequence and Repeat hand the time left over by a finished child to the
 * next one, so a chain loses no fraction of a frame at its joins. A child's step may run a
 * callback that stops the whole run, so the containers test stopped() after it and answer
 * kRunning, leaving the run for the manager to drop. Intervals supply only update(t), as
 * IntervalAction keeps their clock.
 */
#include "engine/actions.h"

#include <algorithm>
#include <limits>

#include "engine/node.h"

namespace engine {

namespace {
std::vector<ActionPtr> cloneAll(const std::vector<ActionPtr>& v) {
    std::vector<ActionPtr> out;
    out.reserve(v.size());
    for (auto& a : v) out.push_back(a->clone());
    return out;
}
// Sums and maxima keep infinity, so a Sequence or Spawn that holds an endless Repeat is endless
// too.
constexpr double kInf = std::numeric_limits<double>::infinity();

// std::lround for the small finite values of a fade, without the library call: the fraction
// x - trunc(x) is exact, so halves go away from zero as there.
int roundHalfAway(double x) {
    auto whole = static_cast<long>(x);
    double frac = x - static_cast<double>(whole);
    if (frac >= 0.5) ++whole;
    else if (frac <= -0.5) --whole;
    return int(whole);
}
}  // namespace

// ---- Sequence ----
Sequence::Sequence(std::vector<ActionPtr> steps) : steps_(std::make_shared<const Steps>(std::move(steps))) {}
// Only the step list is passed on, not the progress: the copy begins unstarted even when this one
// is running.
ActionPtr Sequence::clone() const { return ActionPtr(new Sequence(Share{}, steps_)); }
void Sequence::setRun(ActionRun* r) {
    Action::setRun(r);
    if (current_) current_->setRun(r);
}
void Sequence::start(Node& target) {
    Action::start(target);
    index_ = 0;
    childStarted_ = false;
}
double Sequence::step(double dt) {
    // The common case first: the current step goes on.
    if (childStarted_) {
        double left = current_->step(dt);
        if (stopped() || left == kRunning) return kRunning;
        ++index_;
        childStarted_ = false;
        // With delays of 0.3 s and 0.5 s and a first frame of 0.4 s, the first delay leaves 0.1 s,
        // which the second uses in the same frame.
        dt = left;
    }
    return stepOn(dt);
}
double Sequence::stepOn(double dt) {
    while (index_ < steps_->size()) {
        if (!childStarted_) {
            childStarted_ = true;
            current_ = (*steps_)[index_]->clone();
            // setRun() on the sequence came before this copy existed, so the run is handed over
            // here; without it stopped() in a nested container would stay false.
            current_->setRun(run_);
            current_->start(*target_);
        }
        double left = current_->step(dt);
        if (stopped()) return kRunning;  // stopped from inside a step: the manager drops it
        if (left == kRunning) return kRunning;
        ++index_;
        childStarted_ = false;
        dt = left;
    }
    return dt;
}
double Sequence::duration() const {
    double d = 0;
    for (auto& s : *steps_) d += s->duration();
    return d;
}

// ---- Spawn ----
Spawn::Spawn(std::vector<ActionPtr> steps) : steps_(std::move(steps)) {}
ActionPtr Spawn::clone() const { return std::make_unique<Spawn>(cloneAll(steps_)); }
void Spawn::setRun(ActionRun* r) {
    Action::setRun(r);
    for (auto& s : steps_) s->setRun(r);
}
void Spawn::start(Node& target) {
    Action::start(target);
    // Cleared on each start, so that a Repeat can run the same children again.
    done_.assign(steps_.size(), 0);
    for (auto& s : steps_) s->start(target);
}
double Spawn::step(double dt) {
    bool all = true;
    double left = dt;
    for (size_t i = 0; i < steps_.size(); ++i) {
        if (done_[i]) continue;
        double l = steps_[i]->step(dt);
        if (stopped()) return kRunning;
        if (l == kRunning) {
            all = false;
        } else {
            done_[i] = 1;
            // The child that ends last in the frame decides: leftovers of 0.3 and 0.1 give 0.1.
            // Children that ended in earlier frames no longer count, and an empty spawn gives dt
            // back whole.
            left = std::min(left, l);
        }
    }
    return all ? left : kRunning;
}
double Spawn::duration() const {
    double d = 0;
    for (auto& s : steps_) d = std::max(d, s->duration());
    return d;
}

// ---- Repeat ----
Repeat::Repeat(ActionPtr inner, int count) : inner_(std::move(inner)), count_(std::max(0, count)) {}
ActionPtr Repeat::clone() const { return std::make_unique<Repeat>(inner_->clone(), count_); }
void Repeat::setRun(ActionRun* r) {
    Action::setRun(r);
    inner_->setRun(r);
}
void Repeat::start(Node& target) {
    Action::start(target);
    done_ = 0;
    childStarted_ = false;
}
double Repeat::step(double dt) {
    for (;;) {
        if (!childStarted_) {
            childStarted_ = true;
            inner_->start(*target_);
        }
        double left = inner_->step(dt);
        if (stopped() || left == kRunning) return kRunning;
        childStarted_ = false;
        ++done_;
        if (count_ > 0 && done_ >= count_) return left;
        // An endless cycle that takes no time runs once a frame, never spins.
        if (count_ == 0 && left >= dt - kTimeEpsilon) return kRunning;
        // Two cycles of 0.3 s in a frame of 0.5 s: the first leaves 0.2 s, and the second starts
        // at once and uses it up.
        dt = left;
    }
}
double Repeat::duration() const { return count_ == 0 ? kInf : inner_->duration() * count_; }

// ---- instants ----
double CallFunc::step(double dt) {
    if (fn_) fn_();
    return dt;
}
double Show::step(double dt) {
    target_->setVisible(visible_);
    return dt;
}
double RemoveSelf::step(double dt) {
    // This reference outlasts remove(), so the node is not destroyed in the middle of its own
    // method.
    auto keep = target_->ptr();
    target_->remove();
    return dt;
}

// ---- intervals ----
void MoveBy::start(Node& target) {
    IntervalAction::start(target);
    last_ = 0;
}
void MoveBy::update(double t) {
    Vec2 p = target_->position();
    // Only the part since the last update is added: for a move of 100, t going from 0.25 to 0.75
    // adds 50.
    p += by_ * (t - last_);
    last_ = t;
    target_->setPosition(p);
}
void MoveTo::start(Node& target) {
    MoveBy::start(target);
    // Measured now, after earlier steps have moved the node. Another move running beside this one
    // shifts the end point by its own offset.
    by_ = to_ - target.position();
}
void ScaleTo::start(Node& target) {
    IntervalAction::start(target);
    fromX_ = target.scaleX();
    fromY_ = target.scaleY();
}
void ScaleTo::update(double t) { target_->setScale(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t); }
void FadeTo::start(Node& target) {
    IntervalAction::start(target);
    from_ = target.opacity();
}
// Halfway from 255 to 0 is 127.5, which becomes 128.
void FadeTo::update(double t) { target_->setOpacity(roundHalfAway(from_ + (to_ - from_) * t)); }
void RotateTo::start(Node& target) {
    IntervalAction::start(target);
    from_ = target.rotation();
}
void RotateTo::update(double t) { target_->setRotation(from_ + (to_ - from_) * t); }
void RotateBy::start(Node& target) {
    IntervalAction::start(target);
    last_ = 0;
}
void RotateBy::update(double t) {
    target_->setRotation(target_->rotation() + by_ * (t - last_));
    last_ = t;
}

ActionPtr sequence(std::vector<ActionPtr> steps) { return std::make_unique<Sequence>(std::move(steps)); }
ActionPtr spawn(std::vector<ActionPtr> steps) { return std::make_unique<Spawn>(std::move(steps)); }

}  // namespace engine
