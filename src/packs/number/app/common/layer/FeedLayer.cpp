/*
 * Builds the scene in onRender, then runs on callbacks: a food item reports a tap or a drop, the
 * layer counts it, and at n_ the growth timeline starts. Both ways of feeding meet in fnForSuccess
 * followed by fnForIsEatEnd, which picks between another prompt wait and the growth. _number holds
 * the count, _foodVector the items not yet eaten, and _young is null once the grown animal takes
 * over. Delayed work reaches the layer through weak pointers, so a step that fires late finds
 * either a live layer or nothing.
 */
#include "packs/number/app/common/layer/FeedLayer.h"

#include "engine/actions.h"
#include "engine/armature_data.h"
#include "engine/context.h"
#include "engine/error.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "framework/action_lists.h"
#include "framework/node_boxes.h"
#include "framework/screen_size.h"
#include "host/app.h"
#include "packs/number/app/common/DragonBone/DragonBone.h"
#include "packs/number/app/common/const/LConst.h"
#include "packs/number/app/common/const/LInit.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/node/CountEffects.h"
#include "packs/number/app/common/node/FeedGrownBase.h"
#include "packs/number/app/common/node/FeedYoungBase.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/com/NativeAd.h"
#include "packs/number/com/sound.h"

namespace number {

namespace {

// Read afresh at each call; food homes take half of it, the star trail's rectangle takes all of
// it.
double lift() { return globals().consts.L_Y_FACTOR_CORE; }

}  // namespace

// Each row has its own x list, picked by n - 1, and all its points share y. For n = 3 and y = 100
// the result is (328, 100), (461, 100), (589, 100); n = 0 or n = 6 gives nullopt.
std::optional<std::vector<engine::Vec2>> FeedLayer::frontPoints(int n, double y) {
    static const std::vector<std::vector<double>> xs = {{480},
                                                        {386, 519},
                                                        {328, 461, 589},
                                                        {283, 412, 541, 667},
                                                        {201, 330, 456, 586, 713}};
    if (n < 1 || n > int(xs.size())) return std::nullopt;
    std::vector<engine::Vec2> out;
    for (double v : xs[size_t(n - 1)]) out.push_back({v, y});
    return out;
}

// The setup is kept by reference, not copied, so it must outlive the layer.
FeedLayer::FeedLayer(const FeedLayerSetup& setup, int number, const engine::Value& params)
    : BaseLayer(params), setup_(setup), n_(number) {
    setName(std::string(setup.game) + "Main");
    // Raising here for a number without a row is what lets slotPoint dereference frontPoints
    // without a check.
    if (!frontPoints(n_, setup_.slotY)) engine::raise(std::string(setup.game) + ": no front row for " + std::to_string(n_));
    initFile();
}

// Works only once a shared_ptr owns the layer, so it cannot be called from the constructor; this
// is why the callbacks are set up in onRender or later.
std::weak_ptr<FeedLayer> FeedLayer::weakSelf() { return std::static_pointer_cast<FeedLayer>(shared_from_this()); }

double FeedLayer::x(double designX) const { return designX + host::app().globals.X_OFFSET; }

// With n_ = 3, k = 2 gives x = 461 plus X_OFFSET. The y lift is not included; a caller that wants
// it adds it. A k outside 1 to n_ raises.
engine::Vec2 FeedLayer::slotPoint(int k) const {
    auto row = *frontPoints(n_, setup_.slotY);
    if (k < 1 || k > int(row.size())) engine::raise(std::string(setup_.game) + ": no slot " + std::to_string(k));
    auto p = row[size_t(k - 1)];
    return {x(p.x), p.y};
}

// The step goes through the weak self, which is why callers such as fnForEnterSound can capture a
// plain this in fn.
void FeedLayer::later(double seconds, std::function<void()> fn) {
    line({qx::delayStep(seconds), qx::weakStep(weakSelf(), [fn = std::move(fn)](FeedLayer&) { fn(); })});
}

void FeedLayer::initFile() {
    LDragonBone().addFile(setup_.armatures.small.file);
    LDragonBone().addFile(setup_.armatures.big.file);
}

// Background, board, digit and young animal are all added at z 0, so the order of these calls is
// also their order among the children. loadRenderOtherwise comes last because it starts the intro
// and prompt timers, which work on _bg and the foods.
void FeedLayer::onRender() {
    BaseLayer::onRender();
    loadBg();
    loadBoard();
    loadNumber();
    loadYoungAnimal();
    loadFoods();
    loadRenderOtherwise();
}

void FeedLayer::loadBg() {
    _bg = std::make_shared<qx::SpriteClass>(setup_.bg);
    _bg->setName("feedBg");
    _bg->setAnchor({0.5, 0});
    _bg->setScale(1.15);
    _bg->setFlippedX(setup_.bgMirrored);
    _bg->setPosition(qx::V::w() / 2, 0);
    addChild(_bg, 0);
}

void FeedLayer::loadBoard() {
    _board = std::make_shared<qx::SpriteClass>(setup_.board);
    _board->setName("feedBoard");
    addChild(_board, 0);
    cp(*_board, x(setup_.boardPoint.x), setup_.boardPoint.y);
}

void FeedLayer::actionScale() {
    if (_board) CountEffects::actionScale(*_board, 1);
}

void FeedLayer::loadNumber() {
    _numberSprite = std::make_shared<NumberSprite>(NumberSprite::Params{setup_.digitPrefix, 1});
    _numberSprite->setName("feedNumber");
    addChild(_numberSprite, 0);
    cp(*_numberSprite, x(setup_.digitPoint.x), setup_.digitPoint.y);
    // Hidden until the first count lands; until then the sprite only marks where the flying digit
    // goes and at what scale.
    _numberSprite->setVisible(false);
    _numberSprite->setScale(setup_.digitScale);
}

void FeedLayer::loadYoungAnimal() {
    AnimalArmatureBase::Params params{setup_.armatures.small.file, setup_.armatures.small.armatureName, setup_.young};
    _young = makeYoungAnimal(params);
    _young->setName("youngAnimal");
    addChild(_young, 0);
    cp(*_young, x(setup_.youngPoint.x), setup_.youngPoint.y);
    _young->setScale(setup_.youngScale);
    _young->fnForBreathing();
}

void FeedLayer::loadFoods() {
    auto self = weakSelf();
    for (int k = 1; k <= n_; ++k) {
        engine::Vec2 slot = slotPoint(k);
        // The item rests half the lift above its slot, while the particle burst below uses the
        // bare slot point.
        engine::Vec2 home{slot.x, slot.y + lift() / 2};
        FoodItemParams params;
        params.img = setup_.food;
        params.pointStart = home;
        params.zOrder = setup_.ui;
        // The layer owns the items through _foodVector, so a strong pointer in their callbacks
        // would keep both alive for good.
        params.fnForTouchBegan = [self] {
            if (auto s = self.lock()) s->fnForTouchBegan();
        };
        params.fnForTouchEnd = [self] {
            if (auto s = self.lock()) s->fnForTouchEnd();
        };
        auto item = makeFood(std::move(params));
        item->setName("food" + std::to_string(k));
        addChild(item, item->zOderStart());
        item->setPosition(home);
        if (setup_.foodRectFactorY) {
            engine::TouchOptions options;
            options.rectFactorY = *setup_.foodRectFactorY;
            item->bindTouchKept(options);
        }
        // Items appear one after another: item 1 at 0 s, item 2 at 0.7 s, item 3 at 1.4 s, each
        // with its spoken number and burst.
        item->fnForShow((k - 1) * kPopInterval, [self, k, slot] {
            auto s = self.lock();
            if (!s) return;
            sound::playNumber(k);
            CountEffects::loadParticleBoom(*s, k, slot, 0);
        });
        _foodVector.push_back(item);
    }
}

void FeedLayer::loadRenderOtherwise() {
    bindTouch();
    unbindTouch();
    sound::lplaymMusic(kMusic);
    nativeAd(host::app()).delayCall();
    fnForEnterSound();
    // The first bounce wait starts either here or at the end of the intro in fnForEnterSound,
    // never in both.
    if (!setup_.bounceFromIntroEnd) fnForBgDelayPrompt();
}

// The wait covers one interval per item: with n_ = 3 the last item is due at 1.4 s, and the voice
// and the layer's touch come at 2.1 s.
void FeedLayer::fnForEnterSound() {
    unbindTouch();
    later(n_ * kPopInterval, [this] {
        sound::lplaySound(setup_.hungryVoice);
        bindTouch();
        if (setup_.bounceFromIntroEnd) fnForBgDelayPrompt();
    });
}

void FeedLayer::fnForBgDelayPrompt() {
    if (!_bg) return;
    // Clearing the old actions first keeps a single prompt timer on _bg, so each call restarts the
    // full five seconds instead of adding a second bounce cycle.
    _bg->stopAllActions();
    _bg->cycle({qx::delayStep(kPromptSeconds), qx::weakStep(weakSelf(), [](FeedLayer& s) { s.fnForFoodPrompt(); })});
}

void FeedLayer::fnForFoodPrompt() {
    // Once every item is eaten the cycle may still fire, and then it must not play the sound.
    if (_foodVector.empty()) return;
    sound::lplaySound(kBounceSound);
    for (auto& item : _foodVector) item->fnForScale();
}

void FeedLayer::fnForStopPrompt() {
    if (_bg) _bg->stopAllActions();
    remoevFinger();
}

void FeedLayer::fnForTouchBegan() {
    fnForStopPrompt();
    if (_young) _young->fnForItemTouched();
}

// The target is fixed at the moment of the tap, from the young animal's position then. The item
// counts as eaten only when the jump calls back, so _number stays unchanged while it is in the
// air.
void FeedLayer::fnForClickFood(FoodItem& item) {
    if (!_young) return;
    engine::Vec2 target = _young->position() + setup_.tapTarget;
    auto self = weakSelf();
    std::weak_ptr<engine::Node> food = item.weak();
    item.fnForJumpTo(target, [self, food] {
        auto s = self.lock();
        // Casting an expired pointer gives null, so the check on the next line covers a food that
        // has gone as well as a layer that has.
        auto f = std::static_pointer_cast<FoodItem>(food.lock());
        if (!s || !f) return;
        s->fnForSuccess(*f);
        s->fnForIsEatEnd();
    });
}

// Judges a drop by whether the item overlaps the young animal at this moment; with no young animal
// the item goes back home.
void FeedLayer::fnForDetectCollision(FoodItem& item) {
    if (_young && qx::ND::detectCollision(item, *_young)) {
        fnForSuccess(item);
        fnForIsEatEnd();
    } else {
        fnForFail(item);
    }
}

// Erasing drops the layer's own pointer, so from there the item lives by its other holders, such
// as its parent, until remove(); use nothing of it afterwards. _number goes up before
// fnForAddNumber so that the digit shows the new count.
void FeedLayer::fnForSuccess(FoodItem& item) {
    std::erase_if(_foodVector, [&](const auto& f) { return f.get() == &item; });
    if (_young) _young->fnForItemEaten();
    ++_number;
    item.remove();
    fnForAddNumber(_number);
}

// Undoes what fnForTouchBegan did: the young animal returns to breathing and the stopped prompt
// timer starts again.
void FeedLayer::fnForFail(FoodItem& item) {
    if (_young) _young->fnForBreathing();
    item.fnForMoveBack();
    fnForBgDelayPrompt();
}

// Must run after fnForSuccess has raised _number. With n_ = 3, counts 1 and 2 restart the prompt
// and count 3 starts the growth.
void FeedLayer::fnForIsEatEnd() {
    if (_number >= n_) fnForGrowth();
    else fnForBgDelayPrompt();
}

void FeedLayer::fnForAddNumber(int k) {
    if (!_numberSprite) return;
    _numberSprite->setVisible(false);
    // k is captured by value because the last item's growth sets _number back to 0 right after
    // this call, while the digit is still to land. The board digit stays hidden during the flight
    // and reappears with the new value in the callback.
    auto big = CountEffects::flyNumber(*this, setup_.digitPrefix, k, _numberSprite->position(), setup_.ui + 2,
                                       _numberSprite->scaleX(), qx::weakFn(weakSelf(), [k](FeedLayer& s) {
                                           s.actionScale();
                                           s.fnForResetEdgeParallelogramAction();
                                           s._numberSprite->setVisible(true);
                                           s._numberSprite->loadDisplay(k);
                                       }));
    big->setName("flyingNumber");
}

void FeedLayer::loadEdgeParallelogram() {
    _ledgeParallelogram = engine::ParticleSystem::create(kStarTrail);
    if (!_ledgeParallelogram) return;  // logged by the engine
    _ledgeParallelogram->setName("starTrail");
    addChild(_ledgeParallelogram, setup_.starZ);
    engine::Rect r = setup_.starRect;
    // Only the origin is moved to the screen; width and height stay in design units.
    r.origin = {x(r.origin.x), r.origin.y + lift()};
    _ledgeParallelogram->setPosition(r.origin);
    _ledgeParallelogram->runAction(engine::Repeat(LTools::edgeParallelogramMove(r, 1)->clone(), 0));
}

// A count that arrives while a trail is still running reuses it: the pending fade is stopped and a
// new one begins. With counts at 0 s and 2 s, the emitter stops at 5 s instead of 3 s and is
// removed at 6 s.
void FeedLayer::fnForResetEdgeParallelogramAction() {
    if (!_ledgeParallelogram) loadEdgeParallelogram();
    if (!_ledgeParallelogram) return;
    _ledgeParallelogramAction.stop();
    auto emitter = _ledgeParallelogram;
    emitter->setDuration(-1);
    if (!emitter->isActive()) emitter->resetSystem();
    auto self = weakSelf();
    std::weak_ptr<engine::ParticleSystem> weakEmitter = emitter;
    // At 3 s the emitter and its fade are forgotten together, so a later trail starts afresh and
    // cannot stop this one's removal.
    _ledgeParallelogramAction = emitter->line({qx::delayStep(3), qx::fnStep([self, weakEmitter] {
                                                   auto e = weakEmitter.lock();
                                                   if (e) e->stopSystem();
                                                   auto s = self.lock();
                                                   // The comparison makes sure a fade clears the
                                                   // layer's fields only when they still refer to its
                                                   // own emitter.
                                                   if (s && e && s->_ledgeParallelogram == e) {
                                                       s->_ledgeParallelogram = nullptr;
                                                       s->_ledgeParallelogramAction = {};
                                                   }
                                               }),
                                               qx::delayStep(1), engine::ValueList{"remove"}});
}

// sendGrowUpStatix runs before the reset, so an override can still read the full count from
// _number. The delays add up: cheer after growthWait, smoke after growthWait + happyWait, swap
// after those two plus swapWait.
void FeedLayer::fnForGrowth() {
    sendGrowUpStatix();
    _number = 0;
    fnForStopPrompt();
    auto self = weakSelf();
    line({qx::delayStep(setup_.growthWait), qx::weakStep(self, [](FeedLayer& s) {
              s.loadFlowers();
              sound::lplaySound(kCheer);
              if (s.setup_.youngCheer) sound::lplaySound(s.setup_.youngCheer);
              if (s._young) s._young->fnForHappy();
          }),
          qx::delayStep(setup_.happyWait), qx::weakStep(self, [](FeedLayer& s) {
              sound::lplaySound(kChangeSound);
              s.loadSmoke({s.x(450), 80});
          }),
          qx::delayStep(setup_.swapWait), qx::weakStep(self, [](FeedLayer& s) {
              if (s._young) s._young->remove();
              // Cleared before the grown animal is made, so the null checks on _young elsewhere
              // take effect from here on.
              s._young = nullptr;
              s.loadGrownAnimal();
              // Without a grown animal there is nothing for the finger to point at, so hint and
              // voice are both skipped.
              if (!s.grownAnimal()) return;
              s.fnForFingerPrompt();
              sound::lplaySound(s.setup_.grownVoice);
          })});
}

void FeedLayer::loadFlowers() {
    // A given flowersX is in design units and takes X_OFFSET; the screen middle is already a
    // screen position and does not.
    double fx = setup_.flowersX ? x(*setup_.flowersX) : qx::V::w() / 2;
    // One emitter for each of the six pictures, all from the same particle file; one that fails to
    // load is skipped and the others still run.
    for (int i = 1; i <= 6; ++i) {
        auto flowers = CountEffects::addParticle(*this, kFlowers, LTools::CP(fx, 620), setup_.ui + 3);
        if (!flowers) continue;
        flowers->setName("flowers");
        flowers->setTexture("common/particle/flowers/" + std::to_string(i) + ".png");
        flowers->setEmissionRate(10);
    }
}

void FeedLayer::loadSmoke(engine::Vec2 point) {
    auto smoke = std::make_shared<qx::SpriteClass>(std::string(kSmoke) + "1.png");
    smoke->setName("smoke");
    addChild(smoke, setup_.smoke);
    cp(*smoke, point);
    smoke->setAnchor({0.5, 0.2});
    smoke->setScale(setup_.smokeScale);
    // The sprite removes itself after its ten frames, so the layer keeps no pointer to it.
    smoke->line({qx::framesStep(kSmoke, 10, setup_.smokeFrameSeconds), engine::ValueList{"remove"}});
}

// Takes over the timer of the food bounce, but as a single run: the finger is loaded once and then
// stays until fnForStopPrompt or remoevFinger.
void FeedLayer::fnForFingerPrompt() {
    if (!_bg) return;
    _bg->stopAllActions();
    _bg->line({qx::delayStep(kPromptSeconds), qx::weakStep(weakSelf(), [](FeedLayer& s) { s.loadFinger(); })});
}

void FeedLayer::loadFinger() {
    // Dropping an earlier finger first keeps at most one on screen, also when there turns out to
    // be no animal to point at.
    remoevFinger();
    auto animal = grownAnimal();
    if (!animal) return;
    _finger = std::make_shared<qx::SpriteClass>(std::string(kFinger) + "1.png");
    _finger->setName("finger");
    addChild(_finger, setup_.ui);
    _finger->setPosition(animal->position() + setup_.fingerOffset);
    std::vector<std::string> forth, back;
    for (int i = 1; i <= 3; ++i) forth.push_back(std::string(kFinger) + std::to_string(i) + ".png");
    // Reversing the list makes the cycle run 1, 2, 3, 3, 2, 1, so the finger moves back smoothly
    // instead of jumping from 3 to 1.
    back.assign(forth.rbegin(), forth.rend());
    _finger->cycle({qx::framesStep(forth, 0.1), qx::framesStep(back, 0.1)});
}

void FeedLayer::remoevFinger() {
    if (!_finger) return;
    _finger->remove();
    _finger = nullptr;
}

// Forgetting the skeletons along with the caches matters: AnimalArmatureBase checks the same
// ".xml" keys, and finding them unregistered it adds the files again for the next animal.
void FeedLayer::fnForHandOver() {
    auto record = goodsData(setup_.game, setup_.kind, n_);
    auto& ctx = engine::Context::current();
    auto& armatures = ctx.service<engine::ArmatureDataManager>();
    armatures.forget(std::string(setup_.armatures.small.file) + ".xml");
    armatures.forget(std::string(setup_.armatures.big.file) + ".xml");
    ctx.frames().removeAll();
    ctx.textures().removeAll();
    host::app().game.enterScene("goods", goodsSceneParams(record));
}

}  // namespace number
