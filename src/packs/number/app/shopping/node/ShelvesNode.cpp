/*
 * Fills one shelf on rendering and links its goods to the flow. Each good gets callbacks that go
 * through the shelf, which forwards them to the functions given in its parameters. The slots are
 * shared out in order, wanted goods first and decoys after them. The number picture is created
 * here but stays hidden until someone else shows it.
 */
#include "packs/number/app/shopping/node/ShelvesNode.h"

#include "framework/table.h"
#include "host/app.h"
#include "packs/number/app/common/const/LConst.h"
#include "packs/number/app/common/node/CountEffects.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/goods/config/GoodsKinds.h"
#include "packs/number/app/shopping/node/ShoppingGoodBase.h"
#include "packs/number/app/shopping/node/ShoppingOtherGood.h"

namespace number::shopping {

ShelvesNode::ShelvesNode(ShelvesNodeParams params) : params_(std::move(params)) {
    auto& g = host::app().globals;
    setContentSize({g.V_w, g.V_h});
    setAnchor({0, 0});
}

void ShelvesNode::onRender() {
    qx::NodeClass::onRender();
    loadShelve();
    loadPanel();
    loadGoods(params_.goodPoints);
    loadNumberSprites(params_.numberPoint);
    bindTouch();
}

void ShelvesNode::loadShelve() {
    auto shelf = engine::Sprite::create(params_.shelvesImg);
    shelf->setName("shoppingShelf");
    addChild(shelf, 0);
    cp(*shelf, params_.shelvesPoint);
}

void ShelvesNode::loadPanel() {
    _panel = engine::Sprite::create(params_.panelImg);
    _panel->setName("shoppingPanel");
    addChild(_panel, 0);
    cp(*_panel, params_.panelPoint);
    _panel->setScale(params_.panelScale);
}

// Passes the panel's resting scale along, as the pulse has to work around that and not around 1.
// Before rendering there is no panel and nothing happens.
void ShelvesNode::actionScale() {
    if (_panel) CountEffects::actionScale(*_panel, params_.panelScale);
}

// Milk sits 15 higher than other kinds on the same slot, so a slot at y 200 puts it at 215.
engine::Vec2 ShelvesNode::slotPoint(engine::Vec2 point, const std::string& kind) const {
    return {point.x, point.y + (kind == "milk" ? kMilkLift : 0)};
}

void ShelvesNode::loadGoods(const std::vector<engine::Vec2>& points) {
    // The goods belong to the shelf and hold these callbacks, so a strong pointer here would form
    // a cycle and keep the shelf alive for ever. The shelf must already be owned by a shared
    // pointer at this point, which rules out calling this from the constructor.
    std::weak_ptr<ShelvesNode> self = std::static_pointer_cast<ShelvesNode>(shared_from_this());
    int slots = int(points.size());
    // The wanted count is capped by the slots. With 7 slots and a number of 3, slots 0 to 2 take
    // wanted goods and 3 to 6 decoys; with a number of 9, all 7 are wanted goods.
    int wanted = std::min(params_.number, slots);
    for (int i = 0; i < wanted; ++i) {
        ShoppingGoodBaseParams p;
        p.img = goods::getGoodImgPath(params_.id);
        p.id = params_.id;
        p.fnForTouchBegan = [self] {
            if (auto s = self.lock()) s->fnForTouchBegan();
        };
        p.fnForTouchEnd = [self] {
            if (auto s = self.lock()) s->fnForTouchEnd();
        };
        p.fnForGoodDetectCollision = [self](ShoppingGoodBase& good, bool isMove) {
            auto s = self.lock();
            // With the shelf gone the answer is no hit, so the good is not marked as used.
            return s ? s->fnForGoodDetectCollision(good, isMove) : false;
        };
        p.fnForClickGoods = [self](ShoppingGoodBase& good) {
            if (auto s = self.lock()) s->fnForClickGoods(good);
        };
        auto good = std::make_shared<ShoppingGoodBase>(std::move(p));
        good->setName("shoppingGood");
        addChild(good, kGoodZ);
        cp(*good, slotPoint(points[size_t(i)], params_.id));
        // The home point is read back after placing, so it includes the screen placement and the
        // milk lift.
        good->setPointStart(good->position());
        goods_.push_back(good);
    }
    // No decoys when the wanted goods fill the shelf or no other kinds are given; this also keeps
    // the random pick away from an empty list.
    if (wanted >= slots || params_.otherVecor.empty()) return;
    // Drawn once before the loop, which is why all decoys of a shelf share one kind.
    std::string other = qx::T::random(params_.otherVecor);
    for (int i = wanted; i < slots; ++i) {
        ShoppingOtherGoodParams p;
        p.img = goods::getGoodImgPath(other);
        p.id = other;
        p.fnForError = [self](ShoppingOtherGood& good) {
            if (auto s = self.lock()) s->fnForError(good);
        };
        auto decoy = std::make_shared<ShoppingOtherGood>(std::move(p));
        decoy->setName("shoppingDecoy");
        addChild(decoy, kGoodZ);
        cp(*decoy, slotPoint(points[size_t(i)], other));
        decoy->setPointStart(decoy->position());
        others_.push_back(decoy);
    }
}

// Layer 1 puts the number above the shelf and panel on 0 and below the goods on 100.
void ShelvesNode::loadNumberSprites(engine::Vec2 point) {
    _numberSprite = std::make_shared<NumberSprite>(NumberSprite::Params{kNumberPrefix, 1});
    _numberSprite->setName("shoppingNumber");
    addChild(_numberSprite, 1);
    cp(*_numberSprite, point);
    _numberSprite->setVisible(false);
    _numberSprite->setScale(kNumberScale);
}

// Each relay tests its function first, because calling an empty std::function throws.
void ShelvesNode::fnForTouchBegan() {
    if (params_.fnForTouchBegan) params_.fnForTouchBegan();
}
void ShelvesNode::fnForTouchEnd() {
    if (params_.fnForTouchEnd) params_.fnForTouchEnd();
}
void ShelvesNode::fnForClickGoods(ShoppingGoodBase& good) {
    if (params_.fnForClickGoods) params_.fnForClickGoods(good);
}
// Without a handler the answer is false, so the good counts as not having reached its target.
bool ShelvesNode::fnForGoodDetectCollision(ShoppingGoodBase& good, bool isMove) {
    return params_.fnForGoodDetectCollision ? params_.fnForGoodDetectCollision(good, isMove) : false;
}
void ShelvesNode::fnForError(ShoppingOtherGood& good) {
    if (params_.fnForError) params_.fnForError(good);
}
void ShelvesNode::fnForTouchOtherBegan() {
    if (params_.fnForTouchOtherBegan) params_.fnForTouchOtherBegan();
}
void ShelvesNode::fnForTouchOtherEnd() {
    if (params_.fnForTouchOtherEnd) params_.fnForTouchOtherEnd();
}

}  // namespace number::shopping
