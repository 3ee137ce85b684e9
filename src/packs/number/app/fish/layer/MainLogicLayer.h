// The fish game's rules: the cast and the reel on a 1/60-s timer, the count at each bite, the
// landing of a wanted fish in its slot or the throw-back of another kind, the end of catching
// (once, 1 s after the last landing), the bucket phase with the child tapping the catch into the
// bucket, and the hand-over to the goods game.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "packs/number/app/fish/layer/MainBaseLayer.h"

namespace number::fish {

class FishBase;
class LineNode;
class PulseSprite;

class MainLogic : public MainBase {
public:
    static constexpr double kTick = 1.0 / 60;
    static constexpr int kSteps = 20;
    static constexpr double kReach = 10;
    static constexpr const char* kCastSound = "00801003";
    static constexpr const char* kSlotSound = "00801005";
    static constexpr const char* kRefusalSound = "008028";
    static constexpr const char* kCheerSound = "00801009";
    static constexpr const char* kBucketLandSound = "00801010";
    static constexpr const char* kSlotTapSound = "00801011";
    static constexpr const char* kEndFlag = "IS_END_FISH";

    explicit MainLogic(const engine::Value& params = {});
    void onRender() override;
    void onDestructor() override;

    // FishOwner
    bool geTisAllowFish() const override { return _isAllowFish && !_isEnd; }
    void createFish(const std::string& type) override;
    void fnForEarlybite() override;
    void fnForSuccessFish(FishBase& fish) override;
    void fnForFailFish() override;
    void fnForLineisVisible(bool flag) override;
    void fnForBeginFishing(FishBase& fish) override;

    void seTisAllowFish(bool flag) { _isAllowFish = flag; }
    // One tick of the cast (towards the fish) and of the reel (towards the reel point).
    void fnForFishing(const std::weak_ptr<FishBase>& fish, engine::Vec2 step);
    void fnForPars(const std::weak_ptr<FishBase>& fish, engine::Vec2 step);
    static engine::Vec2 fnForGetStepPoint(engine::Vec2 pointBegin, engine::Vec2 pointEnd);
    void fnForShowLine(engine::Vec2 pointBegin, engine::Vec2 pointEnd);
    void fnForAddNumber(int number, engine::Vec2 point);
    // The voice id of the wanted count for num = count - 5 (1..5).
    std::string effectIWantNumberpath(int num) const;
    void fnForCloseSC();

    // The reel point above the surface, the hook's rest point on it, the rod tip.
    engine::Vec2 reelPoint() const;
    engine::Vec2 restPoint() const;
    engine::Vec2 rodTip() const;

    // For tests.
    int number() const { return _number; }
    int fishJumpNumber() const { return _fishJumpNumber; }
    bool isEnd() const { return _isEnd; }
    bool isMistake() const { return _isMistake; }
    bool isClickEnd() const { return _isClickEnd; }
    bool hasTimer() const { return _sc.has_value(); }
    std::shared_ptr<engine::Sprite> fishhook() const { return _fishhook; }
    std::shared_ptr<engine::Sprite> buoy() const { return _buoy; }
    std::shared_ptr<LineNode> lineA() const { return _lineNodea; }
    std::shared_ptr<LineNode> lineB() const { return _lineNodeb; }
    const std::string& kind() const { return kind_; }
    int count() const { return count_; }
    int endRuns() const { return endRuns_; }

protected:
    void loadFishingGear() override;

private:
    void fnForEnterSound();
    void fnForOpenScPushLine(const std::shared_ptr<FishBase>& fish);
    void fnForOpenScPullLine(const std::shared_ptr<FishBase>& fish);
    void fnForFishingMoveTo(engine::Vec2 stepPoint);
    using HookTick = void (MainLogic::*)(const std::weak_ptr<FishBase>&, engine::Vec2);
    // A 1/60-s timer stepping the hook by a twentieth of its offset from target.
    void openHookTimer(const std::shared_ptr<FishBase>& fish, engine::Vec2 target, HookTick tick);
    // The fish on the line, or none (the timer closed) when it has gone.
    std::shared_ptr<FishBase> hookedFish(const std::weak_ptr<FishBase>& fish);
    // True (the timer closed) when the hook is within reach of target.
    bool hookReaches(engine::Vec2 target);
    void loadLinea();
    void loadLineb();
    void loadBuoy();
    void loadFishhook();
    bool fnForIsEndLock();
    void fnForIsEnd();
    void isFirstEndFishStatix();
    void fnForEnd();
    void fnForNumberBindTouch();
    void fnForFishsJumpto(PulseSprite& node);
    void fnForIsChangeScene();
    void fnForHandOver();
    void fnForGuide();
    void fnForClearFrameStopGuide();
    void fnForClearFishsShake(bool flag);
    bool isLobsterRound() const { return kind_ == "lobster"; }
    std::weak_ptr<MainLogic> weakSelf();

    int _number = 0;
    bool _isAllowFish = true;
    bool _isEnd = false;
    int _fishJumpNumber = 0;
    bool _isMistake = false;
    std::optional<int> _sc;
    std::shared_ptr<LineNode> _lineNodea, _lineNodeb;
    std::shared_ptr<engine::Sprite> _buoy, _fishhook;
    bool _clearFrameGuideed = false;
    bool _isClickEnd = false;
    int endRuns_ = 0;  // how many times the end of catching ran (once at most)
};

}  // namespace number::fish
