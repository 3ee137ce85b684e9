/*
 * Builds the two item games of the oval scene and is the meeting point for their parts. loadItem
 * picks the builder; the cacti and the rain layer then act on their own and come back through the
 * owner interfaces for shared fields, puddles and the end of the act. Touches on the pitaya are
 * counted in touchPitaya and passed on to the rain, which reports its end through
 * setPitayaDropClouds and pitayaStopRainDrop. The rain layer is held weakly here, as it removes
 * itself when done.
 */
#include "packs/zemlik/app/oval/layer/MainLayer.h"

#include "framework/action_lists.h"
#include "framework/display.h"
#include "framework/random.h"
#include "host/app.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/constent/ZTools.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/common/tools/DragonBone.h"
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"
#include "packs/zemlik/app/common/tools/ZTools.h"

namespace zemlik::oval {

namespace {
using engine::Value;
using engine::ValueList;
using engine::Vec2;

double ox() {
    const auto& g = host::app().globals;
    return g.X_OFFSET + g.MOVE_CENTRE;
}
}  // namespace

Main::Main(const Value& params) : ShapeMain("oval", params) {}

void Main::loadItem(int n) {
    if (n == 2) loadCactusRow();
    else if (n == 4) loadPitaya();
    else ShapeMain::loadItem(n);
}

// ---- cactus row ----

void Main::loadCactusRow() {
    ground = qx::D::img(kGround);
    ground->setName("ground");
    ground->setPosition(480 + ox(), 40);
    addChild(ground, -5);
    const Vec2 centre{580 + ox(), 245};
    struct Place {
        int clsID;
        Vec2 at;
        double scale;
        int z;
    };
    // The first stands a little off the centre before it comes in; the others wait up the row
    // behind it (z 0, not below: a child under the layer would lose its touches to the layer),
    // added far to near so that the nearer of them is drawn over the farther.
    const Place places[] = {{1, {540 + ox(), 290}, 0.6, CactusSprite::kZCentre},
                            {2, {697 + ox(), 493}, 0.5, CactusSprite::kZWaiting},
                            {1, {560 + ox(), 560}, 0.3, CactusSprite::kZWaiting}};
    // indexId and the cactusTab key are both i + 1, so the row counts from 1; showCenter finds the
    // neighbours by these places.
    for (int i = 2; i >= 0; --i) {
        auto cactus = std::make_shared<CactusSprite>(
            engine::ValueMap{{"isFirst", i == 0}, {"clsID", places[i].clsID}, {"indexId", i + 1}});
        cactus->setPosition(places[i].at);
        cactus->setScale(places[i].scale);
        addChild(cactus, places[i].z);
        cactusTab[i + 1] = cactus;
    }
    currentCactus = cactusTab[1];
    // After its lean (0.5 s turn, 0.5 s shift) the first cactus comes into the centre.
    line({qx::delayStep(1.0), qx::weakStep(currentCactus, [centre](CactusSprite& c) {
              c.showCenterAction(centre + Vec2{0, 15}, centre);
          })});
}

void Main::removeParticle(const std::shared_ptr<engine::Node>& node, double seconds) {
    tools::ZTools::removeParticle(node, seconds);
}

void Main::scaleToCenter() {
    if (!currentCactus) return;
    // Ends at 0.9, the scale a cactus has when it stands in the centre.
    currentCactus->line({ValueList{"scaleTo", 0.3, 1.05}, ValueList{"scaleTo", 0.3, 0.9}});
}

// ---- pitaya ----

void Main::loadPitaya() {
    const Vec2 at{620 + ox(), 90};
    auto& db = dragonBone();
    db.addFile(kPitayaFile);
    pitaya2 = db.createArmature(kPitayaArmature);
    pitaya2->setName("pitaya2");
    pitaya2->setPosition(at);
    addChild(pitaya2, 1);
    pitaya2->play("normal");
    auto dark = qx::D::img(kMask);
    dark->setName("mask");
    dark->setPosition(at + Vec2{0, 150});
    addChild(dark, 2);
    mask = dark;
    Vec2 eyes[] = {{585 + ox(), 270}, {655 + ox(), 270}};
    for (int i = 0; i < 2; ++i) {
        auto eye = std::make_shared<Eye>();
        eye->setName(i == 0 ? "eyeL" : "eyeR");
        eye->setPosition(eyes[i]);
        // Above the mask (z 2), so the mask does not cover the eyes; each has a maskUp of its own,
        // which the rain fades together with the mask.
        addChild(eye, 3);
        eye->showMaskUp(std::nullopt, kSadEyes);
        (i == 0 ? eyeL : eyeR) = eye;
    }
    auto layer = std::make_shared<Rain>(engine::ValueMap{{"mainLayer", Value(ptr())}});
    addChild(layer, 30);
    rain_ = layer;
    isPitayaDropClouds = true;
    if (auto* scene = zemlikSceneOf(*this)) scene->rainLayer = layer;
}

engine::TouchClaim Main::onTouchBegan(double x, double y) {
    // The touch is used here but not claimed: ShapeMain still decides what is returned.
    if (pitaya2 && pitaya2->isTouchMe(x, y)) touchPitaya(x, y);
    return ShapeMain::onTouchBegan(x, y);
}

void Main::touchPitaya(double x, double y) {
    auto r = rain();
    // The cloud tap that starts the heavy rain sets pitayaTouches back to 0, so without this test
    // three more touches could start a second one.
    if (!r || r->heavyRainBegan()) return;
    // Held at 3 because the cloud tap tests for exactly 3; a fourth one counted would keep the
    // rain from starting.
    if (pitayaTouches < kPitayaTouchesForRain) ++pitayaTouches;
    if (eyeL) eyeL->moveEyeBall(x, y);
    if (eyeR) eyeR->moveEyeBall(x, y);
    r->addTouchCount(1);
    r->showRaindrop(x, y);
    // randomRaindrop re-arms itself, so a second call would run a second loop beside the first. It
    // has to follow addTouchCount, without which its wait would be 0.
    if (!drizzleStarted_) {
        drizzleStarted_ = true;
        r->randomRaindrop();
    }
}

Vec2 Main::getCurrentPoint(Vec2 from, Vec2 to, double limit) const {
    return constent::ZTools::getCurrentPoint(from, to, limit).value_or(from);
}

void Main::pitayaCreateWaterlogging() {
    ++puddles_;
    auto puddle = qx::D::img(kPuddle);
    puddle->setName("puddle");
    // Falls within x 460 to 780 plus ox and y 40 to 70, behind the pitaya, which is at z 1.
    puddle->setPosition(620 + ox() + qx::RD::number(-160, 160), 60 + qx::RD::number(-20, 10));
    puddle->setOpacity(0);
    addChild(puddle, 0);
    puddle->fadeTo(0.3, 200);
}

void Main::setPitayaDropClouds(bool value) {
    isPitayaDropClouds = value;
    if (value) return;
    // The clouds are leaving: the rain ends.
    std::weak_ptr<Rain> weak = rain_;
    // removeClouds gets here from a step of the rain's own actions, which stopDropRain clears, so
    // the stop goes through delayCall and is not made in place. stopDropRain leads to removeClouds
    // and back here once more; isStopDropRain breaks that circle.
    delayCall(
        [weak] {
            if (auto r = weak.lock(); r && !r->isStopDropRain) r->stopDropRain();
        },
        0);
}

void Main::pitayaKillEyes_eyesNode() {
    if (eyeL) eyeL->showEye();
    if (eyeR) eyeR->showEye();
}

void Main::pitayaStopRainDrop() {
    if (eyeL) eyeL->showMaskDown(std::nullopt, kHappyEyes);
    if (eyeR) eyeR->showMaskDown(std::nullopt, kHappyEyes);
    StatixData().pitayaTurnWrite();
    playActionEnd();
}

}  // namespace zemlik::oval
