// The shopper: a skeletal actor pushing its cart. The flow walks it in and out and calls its
// actions; between them it runs itself from its movement events: after stopping it points at the
// goods, then breathes, reminds the child of its wish after some breaths, refuses wrong goods
// with a head shake (at most once a second) and tells the flow when its happy movement ends.
#pragma once
#include <optional>
#include <string>

#include "packs/number/app/common/node/AnimalArmatureBase.h"
#include "packs/number/app/shopping/config/ShoppingMovekeys.h"

namespace number::shopping {

struct ShopperSounds {
    const char* enter;
    const char* car;
    const char* finger;
    const char* happy;
    const char* nod;
    const char* wantToBuy;
    const char* thanks;
    const char* notWantThis;
};

class AnimalArmature : public number::AnimalArmatureBase {
public:
    static constexpr int kBreathingCountMax = 5;
    static constexpr double kFingerSeconds = 1;
    static constexpr double kRefusalLock = 1;

    struct Params {
        std::string id = "dobo";
        std::string file, armatureName;
        std::optional<std::string> animName;
        ShopperMoveKeys moveKeys;
    };
    explicit AnimalArmature(const Params& params);
    void onRender() override;

    // Plays a movement: loop 0 once, 1 looping.
    void lPlay(const MoveKey& key, int loop);
    void movementHandler(int evtType, const std::string& moveId) override;

    void fnForWalk();
    void fnForStop();
    void fnForBreathing();
    void fnForHappy();
    void fnForError();
    void setIsEnd(bool v) { _isEnd = v; }
    void setBreathingCountMax(int n) { _breathingCountMax = n; }
    void setBreathingCount(int n) { _breathingCount = n; }
    void effectForEnter();
    void effectForCar();
    void effectForThanks();

    static const ShopperSounds& soundsOf(const std::string& id);

    engine::TouchClaim onTouchBegan(double x, double y) override;

    const std::string& id() const { return _id; }
    const ShopperMoveKeys& moveKeys() const { return _moveKeys; }
    int breathingCount() const { return _breathingCount; }
    int breathingCountMax() const { return _breathingCountMax; }
    bool isEnd() const { return _isEnd; }
    // The refusal lock: a refusal less than a second ago.
    bool erorFlag() const;

private:
    void fnForAnimalEnd(const std::string& moveId);
    void fnForAnimalCycleEnd(const std::string& moveId);
    void fnForInstructions();
    void fnForStandby();
    void effectForFinger();
    void effectForWantToBuy();
    void effectForNod();
    void effectForNotWantThis();

    std::string _id;
    ShopperMoveKeys _moveKeys;
    const ShopperSounds* sounds_;
    int _breathingCountMax = kBreathingCountMax;
    int _breathingCount = 0;
    bool _isEnd = false;
    std::optional<double> lastRefusal_;  // frame clock of the last refusal
};

}  // namespace number::shopping
