// The skeletal actors of the feeding games (chick, calf, hen, dairy cow): movements played by name
// at a speed, the last movement name kept, touches claimed on the bones only.
#pragma once
#include <optional>
#include <string>

#include "packs/number/app/common/node/AnimalArmatureBase.h"

namespace number {

class FeedActor : public AnimalArmatureBase {
public:
    static constexpr double kSpeed = 30.0 / 60.0;  // the speed of nearly every movement
    static constexpr const char* kBreathing = "huxi";

    explicit FeedActor(const Params& params);

    // Plays a movement at that speed, looping or once, and keeps its name.
    void lPlay(const std::string& animName, double fps, bool loop);
    // Breathing: "huxi" at 30/60, looping.
    void fnForBreathing() { lPlay(kBreathing, kSpeed, true); }
    // The name last played or last reported by a movement event.
    const std::optional<std::string>& moveId() const { return _moveId; }
    int countMax() const { return _countMax; }
    void setCountMax(int n) { _countMax = n; }

    void movementHandler(int evtType, const std::string& moveId) final;
    // Claimed and swallowed only on the bones.
    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double, double) override {}
    void onTouchEnded(double, double) override {}

protected:
    // A movement event, after _moveId has taken its name: 0 begin, 1 end, 2 loop cycle.
    virtual void onMovement(int evtType, const std::string& moveId) = 0;
    // A touch began on the bones.
    virtual void onBonesTouched() {}

    std::optional<std::string> _moveId;
    int _countMax = 0;  // breathing cycles before the next idle move
};

}  // namespace number
