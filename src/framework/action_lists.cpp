#include "framework/action_lists.h"

#include "engine/actions_extra.h"
#include "engine/node.h"
#include "engine/steps.h"

namespace qx {

engine::ActionHandle ListAction::at(engine::Node& node) const { return node.runAction(*proto_); }

engine::Value fnStep(std::function<void()> fn) { return engine::ValueList{"fn", engine::ValueFn(std::move(fn))}; }

namespace A {

namespace {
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
