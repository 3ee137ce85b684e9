/*
 * Lets the base handler restart the idle movement first, then mirrors the chick on a lucky draw.
 */
#include "packs/number/app/select/node/SelectAnimalSmallChicken.h"

#include "framework/random.h"

namespace number::select {

SelectAnimalSmallChicken::SelectAnimalSmallChicken(const engine::Value& params) : SelectAnimalArmature(params) {}

void SelectAnimalSmallChicken::movementHandler(int evtType, const std::string& moveId) {
    SelectAnimalArmature::movementHandler(evtType, moveId);
    // The draw comes last in the condition, so events of other movements use up no random number.
    if ((evtType == 1 || evtType == 2) && moveId == idleMovement() && qx::RD::number(kTurnChance) == 1) turnRound();
}

void SelectAnimalSmallChicken::turnRound() { setFlipX(!isFlipX()); }

}  // namespace number::select
