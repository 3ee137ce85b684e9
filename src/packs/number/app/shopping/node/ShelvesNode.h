// One round's shelf, one screen wide: the shelf picture, the count panel and its hidden number,
// the wanted goods on the first slots and decoys of one kind on the rest. It passes every event
// of its goods on to the flow and swallows touches that reach it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "framework/classes.h"

namespace number {
class NumberSprite;
}

namespace number::shopping {

class ShoppingGoodBase;
class ShoppingOtherGood;

struct ShelvesNodeParams {
    std::string id = "corn";
    std::string bg;  // accepted, not drawn (the flow draws the backgrounds)
    std::string shelvesImg = "node.png";
    engine::Vec2 shelvesPoint;
    std::string panelImg = "node.png";
    engine::Vec2 panelPoint;
    double panelScale = 1;
    std::vector<engine::Vec2> goodPoints;
    int number = 1;
    std::vector<std::string> otherVecor;
    engine::Vec2 numberPoint;
    std::function<void()> fnForTouchBegan, fnForTouchEnd;
    std::function<void(ShoppingGoodBase&)> fnForClickGoods;
    std::function<bool(ShoppingGoodBase&, bool isMove)> fnForGoodDetectCollision;
    std::function<void(ShoppingOtherGood&)> fnForError;
    std::function<void()> fnForTouchOtherBegan, fnForTouchOtherEnd;
};

class ShelvesNode : public qx::NodeClass {
public:
    static constexpr const char* kNumberPrefix = "common/number/goods";
    static constexpr double kNumberScale = 0.95;
    static constexpr int kGoodZ = 100;
    static constexpr double kMilkLift = 15;

    explicit ShelvesNode(ShelvesNodeParams params);
    void onRender() override;

    std::shared_ptr<engine::Sprite> getPanel() const { return _panel; }
    std::shared_ptr<NumberSprite> getNumberSprite() const { return _numberSprite; }
    // The panel's pulse when a count lands on it.
    void actionScale();

    // The relays of the goods' events.
    void fnForTouchBegan();
    void fnForTouchEnd();
    void fnForClickGoods(ShoppingGoodBase& good);
    bool fnForGoodDetectCollision(ShoppingGoodBase& good, bool isMove);
    void fnForError(ShoppingOtherGood& good);
    void fnForTouchOtherBegan();
    void fnForTouchOtherEnd();

    engine::TouchClaim onTouchBegan(double, double) override { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }

    const std::string& id() const { return params_.id; }
    const std::vector<std::shared_ptr<ShoppingGoodBase>>& goods() const { return goods_; }
    const std::vector<std::shared_ptr<ShoppingOtherGood>>& others() const { return others_; }

private:
    void loadShelve();
    void loadPanel();
    void loadGoods(const std::vector<engine::Vec2>& points);
    void loadNumberSprites(engine::Vec2 point);
    engine::Vec2 slotPoint(engine::Vec2 point, const std::string& kind) const;

    ShelvesNodeParams params_;
    std::shared_ptr<engine::Sprite> _panel;
    std::shared_ptr<NumberSprite> _numberSprite;
    std::vector<std::shared_ptr<ShoppingGoodBase>> goods_;
    std::vector<std::shared_ptr<ShoppingOtherGood>> others_;
};

}  // namespace number::shopping
