// The watering can: tilts and pours drops over the plant.
#pragma once
#include "packs/number/app/plant/node/ToolBase.h"

namespace number::plant {

class Toolkettle : public ToolBase {
public:
    static constexpr const char* kDropParticle = "plant/particle/drop.plist";

    using ToolBase::ToolBase;
    void fnForGrowAble() override { fnForWatering(); }
    void fnForWatering();
    // The drops, on the can's parent just below the can's order (the emitter outlives the can).
    std::shared_ptr<engine::ParticleSystem> loadDrop();
};

}  // namespace number::plant
