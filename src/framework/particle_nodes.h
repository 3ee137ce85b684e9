// P: particle nodes from emitter files.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/particles.h"

namespace qx::P {

// A running emitter read from a ".plist" file, placed at (x, y) when given; none (logged) when the
// file is missing or is not an emitter.
std::shared_ptr<engine::ParticleSystem> newParticle(const std::string& file, std::optional<double> x = std::nullopt,
                                                    std::optional<double> y = std::nullopt);

}  // namespace qx::P

namespace qx {
// The same particle table under the name the monster pack uses.
namespace UParticle = P;
}  // namespace qx
