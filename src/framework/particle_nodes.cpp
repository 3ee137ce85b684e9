/*
 * Creates an emitter and places it only when both coordinates are given; one alone is ignored.
 */
#include "framework/particle_nodes.h"

namespace qx::P {

std::shared_ptr<engine::ParticleSystem> newParticle(const std::string& file, std::optional<double> x,
                                                    std::optional<double> y) {
    auto p = engine::ParticleSystem::create(file);
    if (p && x && y) p->setPosition(*x, *y);
    return p;
}

}  // namespace qx::P
