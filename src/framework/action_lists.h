// A: action lists made from step lists, started on a node with at(); one A action may be started
// many times and may stand as a step of another list.
#pragma once
#include <functional>
#include <memory>

#include "engine/action.h"
#include "engine/geometry.h"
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

// The step {"fn", fn}.
engine::Value fnStep(std::function<void()> fn);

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
