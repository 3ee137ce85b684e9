/*
 * Sends a star round a centre, with _cycleParticle holding it for the run and null otherwise,
 * which is how a new run tells a restart from a first start.
 */
#include "packs/number/app/common/node/CycleNode.h"

#include "engine/actions_extra.h"
#include "engine/particles.h"
#include "framework/action_lists.h"
#include "packs/number/com/extend.h"

namespace number {

CycleNode::CycleNode(const Params& params)
    : _centerPoint(ifnil(params.centerPoint, engine::Vec2{859, 359})),
      _particlePoint(ifnil(params.particlePoint, engine::Vec2{759, 359})) {
    setName("CycleNode");
}

void CycleNode::loadCycleParticle() {
    auto star = engine::ParticleSystem::create(kParticle);
    if (!star) return;  // logged by the loader
    star->setPosition(_particlePoint);
    addChild(star);
    _cycleParticle = star;
}

void CycleNode::removeCycleParticle() {
    if (!_cycleParticle) return;
    // Clears the member before remove(), while the local pointer keeps the star alive through that
    // call.
    auto star = std::move(_cycleParticle);
    _cycleParticle = nullptr;
    star->remove();
}

engine::ActionPtr CycleNode::getCycleAction(double time, double angle) const {
    return std::make_unique<engine::CircleMove>(time, _centerPoint, 0.0, angle);
}

void CycleNode::fnForCycleParticle() {
    auto move = getCycleAction(3, 1080);
    // Stopping the actions also drops the pending removal step, which would otherwise take the
    // star away during the new run.
    if (_cycleParticle) _cycleParticle->stopAllActions();
    else loadCycleParticle();
    if (!_cycleParticle) return;
    _cycleParticle->line({engine::Value::action(std::move(move)),
                          qx::weakStep(*this, [](CycleNode& n) { n.removeCycleParticle(); })});
}

}  // namespace number
