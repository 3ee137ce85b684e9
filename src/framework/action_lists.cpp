/*
 * Turns step lists written as plain values into actions that can be started on nodes. The step
 * builders return lists whose first entry is a kind word such as "delay"; the functions in A hand
 * lists or single steps to the engine's parsers and wrap the result in a ListAction. That object
 * only points at a constant prototype, which at() passes to runAction, so it can be started again
 * or nested as a step.
 */
#include "framework/action_lists.h"

#include "engine/actions_extra.h"
#include "engine/node.h"
#include "engine/steps.h"

namespace qx {

engine::ActionHandle ListAction::at(engine::Node& node) const { return node.runAction(*proto_); }

engine::Value fnStep(std::function<void()> fn) { return engine::ValueList{"fn", engine::ValueFn(std::move(fn))}; }
engine::Value delayStep(double seconds) { return engine::ValueList{"delay", seconds}; }
engine::Value lineStep(engine::ValueList steps) {
    // The kind word must stand first, so the steps shift right: {a, b} becomes {"line", a, b}.
    steps.insert(steps.begin(), "line");
    return steps;
}
engine::Value framesStep(const std::string& prefix, int count, double perFrame) {
    return engine::ValueList{"file", prefix, count, perFrame};
}
engine::Value framesStep(const std::vector<std::string>& names, double perFrame) {
    // The names go into a nested list, so the outer one has three entries however many names there
    // are.
    return engine::ValueList{"filenames", engine::ValueList(names.begin(), names.end()), perFrame};
}
engine::Value easeStep(const std::string& curve, engine::Value step) {
    return engine::ValueList{"easing", curve, std::move(step)};
}
engine::Value easeStep(const std::string& curve, engine::Value step, double rate) {
    return engine::ValueList{"easing", curve, std::move(step), rate};
}

namespace A {

namespace {
// Moves the action into shared const ownership, so copies of the ListAction and steps made from it
// refer to the same prototype.
ListAction wrap(engine::ActionPtr a) { return ListAction(std::shared_ptr<const engine::Action>(std::move(a))); }
}  // namespace

ListAction line(const engine::ValueList& steps) { return wrap(engine::parseLine(steps)); }
ListAction union_(const engine::ValueList& steps) { return wrap(engine::parseUnion(steps)); }
ListAction cycle(const engine::ValueList& steps, int count) { return wrap(engine::parseCycle(steps, count)); }
ListAction one(const engine::Value& step) { return wrap(engine::parseStep(step)); }

ListAction actionCircleMove(const CircleMoveParams& p) {
    return wrap(std::make_unique<engine::CircleMove>(p.time, p.pointCenter, p.scaleDiff, p.angle));
}

}  // namespace A
}  // namespace qx
