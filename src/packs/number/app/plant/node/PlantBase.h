// One plant on a mound: sprouts, idles, grows up after the tool, pulses its fruit when picking
// begins and hands the fruit to its parent when the child touches the fruit. It stands on its
// foot: the anchor is the bottom centre of its box.
#pragma once
#include <optional>
#include <string>

#include "packs/number/app/common/node/AnimalArmatureBase.h"
#include "packs/number/app/plant/config/PlantMovekeys.h"

namespace number::plant {

class PlantBase : public AnimalArmatureBase {
public:
    struct Params {
        AnimalArmatureBase::Params base;
        std::string id = "corn";
        std::string fruitId = "yumi";
        bool canFruit = false;
    };
    static constexpr double kIdleSpeed = 10.0 / 60.0;
    static constexpr double kGrowSpeed = 20.0 / 60.0;
    static constexpr const char* kSparkPrefix = "plant/sunlight/sunlight";

    explicit PlantBase(const Params& params);
    void onRender() override;
    void movementHandler(int evtType, const std::string& moveId) override;

    void lPlay(const std::string& name, std::optional<double> speed = std::nullopt, std::optional<int> loop = std::nullopt);
    void fnForSprouting();
    void fnForGrowup(const std::string& toolKey);
    void fnForGrowupSun();
    void fnForGrowupKettle();
    // The growth sound of the kind (after the watering can).
    void playScaleSound(const std::string& id);
    void loadlight();
    void fnForPlayScale();
    // Fits the box to the grown plant, keeping the art where it is on the screen.
    void fnForResetSize();
    void setCanFruit(bool flag) { _canFruit = flag; }
    bool canFruit() const { return _canFruit; }
    // Whether a world point falls in the fruit bone's picture.
    bool isTouchFruit(double x, double y) const;
    void fnForLoadFruit();
    void fnForTouchEnd();

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

    const std::string& id() const { return _id; }
    const std::string& moveId() const { return _moveId; }
    const PlantMoves& moves() const { return moves_; }

    std::string _id;
    std::string _fruitId;
    bool _canFruit = false;
    bool _isBone = false;
    std::string _moveId;

private:
    const PlantMoves& moves_;
};

}  // namespace number::plant
