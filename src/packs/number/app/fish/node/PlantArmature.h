// A swaying water plant: keeps playing its first movement; a touch on its bones is taken and
// does nothing.
#pragma once
#include <optional>
#include <string>

#include "engine/value.h"
#include "packs/number/app/common/node/AnimalArmatureBase.h"

namespace number::fish {

class PlantArmature : public AnimalArmatureBase {
public:
    // {file, armatureName, animName}
    explicit PlantArmature(const engine::Value& params);
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;
    void movementHandler(int evtType, const std::string& moveId) override { (void)evtType, _moveId = moveId; }
    void lPlay(const std::string& name, double speed, std::optional<int> loop = std::nullopt);

    std::optional<std::string> _moveId;
};

}  // namespace number::fish
