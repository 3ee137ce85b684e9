// Actions: immutable descriptions cloned when started, stepped once per frame by the action manager.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/node.h"

namespace engine {

// step() answers kRunning, or the time left over in this frame (>= 0) once the action is done.
constexpr double kRunning = -1.0;
constexpr double kTimeEpsilon = 1e-9;

class Action {
public:
    virtual ~Action() = default;
    virtual std::unique_ptr<Action> clone() const = 0;
    // Called when the action (or the step inside a list) is reached; resets any progress.
    virtual void start(Node& target) { target_ = &target; }
    virtual double step(double dt) = 0;
    // Total length in seconds; infinity for endless ones.
    virtual double duration() const { return 0; }
    bool endless() const { return duration() == std::numeric_limits<double>::infinity(); }
    // The run this action belongs to (set by the manager; nested steps share their parent's).
    virtual void setRun(ActionRun* r) { run_ = r; }
    // The action this one steps inside it, if any (asked for ahead of the step in large trees).
    virtual const Action* inside() const { return nullptr; }
    bool stopped() const;  // the run was stopped or its node went away

protected:
    Node* target_ = nullptr;
    ActionRun* run_ = nullptr;
};
using ActionPtr = std::unique_ptr<Action>;

// An action that interpolates over a fixed duration: update(t) with t in [0, 1].
class IntervalAction : public Action {
public:
    explicit IntervalAction(double seconds) : duration_(seconds < 0 ? 0 : seconds) {}
    void start(Node& target) override;
    double step(double dt) override;
    double duration() const override { return duration_; }
    virtual void update(double t) = 0;

protected:
    double duration_;
    double elapsed_ = 0;
};

// One started action on one node. `target` is the node `node` refers to, read only while `node`
// has not expired.
struct ActionRun {
    std::weak_ptr<Node> node;
    Node* target = nullptr;
    ActionPtr action;
    bool stopped = false;
    bool started = false;
    bool done = false;
    bool deferred = false;  // started in a frame before the manager stepped it: waits one more step
};

inline bool Action::stopped() const { return run_ && run_->stopped; }

class ActionManager {
public:
    ActionHandle add(Node& node, ActionPtr action);
    // Steps every run that was started before this frame, in start order.
    void step(double dt);
    size_t size() const { return runs_.size() + pending_.size(); }
    void clear();
    // Runs of one node that are still going (for isInAction / counts).
    static bool live(const ActionRun& r) { return !r.stopped && !r.done; }
    // A run was stopped from outside the step: the step after it lets go of the ended runs.
    void noteStopped() { sweep_ = true; }
    // A node let go of while the runs are being stepped (taken out of its parent, its scene
    // ended) stays alive until the step ends, so a run in the middle of its step never outlives
    // its node.
    void holdWhileStepping(std::shared_ptr<Node> node) {
        if (stepping_ && node) held_.push_back(std::move(node));
    }

private:
    std::vector<std::shared_ptr<ActionRun>> runs_;
    std::vector<std::shared_ptr<ActionRun>> pending_;
    size_t unstarted_ = 0;  // runs_ not started yet (their nodes wait outside the running tree)
    std::vector<std::shared_ptr<Node>> held_;
    bool stepping_ = false;
    bool sweep_ = false;  // some run may have ended since the last sweep
    uint64_t lastStepFrame_ = 0;  // the context frame of the last step
};

}  // namespace engine
