// The garden's scenery and building operations: clouds, N mounds, the three choice bags, the
// counting panel, and the sowing, sprouting, tools, basket and effects that the rules call.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/particles.h"
#include "engine/sprite.h"
#include "framework/classes.h"
#include "packs/number/app/plant/node/GardenOwner.h"

namespace number {
class PanelNode;
}

namespace number::plant {

class PlantBase;
class SeedBag;
class ToolBase;

// One mound's place in a layout; the z is also handed on to the plant that grows there.
struct Placed {
    engine::Vec2 point;  // x without X_OFFSET
    int z;
};

class MainBase : public qx::LayerClass, public SeedBagOwner, public ToolOwner, public PlantOwner {
public:
    static constexpr const char* kBgImage = "plant/bg.png";
    static constexpr const char* kCloudImage = "fish/cloud.png";
    static constexpr const char* kMoundImage = "plant/mound.png";
    static constexpr const char* kBasketBack = "plant/basketback.png";
    static constexpr const char* kBasketFront = "plant/basketfront.png";
    static constexpr const char* kPanelPrefix = "common/number/goods";
    static constexpr const char* kPanelImage = "common/panel/panel.png";
    static constexpr const char* kLineImage = "common/panel/line.png";
    static constexpr const char* kTimerImage = "node.png";
    static constexpr const char* kFruitTrail = "fish/particle/fishjump.plist";
    static constexpr const char* kFlowers = "common/particle/flowers/flowers.plist";
    static constexpr const char* kBoom = "common/particle/boom.plist";
    static constexpr const char* kCountBurst = "fish/particle/bucketborn.plist";

    // The layouts for N = 1 to 5 (1-based i).
    static const std::vector<Placed>& moundLayout(int n);
    // Gives x values only, without X_OFFSET; the tools share one height.
    static const std::vector<double>& toolLayout(int n);
    // Raises an error for a kind without a choice bag, so it doubles as the check on new kinds.
    static engine::Vec2 seedBagPoint(const std::string& kind);

    explicit MainBase(const engine::Value& params = {});
    void onRender() override;

    void initFile(const std::string& key);
    void fnForInit(const std::string& id);
    void loadSeedBags(const std::string& id);
    void fnForSeedStatix(const std::string& key);
    void loadSeed(const std::string& id, engine::Vec2 point) override;
    void loadPlants(const std::string& id, int i);
    // Builds a plant without adding it to the layer or to a list; loadPlants does both.
    std::shared_ptr<PlantBase> getPlant(const std::string& id);
    void loadTools();
    void loadPaneNode();
    void loadBasket();
    std::shared_ptr<engine::ParticleSystem> loadFruitParticle(engine::Vec2 beginPoint, engine::Vec2 endPoint);
    void loadFlowers();
    std::shared_ptr<engine::ParticleSystem> loadFlower(int id);
    std::shared_ptr<engine::ParticleSystem> loadParticleBoom(int num, engine::Vec2 point);
    std::shared_ptr<engine::ParticleSystem> loadParticleTranslate(int num, engine::Vec2 point);

    const std::vector<std::shared_ptr<SeedBag>>& seedBagVector() const override { return _seedBagVector; }

    // For the rules, tests and tools.
    int count() const { return number_; }
    const std::string& toolName() const { return _toolName; }
    const std::string& plantKind() const { return _plant; }
    int number() const { return _number; }
    bool isBroken() const { return broken_; }
    const std::vector<std::shared_ptr<engine::Sprite>>& mounds() const { return _moundVector; }
    const std::vector<std::shared_ptr<PlantBase>>& plantVector() const { return _plantVector; }
    const std::vector<std::shared_ptr<PlantBase>>& plantGrowVector() const { return _plantGrowVector; }
    const std::vector<std::shared_ptr<ToolBase>>& toolVector() const { return _toolVector; }
    std::shared_ptr<PanelNode> paneNode() const { return _paneNode; }
    std::shared_ptr<engine::Sprite> backUp() const { return _backUp; }

protected:
    void loadBackUp();
    void loadBg();
    void loadCoud();
    void loadMounds();
    void loadThreeSeedBags();
    void loadRenderOtherwise();
    // A build that stopped part-way: nothing inside the layer takes a touch from now on.
    void fnForBrokenBuild();
    // Returns null when the effect could not be made, so each caller has to test the result before
    // using it.
    std::shared_ptr<engine::ParticleSystem> addParticle(const std::string& file, engine::Vec2 point, int z);
    double xOffset() const;

    // Ordered from left to right. Its size sets how many bags and plants are sown, and mound i is
    // found at index i - 1.
    std::vector<std::shared_ptr<engine::Sprite>> _moundVector;
    // Holds the choice bags until one is chosen, and is emptied then. Planting bags are not
    // entered here.
    std::vector<std::shared_ptr<SeedBag>> _seedBagVector;
    // Plants waiting for a tool, in the order they sprouted. When it runs empty after the sowing,
    // the growing phase is over.
    std::vector<std::shared_ptr<PlantBase>> _plantVector;
    // Plants that have been given a tool. A plant moves here from _plantVector, so it is in one of
    // the two lists at a time.
    std::vector<std::shared_ptr<PlantBase>> _plantGrowVector;
    // Keeps a reference to each tool, including those that have already been used and removed from
    // the scene.
    std::vector<std::shared_ptr<ToolBase>> _toolVector;
    // The running count, not N: it counts tools used, goes back to 0, then counts fruits picked.
    int _number = 0;
    // The chosen kind, which also goes into the record for the goods game; the default stands
    // until a bag is chosen.
    std::string _plant = "corn";
    std::string _toolName;
    // Carries the actions that must be cancelled together: bag shaking, the opening prompt and the
    // fruit pulse. The main timelines run on the layer itself, so stopping this node leaves them
    // going.
    std::shared_ptr<engine::Sprite> _backUp;
    // Can be null in a layer whose build broke off early.
    std::shared_ptr<PanelNode> _paneNode;
    // Fixed at construction and reported by count(). Despite the similar name it is separate from
    // _number, which runs up to it.
    int number_ = 1;  // N
    // Once set it stays set, and MainLogic then starts neither the shaking nor the prompt.
    bool broken_ = false;
};

}  // namespace number::plant
