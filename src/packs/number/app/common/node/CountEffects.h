// What the counting games show when a good is counted: the trail of a tapped good, the bursts at
// its place, the big number that flies onto the panel, and the panel's pulse.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/particles.h"

namespace number {

class NumberSprite;

namespace CountEffects {

constexpr const char* kJumpParticle = "common/particle/itemjump.plist";
constexpr const char* kFramBornParticle = "fish/particle/framborn.plist";
constexpr const char* kBoomParticle = "common/particle/boom.plist";
constexpr double kNumberShrinkSeconds = 0.2;

// A pulse: to scale times the resting scale in outSeconds and back in backSeconds.
struct Pulse {
    double scale;
    double outSeconds;
    double backSeconds;
    bool forever = false;    // again and again until the node's actions stop
    bool stopFirst = false;  // stops the node's other actions first
};
// The panel's: to 0.9 and back, 0.05 s each, after stopping the panel's actions.
constexpr Pulse kPanelPulse{0.9, 0.05, 0.05, false, true};

// A particle under parent at point and order z that removes itself when done; none (the engine
// logs it) when the file is missing.
std::shared_ptr<engine::ParticleSystem> addParticle(engine::Node& parent, const std::string& file, engine::Vec2 point,
                                                    int z);
// The trail: one jump from start to end.
std::shared_ptr<engine::ParticleSystem> loadJumpParticle(engine::Node& parent, engine::Vec2 start, engine::Vec2 end,
                                                         double seconds, double height, int z);
std::shared_ptr<engine::ParticleSystem> loadFramBornParticle(engine::Node& parent, engine::Vec2 point, int z);
// The burst (file) textured with "common/number/frame/<count>.png".
std::shared_ptr<engine::ParticleSystem> loadParticleBoom(engine::Node& parent, int count, engine::Vec2 point, int z,
                                                         const std::string& file = kBoomParticle);

// Pulses the node about its resting scale.
void actionScale(engine::Node& node, double restScale, const Pulse& pulse = kPanelPulse);

// The image of count under prefix at point, said aloud, at scale 4; shrinks to targetScale in
// 0.2 s, calls landed and removes itself.
std::shared_ptr<NumberSprite> flyNumber(engine::Node& parent, const std::string& prefix, int count,
                                        engine::Vec2 point, int z, double targetScale, std::function<void()> landed);

}  // namespace CountEffects

}  // namespace number
