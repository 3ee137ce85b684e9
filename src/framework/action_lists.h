// A: action lists made from step lists, started on a node with at(); one A action may be started
// many times and may stand as a step of another list.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/value.h"

namespace qx {

class ListAction {
public:
    explicit ListAction(std::shared_ptr<const engine::Action> proto) : proto_(std::move(proto)) {}
    // Starts a copy on the node (its first step runs next frame) and returns its handle.
    engine::ActionHandle at(engine::Node& node) const;
    engine::ActionHandle at(const std::shared_ptr<engine::Node>& node) const { return at(*node); }
    // This action as a step of another list.
    engine::Value step() const { return engine::Value::action(proto_); }
    operator engine::Value() const { return step(); }
    double duration() const { return proto_->duration(); }

private:
    std::shared_ptr<const engine::Action> proto_;
};

// Builders of the steps code writes its lists with (engine/steps.h has every kind).
engine::Value fnStep(std::function<void()> fn);  // {"fn", fn}
engine::Value delayStep(double seconds);         // {"delay", seconds}
// {"line", steps...}: the steps one after another, as one step of another list.
engine::Value lineStep(engine::ValueList steps);
// {"file", prefix, count, perFrame}: the frames prefix1.png .. prefix<count>.png.
engine::Value framesStep(const std::string& prefix, int count, double perFrame);
// {"filenames", names, perFrame}.
engine::Value framesStep(const std::vector<std::string>& names, double perFrame);
// {"easing", curve, step[, rate]}; the step must be a timed one.
engine::Value easeStep(const std::string& curve, engine::Value step);
engine::Value easeStep(const std::string& curve, engine::Value step, double rate);

// A callback that calls f with the node while the node is alive; it keeps the node only weakly,
// so a list on the node itself (or on a node it holds) makes no cycle.
template <class T, class F>
std::function<void()> weakFn(std::weak_ptr<T> node, F f) {
    return [node = std::move(node), f = std::move(f)] {
        if (auto n = node.lock()) f(*n);
    };
}
template <class T, class F>
std::function<void()> weakFn(const std::shared_ptr<T>& node, F f) {
    return weakFn(std::weak_ptr<T>(node), std::move(f));
}
// The node as its own class T; a node no shared pointer holds gives a callback that does nothing.
template <class T, class F>
    requires std::is_base_of_v<engine::Node, T>
std::function<void()> weakFn(T& node, F f) {
    return [node = node.weak(), f = std::move(f)] {
        if (auto n = node.lock()) f(static_cast<T&>(*n));
    };
}
// fnStep(weakFn(node, f)).
template <class N, class F>
engine::Value weakStep(N&& node, F f) {
    return fnStep(weakFn(std::forward<N>(node), std::move(f)));
}

namespace A {

// Bad steps raise a script error here, when the list is made.
ListAction line(const engine::ValueList& steps);
ListAction union_(const engine::ValueList& steps);
ListAction cycle(const engine::ValueList& steps, int count = 0);
ListAction one(const engine::Value& step);

struct CircleMoveParams {
    double time = 1;
    engine::Vec2 pointCenter;
    double scaleDiff = 0;
    double angle = 360;  // degrees, clockwise
};
// Moves round pointCenter by angle over time from where the node is, scaling by scaleDiff on the way.
ListAction actionCircleMove(const CircleMoveParams& params);

}  // namespace A
}  // namespace qx
