/*
 * Runs the cow game on top of the shared feeding layer: it supplies the setup, the number, the
 * calf and the hay, then handles the milking itself. Each milking comes back from the cow in two
 * calls: fnForHideMilk raises _number and hides the waiting pail, and fnForMilk sends that same
 * pail to its slot. fnForIsEnd then either brings in a new pail or starts the closing sequence.
 */
#include "packs/number/app/cow/layer/MainLayer.h"

#include "engine/actions.h"
#include "engine/context.h"
#include "host/app.h"
#include "packs/number/app/common/const/LConst.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/node/CountEffects.h"
#include "packs/number/app/cow/config/BigCowMovekeys.h"
#include "packs/number/app/cow/config/CowArmatureConfig.h"
#include "packs/number/app/cow/config/ZoderConfig.h"
#include "packs/number/app/cow/const/CowDataMange.h"
#include "packs/number/app/cow/node/BigCowArmature.h"
#include "packs/number/app/cow/node/HayBase.h"
#include "packs/number/app/cow/node/SmallCowArmature.h"
#include "packs/number/com/LStatix.h"
#include "packs/number/com/sound.h"

namespace number::cow {

namespace {

// Runs while the base's arguments are evaluated, so each layer built takes one draw; ctor comes
// first because getNumber only reads.
int drawNumber() {
    CowDataMange::ctor();
    return CowDataMange::getNumber();
}

double xOffset() { return host::app().globals.X_OFFSET; }

}  // namespace

const FeedLayerSetup& Main::layerSetup() {
    static const FeedLayerSetup setup{
        .game = "cow",
        .kind = "milk",
        .armatures = CowArmatureConfig,
        .young = "eat3",
        .bg = "cow/bg.png",
        .bgMirrored = true,
        .board = "cow/board.png",
        .boardPoint = {167, 289},
        .digitPrefix = "cow/number",
        .digitPoint = {178, 365},
        .digitScale = 1.1,
        .youngPoint = {519, 183},
        .youngScale = 1.15,
        .slotY = 55,
        .food = "cow/hay.png",
        .foodRectFactorY = std::nullopt,
        .bounceFromIntroEnd = false,
        .hungryVoice = "008023",
        .grownVoice = "008025",
        .tapTarget = {-30, 0},
        .starRect = {55, 287, 230, 160},
        .starZ = ZoderConfig::ui,
        .growthWait = 3,
        .youngCheer = nullptr,
        .happyWait = 2,
        .smokeScale = 9,
        .smokeFrameSeconds = 0.1,
        .swapWait = 0.4,
        .flowersX = 480,
        .fingerOffset = {130, -30},
        .ui = ZoderConfig::ui,
        .smoke = ZoderConfig::smoke,
    };
    return setup;
}

Main::Main(const engine::Value& params) : FeedLayer(layerSetup(), drawNumber(), params) {}

std::shared_ptr<FeedYoungBase> Main::makeYoungAnimal(const AnimalArmatureBase::Params& params) {
    return std::make_shared<SmallCowArmature>(params);
}

std::shared_ptr<FoodItem> Main::makeFood(FoodItemParams params) { return std::make_shared<HayBase>(std::move(params)); }

std::shared_ptr<FeedGrownBase> Main::grownAnimal() const { return _cow; }

void Main::sendGrowUpStatix() { LStatix::sendStatixCowGrowUp(); }

void Main::loadGrownAnimal() {
    const auto& big = CowArmatureConfig.big;
    _cow = std::make_shared<BigCowArmature>(
        AnimalArmatureBase::Params{big.file, big.armatureName, std::string(BigCowMovekeys::standby)});
    _cow->setName("dairyCow");
    // The cow keeps its owner as a weak pointer, so layer and cow do not keep each other alive.
    // shared_from_this needs the layer to be held by a shared_ptr already, which rules out calling
    // this method from the constructor.
    _cow->setOwner(std::static_pointer_cast<Main>(shared_from_this()));
    addChild(_cow, 0);
    cp(*_cow, 483 + xOffset(), 209);
    _cow->fnForBreathing();
    loadMilk();
}

void Main::loadMilk() {
    _milk = nullptr;
    auto pail = std::make_shared<qx::SpriteClass>(kEmptyPail);
    pail->setName("milk");
    addChild(pail, ZoderConfig::milk);
    pail->setPosition(LTools::CP(-101 + xOffset(), 106.6));
    // The slide covers -101 + 300 = 199, the same x, before the offset, that fnForHideMilk gives
    // its burst.
    pail->runAction(engine::MoveBy(0.5, {300, 0}));
    _milk = pail;
}

void Main::fnForHideMilk() {
    // The count must rise first, since loadParticleMilk picks its picture by _number. The pail is
    // only hidden, not dropped, because fnForMilk still needs it.
    ++_number;
    fnForAddNumber(_number);
    loadParticleMilk(LTools::CP(199 + xOffset(), 131.6));
    if (_milk) _milk->setVisible(false);
}

void Main::loadParticleMilk(engine::Vec2 point) {
    auto burst = CountEffects::addParticle(*this, kPailBurst, point, 0);
    if (!burst) return;
    burst->setScale(0.5);
    burst->setTexture("common/number/frame/" + std::to_string(_number) + ".png");
    burst->setStartSize(40);
    burst->setEndSize(40);
}

void Main::fnForMilk() {
    if (auto pail = _milk) {
        // Cleared before the jump, so the pail in flight no longer counts as the waiting one and
        // loadMilk can set the next.
        _milk = nullptr;
        engine::Context::current().guard([&] { pail->display(kFullPail); });
        pail->setVisible(true);
        pail->setLocalZ(ZoderConfig::ui + 1);
        // The slot is capped at n_: with n_ = 3, a count of 4 would still land on slot 3.
        engine::Vec2 target = slotPoint(std::min(_number, n_)) + engine::Vec2{0, 20};
        CountEffects::loadJumpParticle(*this, pail->position(), target, 0.5, 100, ZoderConfig::ui);
        pail->union_({engine::ValueList{"jumpTo", 0.5, target, 100, 1}, engine::ValueList{"rotateTo", 0.5, 0}});
    }
    fnForIsEnd();
}

void Main::fnForIsEnd() {
    if (ended_) return;
    // With n_ = 3, the first two milkings bring a new pail and the third goes on to the end.
    if (_number < n_) {
        fnForFingerPrompt();
        engine::Context::current().guard([&] { loadMilk(); });
        return;
    }
    ended_ = true;
    LStatix::sendStatixCowMilkEnd();
    if (_cow) _cow->unbindTouch();
    // The waits add up: flowers and cheer at 1.5 s, the second sound at 2.5 s, the hand-over at
    // 5.5 s.
    later(1.5, [this] {
        loadFlowers();
        sound::lplaySound("00806010");
        sound::lplaySound(kCheer);
        if (_cow) _cow->fnForHappy();
        later(1, [this] {
            sound::lplaySound("00806011");
            later(3, [this] { fnForHandOver(); });
        });
    });
}

}  // namespace number::cow
