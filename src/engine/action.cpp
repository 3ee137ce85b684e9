#include "engine/action.h"

#include <algorithm>

#include "engine/context.h"
#include "engine/error.h"

namespace engine {

void IntervalAction::start(Node& target) {
    Action::start(target);
    elapsed_ = 0;
}

double IntervalAction::step(double dt) {
    if (duration_ <= kTimeEpsilon) {
        update(1);
        return dt;
    }
    elapsed_ += dt;
    if (elapsed_ + kTimeEpsilon >= duration_) {
        update(1);
        return std::max(0.0, elapsed_ - duration_);
    }
    update(elapsed_ / duration_);
    return kRunning;
}

void ActionHandle::stop() {
    if (auto r = run_.lock()) {
        r->stopped = true;
        if (auto* c = Context::currentOrNull()) c->actions().noteStopped();
    }
}
bool ActionHandle::isDone() const {
    auto r = run_.lock();
    return !r || r->done || r->stopped;
}

ActionHandle ActionManager::add(Node& node, ActionPtr action) {
    auto run = std::make_shared<ActionRun>();
    run->node = node.weak();
    run->target = &node;
    run->action = std::move(action);
    run->action->setRun(run.get());
    // Started in a frame whose action step has not come yet (a timer, a scene's onRender): it
    // must not run its first step in that same frame.
    if (auto* c = Context::currentOrNull()) run->deferred = c->frame() > lastStepFrame_;
    pending_.push_back(run);
    return ActionHandle(run);
}

void ActionManager::step(double dt) {
    if (stepping_) return;  // a frame stepped from inside a step: the runs are already being stepped
    auto& context = Context::current();
    lastStepFrame_ = context.frame();
    std::vector<std::shared_ptr<ActionRun>> waiting;
    for (auto& p : pending_) {
        if (p->deferred) {
            p->deferred = false;
            waiting.push_back(std::move(p));
        } else {
            runs_.push_back(std::move(p));
            ++unstarted_;
        }
    }
    pending_ = std::move(waiting);
    stepping_ = true;
    auto guarded = [&](ActionRun& r, auto&& fn) {
        try {
            fn();
        } catch (const ScriptError& e) {
            r.stopped = true;
            context.reportError(e.message(), e.trace());
        } catch (const std::exception& e) {
            r.stopped = true;
            context.reportError(e.what(), currentStackTrace());
        } catch (...) {
            r.stopped = true;
            context.reportError("unknown error", currentStackTrace());
        }
    };
    // Whether a run can go on: its node is still there. The node is read through the raw pointer
    // once the weak reference shows it alive: nothing runs between the check and the step, and a
    // node let go of during the step is held until the step ends (holdWhileStepping).
    auto alive = [this](ActionRun& r) {
        if (!live(r)) {
            sweep_ = true;
            return false;
        }
        if (r.node.expired()) {
            r.done = true;
            sweep_ = true;
            return false;
        }
        return true;
    };
    const size_t n = runs_.size();
    // Everything starting this frame starts before anything steps, so actions started together see
    // the same node state (a moveTo beside a moveBy, two scaleTos).
    for (size_t i = 0; i < n && unstarted_ > 0; ++i) {
        ActionRun& r = *runs_[i];
        if (r.started || !alive(r)) continue;
        if (!r.target->isRunning()) continue;  // paused until its node is in the running tree
        r.started = true;
        --unstarted_;
        guarded(r, [&] { r.action->start(*r.target); });
    }
    auto stepRun = [&](ActionRun& r) {
        if (!r.started || !alive(r) || !r.target->isRunning()) return;
        guarded(r, [&] {
            if (r.action->step(dt) != kRunning) r.done = true;
        });
        if (!live(r)) sweep_ = true;
    };
    // Large trees wait on memory: ask for the runs some turns ahead, then for their nodes and
    // actions, then for what the actions step inside them. A run's storage and its node's stay
    // while the run holds its weak reference, so the addresses are always there to ask for.
    constexpr size_t kAhead = 16;
    size_t i = 0;
    for (; i + kAhead < n; ++i) {
        __builtin_prefetch(runs_[i + kAhead].get());
        const ActionRun& next = *runs_[i + kAhead * 3 / 4];
        __builtin_prefetch(next.target);
        __builtin_prefetch(next.action.get());
        if (const Action* a = runs_[i + kAhead / 2]->action.get())
            if (const Action* in = a->inside()) __builtin_prefetch(in);
        stepRun(*runs_[i]);
    }
    for (; i < n; ++i) stepRun(*runs_[i]);
    stepping_ = false;
    if (sweep_) {
        sweep_ = false;
        std::erase_if(runs_, [this](const std::shared_ptr<ActionRun>& r) {
            if (live(*r)) return false;
            if (!r->started) --unstarted_;
            // Let go of the steps now: a callback holding its own node must not keep it alive.
            r->action.reset();
            return true;
        });
    }
    auto held = std::move(held_);  // their destructors run here, outside the step
    held_.clear();
}

void ActionManager::clear() {
    for (auto& r : runs_) r->stopped = true;
    for (auto& r : pending_) r->stopped = true;
    sweep_ = true;
    if (stepping_) {
        // Called from inside a step: the stopped runs are dropped when the step ends.
        pending_.clear();
        return;
    }
    runs_.clear();
    pending_.clear();
    unstarted_ = 0;
}

}  // namespace engine
