// The butterfly burst at a touched point (module "app.common.tools.ZParticle").
#pragma once
#include <string>

namespace engine {
class Node;
}

namespace zemlik::ZParticle {

constexpr const char* TAG = "ZParticle";
constexpr const char* kTouchSound = "effect/common/touchSound.mp3";
constexpr const char* kButterflyPrefix = "particle/particleImg/butterfly_";

// The touch sound, then 2 to 5 butterflies (drawn at random) from (x, y) in parentNode, the first
// at once and one more every 0.05 s; the run is an action of parentNode.
void loadParticle(double x, double y, engine::Node& parentNode);
// One MyParticle butterfly: 1 s of flight, one particle, scale 0.6, travel up to 200 px, at
// (x, y) in parentNode, z 500.
void particleAnimationFactory(const std::string& imgPrefix, int imgNum, double imgTime, double x, double y,
                              engine::Node& parentNode);

}  // namespace zemlik::ZParticle
