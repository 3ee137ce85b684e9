/*
 * Runs the rules of a round on top of the scene from MainBase. A tap on a fish opens a repeating
 * timer that moves the hook out to it, and a second one that reels both in; _sc holds whichever is
 * open, so one must be closed before the next is stored. Landings raise _number and reveal slots
 * until the wanted count is reached. The mask, buckets and tappable slots follow, and taps raise
 * _fishJumpNumber until the goods scene is entered. Delayed steps reach the layer through weak
 * pointers, and the flags _isEnd and _isClickEnd let each phase end once.
 */
#include "packs/number/app/fish/layer/MainLogicLayer.h"

#include <algorithm>

#include "engine/armature_data.h"
#include "engine/context.h"
#include "engine/error.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "framework/action_lists.h"
#include "framework/analytics.h"
#include "framework/points.h"
#include "framework/screen_size.h"
#include "framework/store.h"
#include "framework/timers.h"
#include "host/app.h"
#include "packs/number/app/common/const/LConst.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/node/CountEffects.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/fish/config/ZoderConfig.h"
#include "packs/number/app/fish/config/ZuzuMovekeys.h"
#include "packs/number/app/fish/const/FishDataMange.h"
#include "packs/number/app/fish/node/FishObj.h"
#include "packs/number/app/fish/node/LineNode.h"
#include "packs/number/app/fish/node/PulseSprite.h"
#include "packs/number/app/fish/node/ZuzuArmature.h"
#include "packs/number/com/LStatix.h"
#include "packs/number/com/sound.h"

