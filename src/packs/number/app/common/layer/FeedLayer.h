// The flow both feeding games share (chicken, cow): n food items pop up in the front row, the
// child feeds them to the young animal by tap or drag, each eaten item counted on the board; the
// young animal cheers and turns into the grown animal in a puff of smoke; the child then collects
// n products from it (the games' own part), and the game hands {game, kind, n} to the goods game.
//
// Timelines: `_bg`'s is the prompt timer (idle bounce, finger-hint delay), stopped whenever a prompt
// starts or stops; the layer's own carries the intro, the growth, the ending and the delayed counts.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/node.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "packs/number/app/common/const/FeedConfig.h"
#include "packs/number/app/common/layer/BaseLayer.h"
#include "packs/number/app/common/node/AnimalArmatureBase.h"
#include "packs/number/app/common/node/FoodItem.h"
#include "packs/number/app/common/node/FoodOwner.h"

namespace number {

class FeedYoungBase;
class FeedGrownBase;
class NumberSprite;

// What differs between the two games, in design units (X_OFFSET and the y lift are added here).
struct FeedLayerSetup {
    const char* game;  // scene name and goods record: "chicken", "cow"
    const char* kind;  // the goods kind: "egg", "milk"
    FeedArmaturePair armatures;
    const char* young;  // the young animal's first movement
    const char* bg;
    bool bgMirrored;
    const char* board;
    engine::Vec2 boardPoint;
    const char* digitPrefix;
    engine::Vec2 digitPoint;
    double digitScale;
    engine::Vec2 youngPoint;
    double youngScale;
    double slotY;
    const char* food;
    std::optional<double> foodRectFactorY;  // the layer binds each item again with this factor
    bool bounceFromIntroEnd;                // else from the scene build
    const char* hungryVoice;
    const char* grownVoice;
    engine::Vec2 tapTarget;  // from the young animal
    engine::Rect starRect;
    int starZ;
    // The growth: wait, the cheers, the young animal's cheer, wait, the smoke, wait, the swap.
    double growthWait;
    const char* youngCheer;  // or none
    double happyWait;
    double smokeScale;
    double smokeFrameSeconds;
    double swapWait;
    std::optional<double> flowersX;  // none: the middle of the screen
    engine::Vec2 fingerOffset;       // from the grown animal
    int ui;
    int smoke;
};

class FeedLayer : public BaseLayer, public FoodOwner {
public:
    static constexpr double kPopInterval = 0.7;
    static constexpr double kPromptSeconds = 5;
    static constexpr const char* kMusic = "00805001";
    static constexpr const char* kBounceSound = "00805002";
    static constexpr const char* kCheer = "00801009";
    static constexpr const char* kChangeSound = "00805003";
    static constexpr const char* kFlowers = "common/particle/flowers/flowers.plist";
    static constexpr const char* kStarTrail = "common/particle/cycle_star.plist";
    static constexpr const char* kSmoke = "common/smoke/smoke";
    static constexpr const char* kFinger = "fish/finger/finger";

    // The slot points of row n (1 to 5), left to right, before X_OFFSET; none for another n.
    static std::optional<std::vector<engine::Vec2>> frontPoints(int n, double y);

    FeedLayer(const FeedLayerSetup& setup, int number, const engine::Value& params);
    void onRender() override;

    // FoodOwner
    void fnForClickFood(FoodItem& item) override;
    void fnForDetectCollision(FoodItem& item) override;
    // Stops every action on `_bg` and removes the finger hint (the grown animals' call too).
    void fnForStopPrompt();

    // An item took a touch: the prompts stop, the young animal opens its mouth.
    void fnForTouchBegan();
    void fnForTouchEnd() {}
    void fnForBgDelayPrompt();
    void fnForFoodPrompt();
    void fnForFingerPrompt();
    void remoevFinger();
    // The count step: the flying digit, then the board pulse, the star trail and the board digit.
    void fnForAddNumber(int k);
    void fnForResetEdgeParallelogramAction();
    void actionScale();

    // For tests and tools.
    int n() const { return n_; }
    int number() const { return _number; }
    const FeedLayerSetup& setup() const { return setup_; }
    const std::vector<std::shared_ptr<FoodItem>>& foods() const { return _foodVector; }
    std::shared_ptr<FeedYoungBase> youngAnimal() const { return _young; }
    std::shared_ptr<engine::Sprite> bg() const { return _bg; }
    std::shared_ptr<engine::Sprite> board() const { return _board; }
    std::shared_ptr<NumberSprite> numberSprite() const { return _numberSprite; }
    std::shared_ptr<engine::Sprite> finger() const { return _finger; }
    std::shared_ptr<engine::ParticleSystem> starTrail() const { return _ledgeParallelogram; }
    // The slot point of count k in this game's row (1-based), X_OFFSET added.
    engine::Vec2 slotPoint(int k) const;

protected:
    // The game's own young animal, food item and grown animal.
    virtual std::shared_ptr<FeedYoungBase> makeYoungAnimal(const AnimalArmatureBase::Params& params) = 0;
    virtual std::shared_ptr<FoodItem> makeFood(FoodItemParams params) = 0;
    // Makes the grown animal in place of the young one (and what comes with it).
    virtual void loadGrownAnimal() = 0;
    // The grown animal, while there is one.
    virtual std::shared_ptr<FeedGrownBase> grownAnimal() const = 0;
    virtual void sendGrowUpStatix() = 0;

    void loadFlowers();
    void loadSmoke(engine::Vec2 point);
    void loadFinger();
    // The hand-over to the goods game: both skeletons forgotten, caches emptied, no transition.
    void fnForHandOver();
    std::weak_ptr<FeedLayer> weakSelf();
    // Steps on the layer's own timeline.
    void later(double seconds, std::function<void()> fn);

    const FeedLayerSetup& setup_;
    const int n_;
    int _number = 0;
    std::vector<std::shared_ptr<FoodItem>> _foodVector;
    std::shared_ptr<engine::Sprite> _bg;
    std::shared_ptr<engine::Sprite> _board;
    std::shared_ptr<NumberSprite> _numberSprite;
    std::shared_ptr<FeedYoungBase> _young;
    std::shared_ptr<engine::Sprite> _finger;
    std::shared_ptr<engine::ParticleSystem> _ledgeParallelogram;
    engine::ActionHandle _ledgeParallelogramAction;

private:
    void initFile();
    void loadBg();
    void loadBoard();
    void loadNumber();
    void loadYoungAnimal();
    void loadFoods();
    void loadRenderOtherwise();
    void fnForEnterSound();
    void fnForSuccess(FoodItem& item);
    void fnForFail(FoodItem& item);
    void fnForIsEatEnd();
    void fnForGrowth();
    void loadEdgeParallelogram();
    double x(double designX) const;
};

}  // namespace number
