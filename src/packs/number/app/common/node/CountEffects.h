// Effects the counting games share: the count step (a big digit shrinking onto the board digit),
// the trail of a jumping item and the burst of a new count.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/particles.h"

namespace number {

class NumberSprite;

// A copy of the board digit (same images) at its place, added to parent at z, shows and says k
// at scale 4 and shrinks to the board's scale in 0.2 s; the board is hidden meanwhile. Then, in
// one step: landed(), the board shows k (silently) and the copy goes.
std::shared_ptr<NumberSprite> flyNumberOnto(engine::Node& parent, NumberSprite& board, int k, int z,
                                            std::function<void()> landed);

// An emitter from a particle file at the point, removed when it has finished; none (logged by the
// engine) when the file is missing.
std::shared_ptr<engine::ParticleSystem> addParticleEffect(engine::Node& parent, const std::string& file,
                                                          engine::Vec2 point, int z);
// "common/particle/itemjump.plist" jumping from start to end (one jump), where it stays.
std::shared_ptr<engine::ParticleSystem> loadJumpParticle(engine::Node& parent, engine::Vec2 start,
                                                         engine::Vec2 end, int z, double seconds = 0.5,
                                                         double height = 100);
// "common/particle/boom.plist" with the picture "common/number/frame/<k>.png" as its particle.
std::shared_ptr<engine::ParticleSystem> loadParticleBoom(engine::Node& parent, int k, engine::Vec2 point, int z);

}  // namespace number
