// A chick of the hub: idles like the other animals and, now and then at the end of an idle cycle,
// turns round to peck the other way.
#pragma once
#include "packs/number/app/select/node/SelectAnimalArmature.h"

namespace number::select {

class SelectAnimalSmallChicken : public SelectAnimalArmature {
public:
    // One chance in kTurnChance per finished idle cycle.
    static constexpr int kTurnChance = 4;

    explicit SelectAnimalSmallChicken(const engine::Value& params);
    void movementHandler(int evtType, const std::string& moveId) override;
    void turnRound();
};

}  // namespace number::select
