// The cow game: feed n bundles of hay to the calf, which grows into a dairy cow; tap the cow n
// times to fill n milk pails; then the goods game with {cow, milk, n}.
#pragma once
#include <memory>

#include "packs/number/app/common/layer/FeedLayer.h"
#include "packs/number/app/cow/node/DairyCowOwner.h"

namespace number::cow {

class BigCowArmature;

class Main : public FeedLayer, public DairyCowOwner {
public:
    static constexpr const char* kModule = "app.cow.layer.MainLayer";
    static constexpr const char* kEmptyPail = "cow/milk1.png";
    static constexpr const char* kFullPail = "cow/milk2.png";
    static constexpr const char* kPailBurst = "fish/particle/bucketborn.plist";
    static const FeedLayerSetup& layerSetup();

    explicit Main(const engine::Value& params = {});

    // DairyCowOwner
    void fnForStopPrompt() override { FeedLayer::fnForStopPrompt(); }
    void fnForHideMilk() override;
    void fnForMilk() override;

    std::shared_ptr<BigCowArmature> dairyCow() const { return _cow; }
    // The pail waiting beside the cow, if any.
    std::shared_ptr<engine::Sprite> milk() const { return _milk; }
    bool isEnded() const { return ended_; }

protected:
    std::shared_ptr<FeedYoungBase> makeYoungAnimal(const AnimalArmatureBase::Params& params) override;
    std::shared_ptr<FoodItem> makeFood(FoodItemParams params) override;
    void loadGrownAnimal() override;
    std::shared_ptr<FeedGrownBase> grownAnimal() const override;
    void sendGrowUpStatix() override;

private:
    // A new empty pail slides in beside the cow.
    void loadMilk();
    void loadParticleMilk(engine::Vec2 point);
    void fnForIsEnd();

    std::shared_ptr<BigCowArmature> _cow;
    std::shared_ptr<engine::Sprite> _milk;
    bool ended_ = false;
};

}  // namespace number::cow
