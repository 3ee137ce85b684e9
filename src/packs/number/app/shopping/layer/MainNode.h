// The shopping game's main node: three shelves side by side, one per round, the shopper with its
// cart and the thought bubble. Each round the child moves the wanted number of goods into the
// cart (by drag or tap) while decoys are refused; then the shopper thanks, is happy, flowers and
// a cheer follow, and the shelves scroll on. After round 3 the button layer's encouragement ends
// the game. The node's touch is the gate: while it is off no shelf, good or decoy can be moved.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "framework/bag.h"
#include "framework/classes.h"
#include "packs/number/app/shopping/const/ShoppingDataMange.h"
#include "packs/number/app/shopping/node/ShopperOwner.h"

namespace number {
class NumberSprite;
}

namespace number::shopping {

class AnimalArmature;
class AssociationNode;
class ShelvesNode;
class ShoppingGoodBase;
class ShoppingOtherGood;

struct ShoppingRound : ShoppingDate {
    std::shared_ptr<engine::Sprite> bg;
    std::shared_ptr<ShelvesNode> node;
};

class Shopping : public qx::NodeClass, public ShopperOwner {
public:
    static constexpr const char* kModule = "app.shopping.layer.MainNode";
    static constexpr const char* tag = "Shopping";
    static constexpr const char* kBgImage = "shopping/bg.png";
    static constexpr const char* kPanelImage = "goods/bg/panel.png";
    static constexpr const char* kNumberPrefix = "common/number/goods";
    static constexpr const char* kFlowersPlist = "common/particle/flowers/flowers.plist";
    static constexpr const char* kCheerSound = "00801009";
    static constexpr int kRounds = 3;
    static constexpr double kCartRadius = 90;
    static constexpr double kWalkSeconds = 1.5;
    static constexpr double kScrollSeconds = 3;

    explicit Shopping(const engine::Value& params = {});
    void onRender() override;

    // The shelves' callbacks.
    void fnForTouchBegan();
    void fnForTouchEnd() {}
    void fnForClickGoods(ShoppingGoodBase& good);
    bool fnForGoodDetectCollision(ShoppingGoodBase& good, bool isMove);
    void fnForTouchOtherBegan() {}
    void fnForTouchOtherEnd() {}
    void fnForError(ShoppingOtherGood& good);
    // ShopperOwner: the happy movement has ended.
    void fnForIsEnd() override;

    void fnForNext(int k);
    void fnForSuccess(ShoppingGoodBase& good, engine::Vec2 point);
    void fnForOnePlaceIsEnd();
    void fnForChangeShelve(double time, double length);
    void fnForEnd();
    void playEnterSound();
    void playAgainSound();
    void fnForStopEffectSound();
    engine::Vec2 getRandomPoint(const std::string& kind);

    engine::TouchClaim onTouchBegan(double, double) override { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }

    // The voice ids of a round.
    static std::string getHelpSoundTag(const std::string& animalKey);
    static std::string getHelpAgainSoundTag(const std::string& animalKey);
    static std::string fnForSoundNumberGood(const std::string& kind, int number);
    static std::string getGoodsSoundTag(const std::string& kind, const std::string& lang);
    // The three cart test points and cart slot k (1 to 7) for a kind, for the current screen.
    static std::vector<engine::Vec2> cartTestPoints();
    static engine::Vec2 cartSlot(int k, const std::string& kind);

    // For tests and tools.
    const std::vector<ShoppingRound>& rounds() const { return _shoppingDate; }
    int number() const { return _number; }
    int round() const { return _tag; }
    const std::string& animalKey() const { return _animalKey; }
    std::shared_ptr<AnimalArmature> animal() const { return _animal; }
    std::shared_ptr<AssociationNode> associationNode() const { return _associationNode; }
    std::shared_ptr<engine::Sprite> backup() const { return _backup; }
    std::shared_ptr<ShelvesNode> shelf() const;
    int cartCount() const { return cartCount_; }

private:
    std::vector<ShoppingRound> fnForInit();
    void initFile();
    void loadBackUp();
    void loadBgs();
    void loadShelvesNode();
    void loadAnimal();
    void loadRenderOtherwise();
    void fnForEnterSound();
    void removeAssociationNode();
    void loadAssociationNode(int count, const std::string& kind);
    void showAssociationNode();
    void fnForAddGood(ShoppingGoodBase& good);
    void fnForFail(ShoppingGoodBase& good);
    void fnForAddNumber(int n, engine::Vec2 point);
    void fnForRoundWon();
    void loadFlowers();
    void loadFlower(int i);
    void fnForSendStatix(int tag);
    void fnForExcitation();
    void playSequence(const std::string& first);
    void gate(bool on);
    std::weak_ptr<Shopping> weakSelf();

    std::vector<ShoppingRound> _shoppingDate;
    int _number = 0;
    int _tag = 1;
    std::string _animalKey;
    std::shared_ptr<AnimalArmature> _animal;
    qx::Bag<int> _randomPoint{{1, 2, 3, 4, 5, 6, 7}};
    std::shared_ptr<engine::Sprite> _backup;
    std::optional<int> _numberSoundTag;
    std::shared_ptr<AssociationNode> _associationNode;
    std::shared_ptr<NumberSprite> _numberSprite;
    std::shared_ptr<ShelvesNode> shelf_;
    std::string _goodId;
    int cartCount_ = 0;
    bool encouraged_ = false;
};

}  // namespace number::shopping
