/*
 * Runs the round in which goods from a cart are put on shelf slots until the recorded number is
 * reached. onRender builds the scene from the stored goods record, and the cart and its pile roll
 * in together. An item from loadGood reaches a slot by being dragged near it or by a click that
 * makes it jump there. Both ways take the slot out of _goustVector, lower held_ and go through
 * fnForSuccess and then fnForIsEnd. The last placement sends the statistics, drives the mascot
 * away and reports the finish to the button layer.
 */
#include "packs/number/app/goods/layer/MainLayer.h"

#include "engine/context.h"
#include "engine/error.h"
#include "engine/log.h"
#include "framework/action_lists.h"
#include "framework/screen_size.h"
#include "host/app.h"
#include "packs/number/app/common/DragonBone/DragonBone.h"
#include "packs/number/app/common/const/LConst.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/node/CountEffects.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/goods/config/GoodsArmatureConfig.h"
#include "packs/number/app/goods/config/GoodsKinds.h"
#include "packs/number/app/goods/config/ZoderConfig.h"
#include "packs/number/app/goods/config/ZuzuMovekeys.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "packs/number/app/goods/node/GoodBase.h"
#include "packs/number/app/goods/node/GoodState.h"
#include "packs/number/app/goods/node/GoustBase.h"
#include "packs/number/app/goods/node/ZuzuArmature.h"
#include "packs/number/com/LStatix.h"
#include "packs/number/com/sound.h"

