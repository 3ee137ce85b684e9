// The shelf-stocking game that follows every farm game: a shelf with one outlined slot per good,
// the mascot pushing in the cart with the pile, the child putting every good into a slot by
// dragging or tapping, the count on the panel, then the cart leaves and the scene's button layer
// takes over (goodsFinish). The record comes from GoodsDataMange.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "framework/classes.h"
#include "packs/number/app/goods/node/GoodsOwner.h"

namespace number {
class NumberSprite;
}

namespace number::goods {

class GoodBase;
class GoodState;
class GoustBase;
class ZuzuArmature;

class Main : public qx::LayerClass, public GoodsOwner {
public:
    static constexpr const char* kModule = "app.goods.layer.MainLayer";
    static constexpr const char* kNumberPrefix = "common/number/goods";
    static constexpr double kCartSpeed = 15.0 / 60.0;
    static constexpr double kArriveSeconds = 2;
    static constexpr double kLeaveSeconds = 3;
    static constexpr double kTouchDelay = 1;
    static constexpr double kDropDistance = 50;
    static constexpr double kPlaceSeconds = 0.15;

    explicit Main(const engine::Value& params = {});
    void onRender() override;

    // GoodsOwner
    std::shared_ptr<GoodBase> loadGood() override;
    void fnForClickGoods(GoodBase& good) override;

    // The item callbacks.
    void fnForTouchBegan();
    void fnForTouchEnd();
    bool fnForGoodDetectCollision(GoodBase& good, bool isMove);

    void fnForSuccess(const std::shared_ptr<GoustBase>& slot, GoodBase& good);
    void fnForFail(GoodBase& good);
    void fnForAddNumber(int count, engine::Vec2 point);
    void fnForIsEnd();
    void fnForSendStatix(const std::string& game);
    void fnForExcitation();
    // Stops the panel's actions and pulses it once about its resting scale.
    void actionScale();

    std::shared_ptr<engine::ParticleSystem> loadJumpParticle(engine::Vec2 start, engine::Vec2 end,
                                                             double seconds = 0.5, double height = 100);
    std::shared_ptr<engine::ParticleSystem> loadFramBornParticle(engine::Vec2 point);
    std::shared_ptr<engine::ParticleSystem> loadParticleBoom(int count, engine::Vec2 point);

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double, double) override {}
    void onTouchEnded(double, double) override {}

    // For tests and tools.
    const std::vector<std::shared_ptr<GoustBase>>& goustVector() const { return _goustVector; }
    const std::vector<std::shared_ptr<GoustBase>>& slots() const { return allSlots_; }
    int number() const { return _number; }
    int heldItems() const { return held_; }
    bool isEnded() const { return ended_; }
    std::shared_ptr<ZuzuArmature> zuzu() const { return _zuzu; }
    std::shared_ptr<GoodState> goodState() const { return _goodState; }
    std::shared_ptr<engine::Sprite> panel() const { return _panel; }
    std::shared_ptr<number::NumberSprite> numberSprite() const { return _numberSprite; }

private:
    void initFile();
    void loadBg();
    void loadShelves();
    void loadPanel();
    void loadZuzu();
    void loadGhosts();
    void loadGoodState();
    void loadNumberSprite();
    void loadRenderOtherwise();
    std::weak_ptr<Main> weakSelf();

    std::vector<std::shared_ptr<GoustBase>> _goustVector;  // free slots, layout order
    std::vector<std::shared_ptr<GoustBase>> allSlots_;
    int _number = 0;
    int held_ = 0;  // items out of the pile that are bound for no slot yet
    bool ended_ = false;
    double panelScale_ = 1;
    std::shared_ptr<ZuzuArmature> _zuzu;
    std::shared_ptr<GoodState> _goodState;
    std::shared_ptr<engine::Sprite> _panel;
    std::shared_ptr<number::NumberSprite> _numberSprite;
};

}  // namespace number::goods
