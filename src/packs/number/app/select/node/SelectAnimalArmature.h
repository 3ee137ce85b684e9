// An idle animal of the hub: made from {file, armatureName, animName}, it registers its own
// armature file and keeps its first movement playing. Like every actor it stands with its skeleton
// origin (its feet) on its position.
#pragma once
#include "packs/number/app/common/node/AnimalArmatureBase.h"

namespace number::select {

class SelectAnimalArmature : public AnimalArmatureBase {
public:
    explicit SelectAnimalArmature(const engine::Value& params);
    void movementHandler(int evtType, const std::string& moveId) override;
    // The idle movement it keeps playing.
    const std::string& idleMovement() const { return idle_; }

private:
    std::string idle_;
};

// The parameter map as the actor base takes it; a script error without file or armatureName.
AnimalArmatureBase::Params selectAnimalParams(const engine::Value& params);

}  // namespace number::select
