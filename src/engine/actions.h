// The action kinds: instants, intervals and the containers that compose them.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/action.h"

namespace engine {

// ---- containers ----
// The steps one after another. Copies share the step descriptions; a running copy holds its own
// copy of the current step only, made when the step is reached.
class Sequence : public Action {
public:
    // Takes over the steps; none may be null, since they are cloned and measured unchecked.
    explicit Sequence(std::vector<ActionPtr> steps);
    ActionPtr clone() const override;
    void setRun(ActionRun* r) override;
    void start(Node& target) override;
    double step(double dt) override;
    double duration() const override;
    // Null until the first step has been reached.
    const Action* inside() const override { return current_.get(); }

private:
    using Steps = std::vector<ActionPtr>;
    // Tag for the private constructor that joins an existing step list instead of making one.
    struct Share {};
    Sequence(Share, std::shared_ptr<const Steps> steps) : steps_(std::move(steps)) {}
    double stepOn(double dt);
    ActionPtr current_;  // the running copy of step index_
    uint32_t index_ = 0;
    // True while current_ is the started copy of step index_. When false, current_ may still hold
    // the step that finished before.
    bool childStarted_ = false;
    // These are only cloned and asked for their durations, never started or stepped themselves,
    // which is why many copies can share them.
    std::shared_ptr<const Steps> steps_;
};

// Runs its steps side by side and ends with the slowest. Unlike Sequence, a copy clones every step
// at once, because all of them start together.
class Spawn : public Action {
public:
    explicit Spawn(std::vector<ActionPtr> steps);
    ActionPtr clone() const override;
    void setRun(ActionRun* r) override;
    void start(Node& target) override;
    double step(double dt) override;
    double duration() const override;

private:
    std::vector<ActionPtr> steps_;
    // One flag per step, in the order of steps_, sized by start(); a finished step must not be
    // stepped again.
    std::vector<char> done_;
};

// Runs the inner action count times, or for ever when count is 0.
class Repeat : public Action {
public:
    // A negative count is raised to 0 and so repeats for ever. The inner action must not be null.
    Repeat(ActionPtr inner, int count);
    ActionPtr clone() const override;
    const Action* inside() const override { return inner_.get(); }
    void setRun(ActionRun* r) override;
    void start(Node& target) override;
    double step(double dt) override;
    double duration() const override;

private:
    // One object serves all cycles: it is restarted, not cloned again, so its start() must reset
    // all of its progress.
    ActionPtr inner_;
    int count_;
    int done_ = 0;
    // False makes the next pass of step() restart the inner action.
    bool childStarted_ = false;
};

// ---- instants ----
class CallFunc : public Action {
public:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    // Each copy gets its own function object, so state captured by value is not shared between
    // runs.
    ActionPtr clone() const override { return std::make_unique<CallFunc>(fn_); }
    double step(double dt) override;

private:
    std::function<void()> fn_;
};

// Sets the node's visibility to a fixed value, not a toggle, and takes no time.
class Show : public Action {
public:
    explicit Show(bool visible) : visible_(visible) {}
    ActionPtr clone() const override { return std::make_unique<Show>(visible_); }
    double step(double dt) override;

private:
    bool visible_;
};

// Takes the node out of its parent; it takes no time and hands dt on.
class RemoveSelf : public Action {
public:
    ActionPtr clone() const override { return std::make_unique<RemoveSelf>(); }
    double step(double dt) override;
};

// ---- intervals ----
class Delay : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
    ActionPtr clone() const override { return std::make_unique<Delay>(duration_); }
    // Nothing to change on the node: the clock in IntervalAction::step() does the waiting.
    void update(double) override {}
};

// Moves apply as deltas, so concurrent moves add up.
class MoveBy : public IntervalAction {
public:
    MoveBy(double seconds, Vec2 by) : IntervalAction(seconds), by_(by) {}
    ActionPtr clone() const override { return std::make_unique<MoveBy>(duration_, by_); }
    void start(Node& target) override;
    void update(double t) override;

protected:
    Vec2 by_;
    // The t up to which the move has already been applied.
    double last_ = 0;
};

class MoveTo : public MoveBy {
public:
    MoveTo(double seconds, Vec2 to) : MoveBy(seconds, {}), to_(to) {}
    // Needed beside MoveBy's: the inherited one would copy this as a MoveBy and lose the point.
    ActionPtr clone() const override { return std::make_unique<MoveTo>(duration_, to_); }
    void start(Node& target) override;

private:
    Vec2 to_;
};

class ScaleTo : public IntervalAction {
public:
    ScaleTo(double seconds, double sx, double sy) : IntervalAction(seconds), toX_(sx), toY_(sy) {}
    ActionPtr clone() const override { return std::make_unique<ScaleTo>(duration_, toX_, toY_); }
    void start(Node& target) override;
    void update(double t) override;

private:
    // The from values are read by start(); update() sets the scale outright, so of two scalings
    // running together the one stepped later wins.
    double toX_, toY_, fromX_ = 1, fromY_ = 1;
};

class FadeTo : public IntervalAction {
public:
    FadeTo(double seconds, int opacity) : IntervalAction(seconds), to_(opacity) {}
    ActionPtr clone() const override { return std::make_unique<FadeTo>(duration_, to_); }
    void start(Node& target) override;
    void update(double t) override;

private:
    int to_;
    // Replaced by the node's own opacity in start().
    int from_ = 255;
};

// Linear to the absolute angle, degrees clockwise (no shortest path).
class RotateTo : public IntervalAction {
public:
    RotateTo(double seconds, double degrees) : IntervalAction(seconds), to_(degrees) {}
    ActionPtr clone() const override { return std::make_unique<RotateTo>(duration_, to_); }
    void start(Node& target) override;
    void update(double t) override;

private:
    // From 350 to 10 degrees the node turns back through 340, passing 180 halfway.
    double to_, from_ = 0;
};

// Turns by an angle on top of the rotation the node has at each update, so turns running together
// add up.
class RotateBy : public IntervalAction {
public:
    RotateBy(double seconds, double degrees) : IntervalAction(seconds), by_(degrees) {}
    ActionPtr clone() const override { return std::make_unique<RotateBy>(duration_, by_); }
    void start(Node& target) override;
    void update(double t) override;

private:
    double by_, last_ = 0;
};

// Builders for code that composes actions directly.
ActionPtr sequence(std::vector<ActionPtr> steps);
// Takes over the steps; the result is done when all of them are.
ActionPtr spawn(std::vector<ActionPtr> steps);

}  // namespace engine
