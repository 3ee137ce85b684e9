// The garden's rules: the choice, the sowing timeline, the tools' taps and drops, the growing,
// the picking into the basket and the hand-over to the goods game.
#pragma once
#include <memory>
#include <string>

#include "engine/value.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/plant/layer/MainBaseLayer.h"

namespace number::plant {

class MainLogic : public MainBase {
public:
    static constexpr double kDropDistance = 200;
    static constexpr double kHandOverSeconds = 4;

    using MainBase::MainBase;
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double, double) override {}
    void onTouchEnded(double, double) override {}

    void fnForPlant(const std::string& id) override;
    void fnForToolClick(ToolBase& tool) override;
    void fnForDetectCollision(ToolBase& tool) override;
    void fnForLoadFruit(const std::string& id, engine::Vec2 point, double rotate) override;

    void fnForEnterSound();
    void fnForSeedBagShake();
    // The announcement after sowing (a step): in Chinese the count and the kind's name.
    engine::Value getSoundAction(const std::string& id) const;
    void fnForGrowUp(const std::shared_ptr<PlantBase>& plant, ToolBase& tool);
    void fnForCollect();
    void fnForPlayScaleSound(const std::string& id);
    void fnForIsEnd();
    engine::Vec2 getJumpEndPiont(int id) const;
    void playEnterSound();
    void stopEnterSound();
    void fnForPlayToolEffect(const std::string& id);
    std::string effectPlantSoundId(const std::string& id) const;
    void effectForNumber(int id);
    // The waiting plant nearest to the point among those whose left edge lies left of it.
    MinNode<std::shared_ptr<PlantBase>> getMinLethtNode(const std::vector<std::shared_ptr<PlantBase>>& table,
                                                       engine::Vec2 pointDrc) const;
    void fnForStatixToolBegin(const std::string& key);
    void fnForStatixToolEnd(const std::string& key);

    bool isEnded() const { return ended_; }
    int enterSound() const { return _enterSound; }

protected:
    // Forgets the plant skeletons, frees the image caches and enters the goods game.
    void fnForHandOver();

    int _enterSound = 0;
    bool collected_ = false;
    bool ended_ = false;
};

}  // namespace number::plant