namespace number::fish {

namespace {

using engine::Vec2;

double xOffset() { return host::app().globals.X_OFFSET; }

// Puts two zeros in front without padding to a width: 8029 becomes "008029". The ids used here all
// have four digits.
std::string voiceId(int n) { return "00" + std::to_string(n); }

}  // namespace

MainLogic::MainLogic(const engine::Value& params) : MainBase(params) {}

// Needs a layer already owned by a shared_ptr, so it must not be called from a constructor, where
// shared_from_this throws.
std::weak_ptr<MainLogic> MainLogic::weakSelf() { return std::static_pointer_cast<MainLogic>(shared_from_this()); }

void MainLogic::onRender() {
    MainBase::onRender();
    fnForEnterSound();
}

void MainLogic::onDestructor() {
    MainBase::onDestructor();
    // The hook timer belongs to _sc and not to a node's timeline, so it has to be closed here by
    // hand.
    fnForCloseSC();
}

// Lies above the sea, so at the end of a reel the whole line is in the air and line B has no
// length.
Vec2 MainLogic::reelPoint() const { return {550 + xOffset(), seaHeight() + 50}; }
Vec2 MainLogic::restPoint() const { return {550 + xOffset(), seaHeight()}; }
Vec2 MainLogic::rodTip() const { return _lineNodea ? _lineNodea->position() : Vec2{}; }

std::string MainLogic::effectIWantNumberpath(int num) const {
    // The argument is the count minus 5, from 1 to 5. A count of 6 gives 8028 + 1, so "008029", or
    // "008052" in a lobster round.
    return voiceId((isLobsterRound() ? 8051 : 8028) + num);
}

void MainLogic::fnForEnterSound() {
    auto self = weakSelf();
    line({qx::delayStep(1),
          qx::weakStep(self,
                       [](MainLogic& s) {
                           sound::lplaySound(s.isLobsterRound() ? "008050" : "008026");
                           // Touch is bound only with the first voice, one second after the build,
                           // so a fish cannot be tapped before then. The voice for the count
                           // follows 1.5 s later.
                           s.bindTouch();
                       }),
          qx::delayStep(1.5),
          qx::weakStep(self, [](MainLogic& s) { sound::lplaySound(s.effectIWantNumberpath(s.count_ - 5)); })});
}

// ---- the gear ----

void MainLogic::loadLinea() {
    _lineNodea = std::make_shared<LineNode>();
    _lineNodea->setName("fishLineA");
    addChild(_lineNodea, ZoderConfig::gear);
    cp(*_lineNodea, 549 + xOffset(), 396);
}

void MainLogic::loadLineb() {
    _lineNodeb = std::make_shared<LineNode>();
    _lineNodeb->setName("fishLineB");
    addChild(_lineNodeb, ZoderConfig::gear);
    cp(*_lineNodeb, 205 + xOffset(), 450);
}

void MainLogic::loadBuoy() {
    _buoy = engine::Sprite::create("fish/fishinggear/fishCork.png");
    _buoy->setName("fishBuoy");
    addChild(_buoy, ZoderConfig::gear);
    _buoy->pc();
    _buoy->setAnchor({0.5, -0.25});
    _buoy->setScale(0.8);
}

void MainLogic::loadFishhook() {
    _fishhook = engine::Sprite::create("fish/fishinggear/fishHook.png");
    _fishhook->setName("fishHook");
    addChild(_fishhook, ZoderConfig::gear);
    _fishhook->pc();
    _fishhook->setAnchor({0.4, 0.98});
    _fishhook->setScale(0.7);
}

void MainLogic::loadFishingGear() {
    loadLinea();
    _fishingGear.push_back(_lineNodea);
    loadLineb();
    _fishingGear.push_back(_lineNodeb);
    loadBuoy();
    _fishingGear.push_back(_buoy);
    loadFishhook();
    _fishingGear.push_back(_fishhook);
    // Must come last: it reads the rod tip from line A and places all four pieces without checking
    // for null.
    fnForShowLine(rodTip(), restPoint());
}

void MainLogic::fnForLineisVisible(bool flag) {
    for (auto& node : _fishingGear) node->setVisible(flag);
}

void MainLogic::fnForShowLine(Vec2 pointBegin, Vec2 pointEnd) {
    double angle = lineAngle(pointBegin, pointEnd);
    Vec2 meet = pointEnd;
    double sea = seaHeight();
    // With the hook under water, the line is cut where it crosses the surface: from (550, 400) to
    // (350, 200) with the sea at 300 the ratio is 0.5, so the float sits at (450, 300). With the
    // hook at or above the sea, the float stays at the hook. The rod tip must be above the sea,
    // which also keeps the divisor from being zero.
    if (pointEnd.y < sea)
        meet = {(sea - pointBegin.y) / (pointEnd.y - pointBegin.y) * (pointEnd.x - pointBegin.x) + pointBegin.x, sea};
    _lineNodea->fnForLineAToB(pointBegin, meet);
    _lineNodeb->fnForLineAToB(meet, pointEnd);
    _buoy->setPosition(meet);
    _fishhook->setPosition(pointEnd);
    _buoy->setRotation(angle);
    _fishhook->setRotation(angle);
}

// ---- cast and reel ----

void MainLogic::fnForCloseSC() {
    if (!_sc) return;
    qx::SC::close(*_sc);
    _sc.reset();
}

// One step is a fixed share of the whole way, so a distant fish makes the hook faster instead of
// making the cast longer.
Vec2 MainLogic::fnForGetStepPoint(Vec2 pointBegin, Vec2 pointEnd) { return (pointEnd - pointBegin) * (1.0 / kSteps); }

void MainLogic::fnForFishingMoveTo(Vec2 stepPoint) { fnForShowLine(rodTip(), stepPoint); }

// Further fish are barred before the cast starts, because there is one hook and one timer. An open
// timer is closed before the new one takes its place in _sc.
void MainLogic::fnForBeginFishing(FishBase& fish) {
    if (_zuzu) _zuzu->fnForStopSound();
    seTisAllowFish(false);
    fnForLineisVisible(true);
    fnForCloseSC();
    fnForOpenScPushLine(std::static_pointer_cast<FishBase>(fish.shared_from_this()));
}

void MainLogic::openHookTimer(const std::shared_ptr<FishBase>& fish, Vec2 target, HookTick tick) {
    // The step is worked out once, from where the hook is now, and does not change during the
    // phase. The tick method, given as a pointer, decides what happens on arrival.
    Vec2 step = fnForGetStepPoint(_fishhook->position(), target);
    auto self = weakSelf();
    std::weak_ptr<FishBase> weakFish = fish;
    _sc = qx::SC::open(
        [self, weakFish, step, tick] {
            if (auto s = self.lock()) ((*s).*tick)(weakFish, step);
        },
        kTick);
}

std::shared_ptr<FishBase> MainLogic::hookedFish(const std::weak_ptr<FishBase>& fish) {
    auto f = fish.lock();
    // Being alive is not enough: another owner could still hold a fish that has left the scene. A
    // null result means the timer is already closed, and the caller must return at once.
    if (f && f->isRunning()) return f;
    fnForCloseSC();  // the fish has gone: the hook stops where it is
    return nullptr;
}

bool MainLogic::hookReaches(Vec2 target) {
    // Measured before this tick's move; the stopping tick does not move the hook.
    if (qx::PT::distance(_fishhook->position(), target) >= kReach) return false;
    fnForCloseSC();
    return true;
}

void MainLogic::fnForOpenScPushLine(const std::shared_ptr<FishBase>& fish) {
    sound::lplaySound(kCastSound);
    if (_zuzu) _zuzu->lPlay(ZuzuMovekeys::throwRod.name, ZuzuMovekeys::throwRod.speed);
    openHookTimer(fish, fish->position(), &MainLogic::fnForFishing);
}

void MainLogic::fnForFishing(const std::weak_ptr<FishBase>& target, Vec2 step) {
    auto fish = hookedFish(target);
    if (!fish) return;
    // hookReaches has closed the cast timer by the time this block runs, so the reel timer opened
    // below can take over _sc. The fish loses its touch first, so it cannot be tapped again while
    // on the hook.
    if (hookReaches(fish->position())) {
        fish->fnForEat();
        fish->unbindTouch();
        fnForOpenScPullLine(fish);
        return;
    }
    fnForFishingMoveTo(_fishhook->position() + step);
}

void MainLogic::fnForOpenScPullLine(const std::shared_ptr<FishBase>& fish) {
    if (_zuzu) _zuzu->lPlay(ZuzuMovekeys::takeupLine.name, ZuzuMovekeys::takeupLine.speed);
    openHookTimer(fish, reelPoint(), &MainLogic::fnForPars);
}

void MainLogic::fnForPars(const std::weak_ptr<FishBase>& target, Vec2 step) {
    auto fish = hookedFish(target);
    if (!fish) return;
    if (hookReaches(reelPoint())) {
        fish->fnForFishingEnd();
        return;
    }
    // Worked out once and given to both fish and line, so the two cannot drift apart. The fish
    // takes the angle the hook had before this move.
    Vec2 next = _fishhook->position() + step;
    fish->fnForRotate(_fishhook->rotation());
    fish->setPosition(next);
    fnForFishingMoveTo(next);
}

// ---- catches ----

void MainLogic::createFish(const std::string& type) {
    // A type other than "obj" counts as "other", so an unknown string gives one of the unwanted
    // kinds and no error.
    bool wanted = type == "obj";
    auto fish = getFish(wanted ? kind_ : FishDataMange::getFishOther(), wanted ? "obj" : "other");
    addChild(fish, ZoderConfig::fish);
    fish->setPosition(fish->_pointStart);
    fish->fnForSwimming();
}

void MainLogic::fnForEarlybite() {
    // The count must go up before fnForSuccessFish runs, which takes _number as the slot to fill.
    ++_number;
    fnForAddNumber(_number, _numberSprite ? _numberSprite->position() : Vec2{});
}

void MainLogic::fnForAddNumber(int number, Vec2 point) {
    double target = 1;
    if (_numberSprite) {
        // The panel number is hidden while a large copy flies to it, and its scale is read so that
        // the copy can end at the same size. The callback then loads the number captured for this
        // catch and shows it again.
        _numberSprite->setVisible(false);
        target = _numberSprite->scaleX();
    }
    auto big = CountEffects::flyNumber(*this, kNumberPrefix, number, point, ZoderConfig::ui + 2, target,
                                       qx::weakFn(weakSelf(), [number](MainLogic& s) {
                                           if (s._frameSmall) s._frameSmall->actionScale();
                                           if (s._numberSprite) {
                                               s._numberSprite->loadDisplay(number);
                                               s._numberSprite->setVisible(true);
                                           }
                                       }));
    big->setName("fishFlyingNumber");
}

// Returns true for one call only, the first with _number at or above the count; after that _isEnd
// makes it false. The caller uses this to schedule the end once.
bool MainLogic::fnForIsEndLock() {
    if (_isEnd || _number < count_) return false;
    seTisAllowFish(false);
    _isEnd = true;
    return true;
}

void MainLogic::fnForSuccessFish(FishBase& fish) {
    int k = _number;
    LStatix::sendStatixFishRight();
    bool last = fnForIsEndLock();
    // The clamp keeps the index valid if the number goes past the slots: with six slots, a seventh
    // catch uses slot 6 again.
    auto slot = _clearframeFishs.at(size_t(std::clamp(k, 1, int(_clearframeFishs.size())) - 1));
    if (auto* wanted = dynamic_cast<FishObj*>(&fish)) wanted->fnForcatchafish(slot->position());
    auto self = weakSelf();
    std::weak_ptr<PulseSprite> weakSlot = slot;
    line({qx::delayStep(0.5), qx::fnStep([self, weakSlot] {
              auto s = self.lock();
              auto sl = weakSlot.lock();
              if (!s || !sl) return;
              sl->setVisible(true);
              sound::lplaySound(kSlotSound);
              s->loadFramBornParticle(sl->position());
          })});
    // The animation picked by the mascot decides whether the fishing gear stays visible, so its
    // result is passed straight on.
    if (_zuzu) fnForLineisVisible(_zuzu->fnForHappyAnimaeRandom());
    // The end of catching comes once, 1 s after the landing that reached the count.
    if (last) line({qx::delayStep(1), qx::weakStep(self, [](MainLogic& s) { s.fnForIsEnd(); })});
    seTisAllowFish(true);
}

void MainLogic::fnForFailFish() {
    // One mistake is enough to hold back the event in isFirstEndFishStatix. Its stored flag is
    // then left alone, so a later round without a mistake can still send it.
    _isMistake = true;
    LStatix::sendStatixFishError();
    sound::lplaySound(kRefusalSound);
    seTisAllowFish(true);
    if (_zuzu) _zuzu->fnForDisappointment();
}

// ---- the end ----

void MainLogic::isFirstEndFishStatix() {
    if (!qx::ST::getBool(kEndFlag, true) || _isMistake) return;
    qx::ST::setBool(kEndFlag, false);
    qx::DA::sendEvent("wdy035");
}

void MainLogic::fnForIsEnd() {
    if (!_isEnd || endRuns_ > 0) return;
    ++endRuns_;
    LStatix::sendStatixFishEnd();
    isFirstEndFishStatix();
    fnForGuide();
    loadFlowers();
    sound::lplaySound(kCheerSound);
    auto self = weakSelf();
    line({qx::delayStep(1), qx::weakStep(self, [](MainLogic& s) { s.fnForEnd(); })});
}

void MainLogic::fnForGuide() {
    auto self = weakSelf();
    // The slots become tappable about 2.2 s after this call, from 1 s here and 1.2 s in fnForEnd,
    // and the finger comes at 3 s. A quick tap therefore cancels the guide before it appears.
    _backup->line({qx::delayStep(3), qx::weakStep(self, [](MainLogic& s) {
                       if (s._clearframeFishs.empty()) return;
                       s.fnForClearFishsShake(true);
                       s.loadFinger(s._clearframeFishs.front()->position());
                   })});
}

void MainLogic::fnForClearFishsShake(bool flag) {
    for (auto& slot : _clearframeFishs) {
        if (flag) slot->actionScale();
        else slot->stopScale();
    }
}

void MainLogic::fnForClearFrameStopGuide() {
    if (_clearFrameGuideed) return;
    _clearFrameGuideed = true;
    removeFinger();
    // Also stops a guide that is still waiting out its delay; removing the finger alone would let
    // it appear after the first tap.
    _backup->stopAllActions();
    fnForClearFishsShake(false);
}

void MainLogic::fnForEnd() {
    if (_zuzu) {
        _zuzu->setIsend(true);
        _zuzu->fnForBreathing();
        _zuzu->fnForStopSound();
    }
    loadMask();
    sound::lplaySound(isLobsterRound() ? "008051" : "008027");
    loadBuckets();
    // The mascot's own bucket is hidden because the two large halves now stand for it.
    if (_zuzu) _zuzu->_armature->getBone(ZuzuArmature::kBucketBone).hide();
    auto self = weakSelf();
    line({qx::delayStep(1.2), qx::weakStep(self, [](MainLogic& s) { s.fnForNumberBindTouch(); })});
}

void MainLogic::fnForNumberBindTouch() {
    auto self = weakSelf();
    // Binds no more slots than there are catches, and no more than exist, so a slot that was not
    // filled cannot be tapped.
    int n = std::min(_number, int(_clearframeFishs.size()));
    for (int k = 0; k < n; ++k) {
        std::weak_ptr<PulseSprite> weakSlot = _clearframeFishs[size_t(k)];
        engine::TouchHandlers handlers;
        handlers.began = [](double, double) { return engine::TouchClaim::Swallow; };
        handlers.ended = [self, weakSlot](double, double) {
            auto s = self.lock();
            auto slot = weakSlot.lock();
            if (!s || !slot) return;
            slot->unbindTouch();
            s->fnForFishsJumpto(*slot);
        };
        _clearframeFishs[size_t(k)]->bindTouch({}, handlers);
    }
}

void MainLogic::fnForFishsJumpto(PulseSprite& node) {
    Vec2 end = LTools::CP(400 + xOffset(), 250);
    // Later slots jump higher: slot 1 gets 95 and slot 10 gets 230.
    double height = 80 + 15.0 * node._value;
    fnForClearFrameStopGuide();
    // Fixed at the tap and captured for the landing. With quick taps, each fish then shows its own
    // number on the bucket, not the latest one.
    int n = ++_fishJumpNumber;
    sound::playNumber(n);
    sound::lplaySound(kSlotTapSound);
    if (auto trail = loadParticle(node.position(), end, 0.7, height)) trail->setDuration(0.7);
    node.unbindTouch();
    node.setLocalZ(ZoderConfig::ui + 2);
    auto self = weakSelf();
    auto lower = qx::weakStep(node, [](PulseSprite& n) { n.setLocalZ(ZoderConfig::ui + 1); });
    auto pulse = qx::weakStep(self, [](MainLogic& s) {
        if (s._bucketb) s._bucketb->actionScale();
        if (s._bucketf) s._bucketf->actionScale();
    });
    auto land = qx::weakStep(self, [n](MainLogic& s) {
        s.loadWaters();
        sound::lplaySound(kBucketLandSound);
        s.loadBucketBoom(n);
        if (s._bucketNumber) {
            s._bucketNumber->setVisible(true);
            s._bucketNumber->loadDisplay(n);
        }
        s.fnForIsChangeScene();
    });
    using engine::ValueList;
    // The inner line runs beside the 0.7 s jump: at 0.3 s the fish drops behind the front half, at
    // 0.5 s the buckets pulse, and at 0.7 s it lands. Landing comes before remove so that its step
    // still has a node to run on.
    node.line({ValueList{"union", qx::lineStep({qx::delayStep(0.3), lower, qx::delayStep(0.2), pulse}),
                         ValueList{"scaleTo", 0.7, 2}, ValueList{"jumpTo", 0.7, end, height, 1}},
               land, ValueList{"remove"}});
}

void MainLogic::fnForIsChangeScene() {
    // The number counts taps, not landings, so after quick taps the first landing may already meet
    // it; the flag keeps the later ones out. The one-second wait below is longer than a 0.7 s
    // jump, so fish still in the air land before the cheer.
    if (_fishJumpNumber < count_ || _isClickEnd) return;
    _isClickEnd = true;
    LStatix::sendStatixFishBucketEnd();
    auto self = weakSelf();
    line({qx::delayStep(1), qx::weakStep(self, [](MainLogic& s) {
              sound::lplaySound(kCheerSound);
              s.loadFlowers();
          }),
          qx::delayStep(4), qx::weakStep(self, [](MainLogic& s) { s.fnForHandOver(); })});
}

void MainLogic::fnForHandOver() {
    auto record = goodsData("fish", kind_, _fishJumpNumber);
    auto& app = host::app();
    // The caches are emptied before the goods scene is entered, so that scene's own loads are not
    // thrown away with them.
    app.engine.frames().removeAll();
    app.engine.textures().removeAll();
    auto& armatures = app.engine.service<engine::ArmatureDataManager>();
    armatures.removeArmatureFileInfo("armature/fish/fishshadow.xml");
    armatures.removeArmatureFileInfo("armature/fish/lightRAY.xml");
    app.game.enterScene("goods", goodsSceneParams(record));
}

}  // namespace number::fish