namespace number::goods {

namespace {

constexpr const char* kBgImage = "goods/bg/bg.png";
constexpr const char* kPanelImage = "goods/bg/panel.png";
constexpr const char* kFishShelf = "shopping/fish.png";
constexpr const char* kOtherShelf = "shopping/other.png";
constexpr const char* kMusic = "00802005";
constexpr const char* kCartSound = "00802001";
constexpr const char* kFlightSound = "00801004";
constexpr const char* kPlacedSound = "00802004";

double xOffset() { return host::app().globals.X_OFFSET; }

bool afterFish() { return GoodsDataMange::requireGoodsData().sceneName == "fish"; }

}  // namespace

Main::Main(const engine::Value& params) : qx::LayerClass(params) {
    setName("goodsMain");
    // The skeleton file is added at construction, ahead of loadZuzu, which builds the mascot from
    // it during rendering.
    initFile();
}

// Needs the layer to be owned by a shared_ptr already, so it cannot be called from the
// constructor.
std::weak_ptr<Main> Main::weakSelf() { return std::static_pointer_cast<Main>(shared_from_this()); }

void Main::initFile() { LDragonBone().addFile(GoodsArmatureConfig::zuzu.file); }

void Main::onRender() {
    qx::LayerClass::onRender();
    // Called for its error alone: without a record, rendering stops here before a background or
    // shelf is added.
    GoodsDataMange::requireGoodsData();
    loadBg();
    loadShelves();
    loadPanel();
    loadZuzu();
    loadGhosts();
    loadGoodState();
    loadNumberSprite();
    loadRenderOtherwise();
}

void Main::loadBg() {
    auto bg = engine::Sprite::create(kBgImage);
    bg->setName("goodsBg");
    bg->setAnchor({0.5, 0});
    bg->setScale(1.15);
    bg->setPosition(qx::V::w() / 2, 0);
    addChild(bg, 0);
}

void Main::loadShelves() {
    bool fish = afterFish();
    auto shelf = engine::Sprite::create(fish ? kFishShelf : kOtherShelf);
    shelf->setName("goodsShelf");
    addChild(shelf, 0);
    if (fish) cp(*shelf, 496 + xOffset(), 292);
    else cp(*shelf, 540 + xOffset(), 286);
}

void Main::loadPanel() {
    bool fish = afterFish();
    _panel = engine::Sprite::create(kPanelImage);
    _panel->setName("goodsPanel");
    addChild(_panel, 0);
    if (fish) {
        cp(*_panel, 528 + xOffset(), 322);
        _panel->setScale(0.75);
        _panel->setVisible(false);
    } else {
        cp(*_panel, 529 + xOffset(), 390);
        _panel->setScale(1);
    }
    // Read after the scale is set, so the pulse in actionScale works from 0.75 after the fish game
    // and from 1 otherwise.
    panelScale_ = _panel->scaleX();
}

void Main::actionScale() {
    if (_panel) CountEffects::actionScale(*_panel, panelScale_);
}

void Main::loadZuzu() {
    AnimalArmatureBase::Params params;
    params.file = GoodsArmatureConfig::zuzu.file;
    params.armatureName = GoodsArmatureConfig::zuzu.armatureName;
    params.animName = ZuzuMovekeys::push;
    _zuzu = std::make_shared<ZuzuArmature>(params);
    addChild(_zuzu, ZoderConfig::zuzu);
    cp(*_zuzu, -320, 133);
    _zuzu->lPlay(ZuzuMovekeys::push, kCartSpeed, 1);
    sound::lplaySound(kCartSound);
    // The cart starts at x -320 and moves by 500 plus the screen offset, ending at 180 plus that
    // offset. The halt movement is queued behind the move, so it begins on arrival.
    _zuzu->line({engine::ValueList{"moveBy", kArriveSeconds, engine::Vec2{500 + xOffset(), 0}},
                 qx::weakStep(_zuzu, [](ZuzuArmature& z) { z.lPlay(ZuzuMovekeys::stop, kCartSpeed, 0); })});
    _zuzu->unbindTouch();
}

// Builds one slot per recorded item. The "other" layout ends at 5, so a record of 6 goods from the
// "cow" scene raises the error.
void Main::loadGhosts() {
    const auto& data = GoodsDataMange::requireGoodsData();
    auto layout = layoutNameForScene(data.sceneName);
    auto points = GoodsDataMange::fnGetPointByNameAndNumber(layout, data.number);
    if (!points)
        engine::raise("goods: no " + layout + " shelf layout for " + std::to_string(data.number) + " goods");
    for (auto p : *points) {
        // The lift goes on the slot's point, and items later fly to the slot's position, so both
        // agree: milk in the "other" layout stands at 260 + 15 = 275.
        p.y += kindLift(data.kind);
        p.x += xOffset();
        auto slot = std::make_shared<GoustBase>(GoustBaseParams{getGoodImgPath(data.kind, PATH_TYPES::img),
                                                                getGoodImgPath(data.kind, PATH_TYPES::line),
                                                                getGoodImgPath(data.kind, PATH_TYPES::light)});
        addChild(slot, ZoderConfig::goust);
        cp(*slot, p);
        // _goustVector holds the slots that are still free and shrinks as they are claimed, while
        // allSlots_ keeps the full set.
        _goustVector.push_back(slot);
        allSlots_.push_back(slot);
    }
}

void Main::loadGoodState() {
    const auto& data = GoodsDataMange::requireGoodsData();
    _goodState = std::make_shared<GoodState>(GoodStateParams{data.number, data.kind});
    addChild(_goodState, 0);
    cp(*_goodState, -183, 108);
    _goodState->unbindTouch();
    // Same distance and duration as the mascot's move, so the pile stays 137 to its right all the
    // way. Touch is bound after the move, so no item can be taken from a rolling cart.
    _goodState->line({engine::ValueList{"moveBy", kArriveSeconds, engine::Vec2{500 + xOffset(), 0}},
                      qx::weakStep(_goodState, [](GoodState& p) { p.bindTouch(); })});
}

void Main::loadNumberSprite() {
    const auto& data = GoodsDataMange::requireGoodsData();
    _numberSprite = std::make_shared<NumberSprite>(NumberSprite::Params{kNumberPrefix, data.number});
    _numberSprite->setName("goodsNumber");
    addChild(_numberSprite, 1);
    if (afterFish()) cp(*_numberSprite, 538 + xOffset(), 326);
    else cp(*_numberSprite, 528 + xOffset(), 387);
    _numberSprite->setScale(1);
}

void Main::loadRenderOtherwise() {
    // The layer's own touch stays off for kTouchDelay. The delayed call holds the layer weakly and
    // does nothing if it has gone by then.
    unbindTouch();
    sound::lplaymMusic(kMusic);
    auto self = weakSelf();
    delayCall(
        [self] {
            if (auto s = self.lock()) s->bindTouch();
        },
        kTouchDelay);
}

engine::TouchClaim Main::onTouchBegan(double, double) { return engine::TouchClaim::Swallow; }

// Gives a new item, or null when the round is over or the free slots are all spoken for. held_
// counts items that are out and have neither claimed a slot nor returned: with 3 free slots and 2
// held, one more is given and the next is refused.
std::shared_ptr<GoodBase> Main::loadGood() {
    // Never more items out than free slots to take them.
    if (ended_ || int(_goustVector.size()) <= held_) return nullptr;
    const auto& data = GoodsDataMange::requireGoodsData();
    auto self = weakSelf();
    GoodBaseParams params;
    params.img = getGoodImgPath(data.kind, PATH_TYPES::img);
    // The callbacks hold the layer weakly, so an item does not keep it alive. Once the layer is
    // gone, the collision test answers false.
    params.fnForTouchBegan = [self] {
        if (auto s = self.lock()) s->fnForTouchBegan();
    };
    params.fnForTouchEnd = [self] {
        if (auto s = self.lock()) s->fnForTouchEnd();
    };
    params.fnForGoodDetectCollision = [self](GoodBase& good, bool isMove) {
        auto s = self.lock();
        return s ? s->fnForGoodDetectCollision(good, isMove) : false;
    };
    params.zOderStart = ZoderConfig::good;
    auto good = std::make_shared<GoodBase>(std::move(params));
    good->setName("good");
    addChild(good, ZoderConfig::good);
    ++held_;
    return good;
}

// Lights the free slots only, because a claimed slot has already left the vector.
void Main::fnForTouchBegan() {
    if (_zuzu) _zuzu->stopEnterSound();
    for (auto& slot : _goustVector) slot->loadLight();
}

void Main::fnForTouchEnd() {
    for (auto& slot : _goustVector) slot->removeLight();
}

// Called during a drag and at its release. An item closer than kDropDistance to the nearest free
// slot is placed at once, even in mid-drag; a miss sends it back only when isMove is false. True
// means the item has been taken.
bool Main::fnForGoodDetectCollision(GoodBase& good, bool isMove) {
    auto best = LTools::getMinLethtNode(_goustVector, good.position());
    if (best.node && best.distance < kDropDistance) {
        // Must come before the erase: fnForTouchEnd walks the free slots, so a slot removed first
        // would keep its light.
        fnForTouchEnd();
        auto slot = best.node;
        std::erase(_goustVector, slot);
        --held_;
        fnForSuccess(slot, good);
        fnForIsEnd();
        return true;
    }
    if (!isMove) fnForFail(good);
    return false;
}

void Main::fnForClickGoods(GoodBase& good) {
    if (_goustVector.empty()) {
        fnForFail(good);  // nowhere to go: back to the pile
        return;
    }
    // Slots fill in layout order. This one is claimed before the flight starts, so no other item
    // can take it while this one is in the air.
    auto slot = _goustVector.front();
    _goustVector.erase(_goustVector.begin());
    --held_;
    if (auto trail = loadJumpParticle(good.position(), slot->position(), GoodBase::kJumpSeconds, GoodBase::kJumpHeight))
        trail->setLocalZ(good.localZ() - 1);
    sound::lplaySound(kFlightSound);
    good.setLocalZ(ZoderConfig::ui);
    auto self = weakSelf();
    std::weak_ptr<GoodBase> item = std::static_pointer_cast<GoodBase>(good.shared_from_this());
    // The slot is held strongly, the layer and the item weakly. If either of those is gone at
    // landing, nothing is counted.
    good.fnForJumpTo(slot->position(), [self, slot, item] {
        auto s = self.lock();
        auto g = item.lock();
        if (!s || !g) return;
        s->fnForSuccess(slot, *g);
        s->fnForIsEnd();
    });
}

// Moves the item onto the slot, then changes the slot's picture, then removes the item. The count
// goes up right away, not after the move, because callers run fnForIsEnd straight afterwards and
// it reads _number.
void Main::fnForSuccess(const std::shared_ptr<GoustBase>& slot, GoodBase& good) {
    good.line({engine::ValueList{"moveTo", kPlaceSeconds, slot->position()},
               qx::weakStep(slot, [](GoustBase& t) { t.fnForChangeImg(); }), engine::ValueList{"remove"}});
    ++_number;
    sound::lplaySound(kPlacedSound);
    fnForAddNumber(_number, _numberSprite ? _numberSprite->position() : slot->position());
    loadFramBornParticle(slot->position());
    loadParticleBoom(_number, slot->position());
}

void Main::fnForFail(GoodBase& good) {
    auto self = weakSelf();
    // held_ drops and the pile gets its item back only when the return flight is over. Until then
    // the item still counts against the free slots in loadGood.
    good.fnForMoveBack([self] {
        auto s = self.lock();
        if (!s) return;
        --s->held_;
        if (s->_goodState) {
            s->_goodState->fnForValueInc();
            s->_goodState->fnForChangeValue();
        }
    });
}

// Hides the standing number while a large copy flies, then shows it again with the new count. The
// count is captured by value, so overlapping flights each show their own number.
void Main::fnForAddNumber(int count, engine::Vec2 point) {
    double target = 1;
    if (_numberSprite) {
        _numberSprite->setVisible(false);
        target = _numberSprite->scaleX();
    }
    auto big = CountEffects::flyNumber(*this, kNumberPrefix, count, point, ZoderConfig::flyingNumber, target,
                                       qx::weakFn(weakSelf(), [count](Main& s) {
                                           s.actionScale();
                                           if (s._numberSprite) {
                                               s._numberSprite->setVisible(true);
                                               s._numberSprite->loadDisplay(count);
                                           }
                                       }));
    big->setName("goodsFlyingNumber");
}

void Main::fnForIsEnd() {
    const auto& data = GoodsDataMange::requireGoodsData();
    // ended_ lets the finish run once and also makes loadGood refuse further items. With 5 goods
    // recorded, the fourth placement returns here and the fifth goes on.
    if (ended_ || _number < data.number) return;
    ended_ = true;
    if (_zuzu) {
        _zuzu->stop();
        _zuzu->stopEnterSound();
    }
    fnForSendStatix(data.sceneName);
    fnForExcitation();
}

// A scene name other than these four sends nothing.
void Main::fnForSendStatix(const std::string& game) {
    if (game == "fish") LStatix::sendStatixFishPuted();
    else if (game == "plant") LStatix::sendStatixPlantPuted();
    else if (game == "cow") LStatix::sendStatixCowPuted();
    else if (game == "chicken") LStatix::sendStatixChickenPuted();
}

void Main::fnForExcitation() {
    if (!_zuzu) return;
    _zuzu->lPlay(ZuzuMovekeys::push, kCartSpeed, 1);
    sound::lplaySound(kCartSound);
    // A full screen width plus 500 carries the mascot past the right edge from its stop near the
    // left. goodsFinish is queued behind the move, so the button layer hears of the end after the
    // cart has left.
    _zuzu->line({engine::ValueList{"moveBy", kLeaveSeconds, engine::Vec2{qx::V::w() + 500, 0}},
                 qx::weakStep(weakSelf(), [](Main& s) { buttonLayerOf(s).goodsFinish(); })});
}

// This helper and the two below add their particles to the layer at the ui order, which is above
// the shelf, the mascot and resting items.
std::shared_ptr<engine::ParticleSystem> Main::loadJumpParticle(engine::Vec2 start, engine::Vec2 end, double seconds,
                                                               double height) {
    return CountEffects::loadJumpParticle(*this, start, end, seconds, height, ZoderConfig::ui);
}

std::shared_ptr<engine::ParticleSystem> Main::loadFramBornParticle(engine::Vec2 point) {
    return CountEffects::loadFramBornParticle(*this, point, ZoderConfig::ui);
}

std::shared_ptr<engine::ParticleSystem> Main::loadParticleBoom(int count, engine::Vec2 point) {
    return CountEffects::loadParticleBoom(*this, count, point, ZoderConfig::ui);
}

}  // namespace number::goods
