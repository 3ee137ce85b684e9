// The fish game's angler mascot: breathing with a recurring idle sound, two alternating cheers
// (after which the fishing gear shows again), a disappointed look, and the cast and reel the layer
// plays. Once the end flag is set it breathes without an idle sound.
#pragma once
#include <optional>
#include <string>

#include "engine/node.h"
#include "packs/number/app/common/node/AnimalArmatureBase.h"

namespace number::fish {

class ZuzuArmature : public AnimalArmatureBase {
public:
    static constexpr const char* kIdleSound = "00801002";
    static constexpr const char* kHappyASound = "00801006";
    static constexpr const char* kHappyBSound = "00801007";
    static constexpr const char* kDisappointmentSound = "00801008";
    static constexpr const char* kBucketBone = "tongdiaoyu";
    static constexpr double kIdleDelay = 1.5;

    explicit ZuzuArmature(const AnimalArmatureBase::Params& params);
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;

    // Plays a movement at a speed; loop: 1 loops, none keeps the movement's own setting.
    void lPlay(const std::string& name, double speed, std::optional<int> loop = std::nullopt);
    void movementHandler(int evtType, const std::string& moveId) override;

    void fnForSoundStandby();
    void fnForStopSound();
    // Alternates the cheers (the first gives true: happyA); returns which one plays.
    bool fnForHappyAnimaeRandom();
    void fnForDisappointment();
    void fnForBreathing();
    void setIsend(bool flag) { _isEnd = flag; }

    bool isEnd() const { return _isEnd; }
    const std::optional<int>& soundTag() const { return _soundTag; }
    const std::optional<std::string>& moveId() const { return _moveId; }

private:
    std::optional<std::string> _moveId;
    bool _isEnd = false;
    std::optional<int> _soundTag;
    bool _happyAnimae = false;
    engine::ActionHandle idleArmed_;  // the idle sound's delay while it runs
};

}  // namespace number::fish
