/*
 * Tilts the can, plays the pouring sound and starts the drops, all at once rather than in
 * sequence.
 */
#include "packs/number/app/plant/node/Toolkettle.h"

#include "framework/action_lists.h"
#include "packs/number/app/plant/config/PlantSoundConfig.h"
#include "packs/number/com/sound.h"

namespace number::plant {

void Toolkettle::fnForWatering() {
    one(engine::ValueList{"rotateTo", 0.7, -30});
    sound::lplaySound(PlantSoundConfig::kWatering);
    loadDrop();
}

// Hanging the drops on the parent keeps them out of the can's tilt. The can's position is read
// once, so moving it later does not move the drops. Null means no parent or no particle.
std::shared_ptr<engine::ParticleSystem> Toolkettle::loadDrop() {
    if (!parent()) return nullptr;
    auto drop = engine::ParticleSystem::create(kDropParticle);
    if (!drop) return nullptr;  // logged by the engine
    drop->setName("kettleDrop");
    drop->setPosition(position() + engine::Vec2{-80, -20});
    parent()->addChild(drop, localZ() - 1);
    return drop;
}

}  // namespace number::plant
