// A star particle sent three times round a centre.
#pragma once
#include <memory>
#include <optional>

#include "engine/action.h"
#include "framework/classes.h"

namespace number {

class CycleNode : public qx::NodeClass {
public:
    static constexpr const char* kParticle = "common/particle/cycle_star.plist";
    struct Params {
        std::optional<engine::Vec2> centerPoint;    // (859, 359)
        std::optional<engine::Vec2> particlePoint;  // (759, 359)
    };
    explicit CycleNode(const Params& params);

    // Adds the star at _particlePoint.
    void loadCycleParticle();
    void removeCycleParticle();
    // Round _centerPoint through angle degrees in time seconds, from where the node stands.
    engine::ActionPtr getCycleAction(double time, double angle) const;
    // Three turns in 3 s, then the star goes; a running star restarts from where it is.
    void fnForCycleParticle();

    engine::Vec2 _centerPoint, _particlePoint;
    std::shared_ptr<engine::Node> _cycleParticle;
};

}  // namespace number
