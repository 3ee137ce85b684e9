/*
 * Spawns particle bursts, a trail and a flying number under a caller's node, and pulses a node's
 * scale. The particle functions all go through addParticle and pass on its null, so callers must
 * be ready for none. No state is kept between calls: what is added ends through its own actions or
 * auto-removal, and the returned pointer is just a handle on it.
 */
#include "packs/number/app/common/node/CountEffects.h"

#include "engine/actions_extra.h"
#include "engine/context.h"
#include "engine/log.h"
#include "framework/action_lists.h"
#include "packs/number/app/common/node/NumberSprite.h"

namespace number::CountEffects {

std::shared_ptr<engine::ParticleSystem> addParticle(engine::Node& parent, const std::string& file, engine::Vec2 point,
                                                    int z) {
    auto particle = engine::ParticleSystem::create(file);
    if (!particle) return nullptr;
    particle->setPosition(point);
    particle->setAutoRemoveOnFinish(true);
    parent.addChild(particle, z);
    return particle;
}

std::shared_ptr<engine::ParticleSystem> loadJumpParticle(engine::Node& parent, engine::Vec2 start, engine::Vec2 end,
                                                         double seconds, double height, int z) {
    auto particle = addParticle(parent, kJumpParticle, start, z);
    if (particle) particle->runAction(engine::JumpTo(seconds, end, height, 1));
    return particle;
}

std::shared_ptr<engine::ParticleSystem> loadFramBornParticle(engine::Node& parent, engine::Vec2 point, int z) {
    return addParticle(parent, kFramBornParticle, point, z);
}

std::shared_ptr<engine::ParticleSystem> loadParticleBoom(engine::Node& parent, int count, engine::Vec2 point, int z,
                                                         const std::string& file) {
    auto particle = addParticle(parent, file, point, z);
    if (particle) {
        auto image = "common/number/frame/" + std::to_string(count) + ".png";
        // A count of 3 asks for "common/number/frame/3.png"; if that fails, the burst stays under
        // its parent and is still returned.
        if (!particle->setTexture(image)) engine::Context::current().log.warn("missing image " + image);
    }
    return particle;
}

void actionScale(engine::Node& node, double restScale, const Pulse& pulse) {
    // Has to come before the new steps are queued, or it would cancel them too.
    if (pulse.stopFirst) node.stopAllActions();
    // Both targets are absolute: restScale 2 with kPanelPulse goes to 1.8, then back to 2. Passing
    // a scale read in mid-pulse would shift the resting size.
    const engine::ValueList once{engine::ValueList{"scaleTo", pulse.outSeconds, restScale * pulse.scale},
                                 engine::ValueList{"scaleTo", pulse.backSeconds, restScale}};
    if (pulse.forever) node.cycle(once);
    else node.line(once);
}

std::shared_ptr<NumberSprite> flyNumber(engine::Node& parent, const std::string& prefix, int count,
                                        engine::Vec2 point, int z, double targetScale, std::function<void()> landed) {
    auto big = std::make_shared<NumberSprite>(NumberSprite::Params{prefix, count});
    big->setPosition(point);
    parent.addChild(big, z);
    big->changeDisplay(count);
    big->setScale(4);
    // landed runs while the number is still under its parent; removal is the last step.
    big->line({engine::ValueList{"scaleTo", kNumberShrinkSeconds, targetScale},
               qx::fnStep([landed = std::move(landed)] {
                   if (landed) landed();
               }),
               engine::ValueList{"remove"}});
    return big;
}

}  // namespace number::CountEffects
