// The pile of goods in the cart: up to five pictures laid out per kind, the count still in the
// cart, and the touch that pulls a new item out and hands the finger over to it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/sprite.h"
#include "framework/classes.h"

namespace number::goods {

class GoodBase;

struct GoodStateParams {
    int value = 1;              // goods still in the cart
    std::string id = "corn";    // the goods kind
};

class GoodState : public qx::SpriteClass {
public:
    explicit GoodState(GoodStateParams params);
    void onRender() override;

    int value() const { return value_; }
    const std::string& id() const { return id_; }
    void fnForValueDec();
    void fnForValueInc();
    void fnForChangeValue() { fnChangeImg(value_); }
    // Shows pictures 1 to getKind(n), hides the rest.
    void fnChangeImg(int n);
    static int getKind(int n) { return n >= 5 ? 5 : (n < 0 ? 0 : n); }
    const std::vector<std::shared_ptr<engine::Sprite>>& goods() const { return goods_; }
    int visibleCount() const;
    // The item the current touch drives, while it exists.
    std::shared_ptr<GoodBase> currentGood() const;

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

private:
    void loadGoods();

    int value_;
    std::string id_;
    std::vector<std::shared_ptr<engine::Sprite>> goods_;
    std::weak_ptr<GoodBase> good_;
};

}  // namespace number::goods
