// The hub's content layer: the yard, five buildings with their signboards and the idle animals.
// A touch on a building or a signboard opens that building's game; every 5 s a building flashes.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/classes.h"
#include "packs/number/app/select/node/BuildingNode.h"

namespace number {
// A forward declaration is enough, as the map below only holds shared pointers to it.
class CommonButton;
}

namespace number::select {

// Implements BuildingOwner so that buildings can reach it through their parent pointer without
// knowing this class; they must therefore be its direct children.
class Main : public qx::LayerClass, public BuildingOwner {
public:
    explicit Main(const engine::Value& params = {});

    void onRender() override;
    void onDestructor() override;

    void loadBg();
    void loadBuildings();
    std::shared_ptr<BuildingNode> getBuliding(const std::string& name) const;
    void loadArmatureObjs();
    std::shared_ptr<engine::Node> getArmatureObj(const std::string& key) const;
    void loadUIs();
    void showNativeAd();
    void loadRenderOtherwise();
    void randomBulidFlash();
    void fnForUiScale(const std::string& id);

    // Asking also takes: a true result uses up the layer's single building touch, so don't call it
    // just to test. canTouch() reads the flag without changing it.
    bool takeBuildingTouch() override;
    void allBuildWithNullSide() override;

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

    const std::map<std::string, std::shared_ptr<BuildingNode>>& buildings() const { return _buildingVecotor; }
    const std::map<std::string, std::shared_ptr<CommonButton>>& uis() const { return _uis; }
    bool canTouch() const { return _canTouch; }
    const std::optional<std::string>& lastBuild() const { return _lastBuild; }

private:
    void flashNext();
    // A sign press comes in two parts: chooseBySign marks the choice and blocks the signs,
    // leaveBySign changes the scene.
    void chooseBySign(const std::string& key);
    void leaveBySign(const std::string& key);

    // Filled once by loadBuildings, with the same keys as _uis. The buildings are also children of
    // the layer.
    std::map<std::string, std::shared_ptr<BuildingNode>> _buildingVecotor;
    std::map<std::string, std::shared_ptr<CommonButton>> _uis;
    bool _canTouch = true;
    // Empty until the first flash, so the first pick is unrestricted.
    std::optional<std::string> _lastBuild;
};

}  // namespace number::select
