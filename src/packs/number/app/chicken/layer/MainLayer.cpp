/*
 * Sets up the shared feeding game for the chick and adds the egg stage that follows it. The setup
 * and a freshly drawn number go to the base layer, which asks back through the overrides for the
 * young animal, the food and the hen. From then on the hen drives the flow: a released tap calls
 * fnForBeginEgg, and the end of the laying movement calls fnForEgg, which sends the egg to its
 * slot and tests for the end. eggTaps_ links the two calls, as it is both the tap count and the
 * slot number.
 */
#include "packs/number/app/chicken/layer/MainLayer.h"

#include "engine/context.h"
#include "framework/action_lists.h"
#include "host/app.h"
#include "packs/number/app/chicken/config/BigChickenMovekeys.h"
#include "packs/number/app/chicken/config/ChickenArmatureConfig.h"
#include "packs/number/app/chicken/config/ZoderConfig.h"
#include "packs/number/app/chicken/const/ChickenDataMange.h"
#include "packs/number/app/chicken/node/BigChickenArmature.h"
#include "packs/number/app/chicken/node/SmallChickenArmature.h"
#include "packs/number/app/chicken/node/WormBase.h"
#include "packs/number/app/common/const/LConst.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/node/CountEffects.h"
#include "packs/number/com/LStatix.h"
#include "packs/number/com/sound.h"

namespace number::chicken {

namespace {

// The draw has to come before the read. It runs while the base is being constructed, so each new
// layer draws once.
int drawNumber() {
    ChickenDataMange::ctor();
    return ChickenDataMange::getNumber();
}

double xOffset() { return host::app().globals.X_OFFSET; }

}  // namespace

const FeedLayerSetup& Main::layerSetup() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const FeedLayerSetup setup{
        .game = "chicken",
        .kind = "egg",
        .armatures = ChickenArmatureConfig,
        .young = "huxi",
        .bg = "chicken/bg.png",
        .bgMirrored = false,
        .board = "chicken/board.png",
        .boardPoint = {800, 229},
        .digitPrefix = "chicken/number",
        .digitPoint = {798, 305},
        .digitScale = 1.2,
        .youngPoint = {442, 75},
        .youngScale = 1.3,
        .slotY = 50,
        .food = "chicken/worm.png",
        .foodRectFactorY = 2,
        .bounceFromIntroEnd = true,
        .hungryVoice = "008022",
        .grownVoice = "008024",
        .tapTarget = {0, 120},
        .starRect = {667, 221, 270, 170},
        .starZ = 0,
        .growthWait = 2,
        .youngCheer = "00805009",
        .happyWait = 4,
        .smokeScale = 8,
        .smokeFrameSeconds = 0.2,
        .swapWait = 0.8,
        .flowersX = std::nullopt,
        .fingerOffset = {30, 150},
        .ui = ZoderConfig::ui,
        .smoke = ZoderConfig::smoke,
    };
    return setup;
}

Main::Main(const engine::Value& params) : FeedLayer(layerSetup(), drawNumber(), params) {}

std::shared_ptr<FeedYoungBase> Main::makeYoungAnimal(const AnimalArmatureBase::Params& params) {
    return std::make_shared<SmallChickenArmature>(params);
}

std::shared_ptr<FoodItem> Main::makeFood(FoodItemParams params) { return std::make_shared<WormBase>(std::move(params)); }

std::shared_ptr<FeedGrownBase> Main::grownAnimal() const { return _hen; }

void Main::sendGrowUpStatix() { LStatix::sendStatixChickenGrowup(); }

void Main::loadGrownAnimal() {
    const auto& big = ChickenArmatureConfig.big;
    _hen = std::make_shared<BigChickenArmature>(
        AnimalArmatureBase::Params{big.file, big.armatureName, std::string(BigChickenMovekeys::breathing)});
    _hen->setName("hen");
    // The hen keeps only a weak reference, since the layer owns the hen. shared_from_this() needs
    // the layer to be held by a shared_ptr already, so this cannot run from the constructor.
    _hen->setOwner(std::static_pointer_cast<Main>(shared_from_this()));
    addChild(_hen, ZoderConfig::bigChicken);
    cp(*_hen, 471 + xOffset(), 37);
    _hen->fnForBreathing();
}

void Main::fnForBeginEgg() {
    // Raised at once, not with the delayed count, so fnForEgg finds the right slot whenever the
    // movement ends.
    ++eggTaps_;
    // Counted a second after the release, on the layer's own timeline: the prompts never clear it.
    later(1, [this] {
        ++_number;
        fnForAddNumber(_number);
        CountEffects::loadParticleBoom(*this, _number, LTools::CP(848 + xOffset(), 80), 0);
    });
}

void Main::fnForEgg() {
    int slot = eggTaps_;
    // An error while the egg is made is logged once; the end test runs all the same.
    engine::Context::current().guard([&] { loadEgg(slot); });
    // Uses the slot read above, so the end test judges the same egg that was just sent off.
    fnForIsEnd(slot);
}

void Main::loadEgg(int slot) {
    engine::Vec2 start = LTools::CP(848 + xOffset(), 65);
    engine::Vec2 target = slotPoint(slot) + engine::Vec2{0, 30};
    auto egg = std::make_shared<qx::SpriteClass>(kEgg);
    egg->setName("egg");
    egg->setPosition(start);
    egg->setRotation(-90);
    addChild(egg, ZoderConfig::ui - 1);
    // The trail gets the same start, target, 0.5 seconds and height 100 as the jump below; change
    // them together or the trail leaves the egg.
    CountEffects::loadJumpParticle(*this, start, target, 0.5, 100, ZoderConfig::ui);
    auto* raw = egg.get();
    // The egg starts at 999, just below the items, and is raised to 1000 by the last step. The
    // step holds a plain pointer because it belongs to the egg's own action; a shared one could
    // keep the egg alive through itself.
    egg->line({engine::ValueList{"union", engine::ValueList{"jumpTo", 0.5, target, 100, 1},
                                 engine::ValueList{"rotateTo", 0.5, 0}},
               qx::fnStep([raw] { raw->setLocalZ(ZoderConfig::ui); })});
}

void Main::fnForIsEnd(int slot) {
    if (ended_) return;
    // With n_ = 3, eggs 1 and 2 bring the finger back and egg 3 goes on to the ending.
    if (slot < n_) {
        fnForFingerPrompt();
        return;
    }
    // Set before the delayed steps, so another call cannot start the ending or send the statistics
    // twice.
    ended_ = true;
    LStatix::sendStatixChickenEgg();
    // The hen has bound its touch again just before this call, so unbinding here is what stops
    // further taps.
    if (_hen) _hen->unbindTouch();
    later(2, [this] {
        if (_hen) _hen->fnForHappy();
        loadFlowers();
        sound::lplaySound(kCheer);
        // Counted from inside the first delay: the hand-over comes 6 seconds after the last egg's
        // end test.
        later(4, [this] { fnForHandOver(); });
    });
}

}  // namespace number::chicken
