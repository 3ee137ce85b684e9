// The fish game's scene build: the sea with its background life, the angler mascot, the catch and
// count frames, the swimming fish, the thought bubble with the wanted kind and count, the hidden
// slot fishes, and the loaders of the bucket phase. The rules (MainLogic) fill in the fishing gear
// and the fish callbacks. A build that fails part-way switches the layer's touch off, so nothing
// inside the half-built sea takes a touch; the error goes to the trap once.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "framework/classes.h"
#include "packs/number/app/fish/node/FishOwner.h"

namespace number {
class NumberSprite;
}

namespace number::fish {

class FishBase;
class PulseSprite;
class ZuzuArmature;

class MainBase : public qx::LayerClass, public FishOwner {
public:
    static constexpr const char* kNumberPrefix = "common/number/goods";
    static constexpr const char* kBucketNumberPrefix = "common/number/frame";
    static constexpr const char* kBucketParticle = "fish/particle/bucketborn.plist";
    static constexpr const char* kFlowersParticle = "common/particle/flowers/flowers.plist";
    static constexpr double kBorderOffset = -40;

    explicit MainBase(const engine::Value& params = {});
    void onRender() override;

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double, double) override {}
    void onTouchEnded(double, double) override {}

    // The callback every fish gets: a tap on it ended.
    virtual void fnForBeginFishing(FishBase& fish) = 0;

    // A fish of that kind and type at a spawn point, swimming to the far side; not added.
    std::shared_ptr<FishBase> getFish(const std::string& name, const std::string& type);
    std::shared_ptr<engine::Node> loadMask();
    void loadBuckets();
    std::shared_ptr<PulseSprite> loadBucket(const std::string& img);
    void loadBucketNumber();
    void loadWaters();
    std::shared_ptr<engine::ParticleSystem> loadFramBornParticle(engine::Vec2 point);
    std::shared_ptr<engine::ParticleSystem> loadBucketBoom(int num);
    void loadFinger(engine::Vec2 point);
    void removeFinger();
    void loadFlowers();
    std::shared_ptr<engine::ParticleSystem> loadFlower(int id);
    std::shared_ptr<engine::ParticleSystem> loadParticle(engine::Vec2 pointStart, engine::Vec2 pointEnd,
                                                         double time = 0.5, double height = 100) override;

    // The y of the sea surface.
    static double seaHeight();
    // How far the seabed and the plants are lowered.
    static double subHeight();

    // For the rules and for tests.
    bool isBroken() const { return broken_; }
    const std::vector<std::shared_ptr<engine::Node>>& fishingGear() const { return _fishingGear; }
    const std::vector<std::shared_ptr<PulseSprite>>& clearframeFishs() const { return _clearframeFishs; }
    std::shared_ptr<ZuzuArmature> zuzu() const { return _zuzu; }
    std::shared_ptr<PulseSprite> frameSmall() const { return _frameSmall; }
    std::shared_ptr<number::NumberSprite> numberSprite() const { return _numberSprite; }
    std::shared_ptr<number::NumberSprite> bucketNumber() const { return _bucketNumber; }
    std::shared_ptr<engine::Sprite> finger() const { return _finger; }
    std::shared_ptr<engine::Node> mask() const { return mask_; }

protected:
    virtual void loadFishingGear() = 0;
    // The slot point k (1-based) on the layer.
    engine::Vec2 slotPoint(int k) const;
    void fnForInit();

    std::vector<std::shared_ptr<engine::Node>> _fishingGear;
    std::vector<std::shared_ptr<PulseSprite>> _clearframeFishs;
    std::shared_ptr<engine::Sprite> _backup;
    std::shared_ptr<ZuzuArmature> _zuzu;
    std::shared_ptr<PulseSprite> _frameSmall;
    std::shared_ptr<number::NumberSprite> _numberSprite;
    std::shared_ptr<PulseSprite> _bucketb, _bucketf;
    std::shared_ptr<number::NumberSprite> _bucketNumber;
    std::shared_ptr<engine::Sprite> _finger;
    std::shared_ptr<engine::Node> mask_;
    std::string kind_;  // the round's wanted kind
    int count_ = 6;     // the round's wanted count

private:
    void build();
    void loadBackUp();
    void loadBg();
    void loadBgFishs();
    std::shared_ptr<engine::Node> getBgFish(engine::Vec2 posStart, engine::Vec2 posEnd, double speed);
    void cycleLoadBubble();
    void loadBubble(const std::string& path, engine::Vec2 pos, double time);
    void loadCoud();
    void loadSeabed();
    void loadPlants();
    void loadZuzu();
    void loadWave();
    void loadLight();
    void getLight(double delayTime, int flag, engine::Vec2 pos);
    void loadFrameBig();
    void loadFrameSmall();
    void loadFishs();
    void loadFishObj();
    void loadFishOther();
    void addFirstFish(const std::string& kind, const std::string& type, double x);
    void loadNumber();
    void loadAssociationFish();
    void loadClearframeFishs();

    bool broken_ = false;
};

}  // namespace number::fish
