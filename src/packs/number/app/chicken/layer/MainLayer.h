// The chicken game: feed n worms to the chick, which grows into a hen; tap the hen n times for n
// eggs; then the goods game with {chicken, egg, n}.
#pragma once
#include <memory>

#include "packs/number/app/chicken/node/HenOwner.h"
#include "packs/number/app/common/layer/FeedLayer.h"

namespace number::chicken {

class BigChickenArmature;

class Main : public FeedLayer, public HenOwner {
public:
    static constexpr const char* kModule = "app.chicken.layer.MainLayer";
    static constexpr const char* kEgg = "chicken/egg.png";
    static const FeedLayerSetup& layerSetup();

    explicit Main(const engine::Value& params = {});

    // HenOwner
    void fnForStopPrompt() override { FeedLayer::fnForStopPrompt(); }
    void fnForBeginEgg() override;
    void fnForEgg() override;

    // The hen, once grown.
    std::shared_ptr<BigChickenArmature> hen() const { return _hen; }
    int eggTaps() const { return eggTaps_; }
    bool isEnded() const { return ended_; }

protected:
    std::shared_ptr<FeedYoungBase> makeYoungAnimal(const AnimalArmatureBase::Params& params) override;
    std::shared_ptr<FoodItem> makeFood(FoodItemParams params) override;
    void loadGrownAnimal() override;
    std::shared_ptr<FeedGrownBase> grownAnimal() const override;
    void sendGrowUpStatix() override;

private:
    void loadEgg(int slot);
    void fnForIsEnd(int slot);

    std::shared_ptr<BigChickenArmature> _hen;
    int eggTaps_ = 0;  // released taps on the hen: the k-th tap's egg goes to slot k
    bool ended_ = false;
};

}  // namespace number::chicken
