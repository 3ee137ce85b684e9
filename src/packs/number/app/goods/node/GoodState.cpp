/*
 * Shows the pile and turns a touch on it into a new item that follows the same finger.
 * onTouchBegan asks the parent layer for the item, lowers the count, redraws the pile and passes
 * the touch on; later moves and the end are forwarded to that item. The pile holds the item only
 * weakly, so one removed in mid-touch simply stops receiving events.
 */
#include "packs/number/app/goods/node/GoodState.h"

#include "packs/number/app/goods/config/GoodStateConfig.h"
#include "packs/number/app/goods/config/GoodsKinds.h"
#include "packs/number/app/goods/node/GoodBase.h"
#include "packs/number/app/goods/node/GoodsOwner.h"

namespace number::goods {

GoodState::GoodState(GoodStateParams params) : value_(params.value < 0 ? 0 : params.value), id_(std::move(params.id)) {
    setName("goodState");
    setContentSize({GoodStateConfig::kWidth, GoodStateConfig::kHeight});
}

void GoodState::onRender() {
    qx::SpriteClass::onRender();
    loadGoods();
    fnChangeImg(value_);
    bindTouch();
}

void GoodState::loadGoods() {
    // A second render keeps the pictures already made instead of stacking five more on top.
    if (!goods_.empty()) return;
    const auto& layout = GoodStateConfig::get(id_);
    for (int i = 0; i < GoodStateConfig::kPictures; ++i) {
        auto picture = engine::Sprite::create(getGoodImgPath(id_));
        picture->setName("pilePicture");
        picture->setPosition(layout.point[size_t(i)]);
        picture->setRotation(layout.rotate[size_t(i)]);
        addChild(picture);
        goods_.push_back(picture);
    }
}

void GoodState::fnForValueDec() {
    if (value_ > 0) --value_;
}

void GoodState::fnForValueInc() { ++value_; }

void GoodState::fnChangeImg(int n) {
    // With 3 goods left, pictures 0 to 2 show; with 8, getKind caps the number at 5 and all of
    // them show.
    int shown = getKind(n);
    for (size_t i = 0; i < goods_.size(); ++i) goods_[i]->setVisible(int(i) < shown);
}

int GoodState::visibleCount() const {
    int n = 0;
    for (auto& g : goods_) n += g->isVisible() ? 1 : 0;
    return n;
}

std::shared_ptr<GoodBase> GoodState::currentGood() const {
    auto good = good_.lock();
    if (good && !good->parent()) return nullptr;  // already removed
    return good;
}

engine::TouchClaim GoodState::onTouchBegan(double x, double y) {
    good_.reset();
    if (value_ <= 0) return engine::TouchClaim::Decline;
    auto* owner = dynamic_cast<GoodsOwner*>(parent());
    if (!owner) return engine::TouchClaim::Decline;
    auto good = owner->loadGood();
    if (!good) return engine::TouchClaim::Decline;  // no free slot is left for another item
    // Counted down only once an item exists, so a declined touch leaves the count unchanged.
    fnForValueDec();
    fnForChangeValue();
    good->setPosition(good->parent() ? good->parent()->toNode({x, y}) : engine::Vec2{x, y});
    // The pile's own position becomes the return point, so the item slides home to the pile or
    // jumps from it, not from where the finger went down.
    good->setPointStart(position());
    good_ = good;
    good->onTouchBegan(x, y);
    return engine::TouchClaim::Swallow;
}

void GoodState::onTouchMoved(double x, double y) {
    if (auto good = currentGood()) good->onTouchMoved(x, y);
}

void GoodState::onTouchEnded(double x, double y) {
    auto good = currentGood();
    // Let go before forwarding, as the end of the touch may place or remove the item.
    good_.reset();
    if (good) good->onTouchEnded(x, y);
}

}  // namespace number::goods
