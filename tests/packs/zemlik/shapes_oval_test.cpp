// The oval scene played by touch from the choice road: the wheel to the cactus row and through
// its three cacti, the wheel to the pitaya and through its rain, and leaving in the middle.
#include <gtest/gtest.h>

#include <algorithm>

#include "packs/zemlik/app/choose/layer/MainLayer.h"
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
#include "packs/zemlik/app/oval/layer/MainLayer.h"
#include "packs/zemlik/app/oval/layer/RainLayer.h"
#include "packs/zemlik/app/oval/node/CactusSprite.h"
#include "packs/zemlik/app/oval/node/Eye.h"
#include "packs/zemlik/shapes_fixture.h"

namespace {

using engine::Vec2;
using zemlik::oval::CactusSprite;
using zemlik::oval::Eye;
using zemlik::oval::Rain;
using zemlik_test::ShapeGame;
using zemlik_test::screenshotPath;

class Oval : public ShapeGame {
protected:
    std::shared_ptr<zemlik::oval::Main> oval() const {
        return std::dynamic_pointer_cast<zemlik::oval::Main>(shapeScene()->getMainLayer());
    }
    // From the welcome page through the choice page's oval into the oval scene.
    void fromTheChoiceRoad() {
        start();
        tapNode(h.findType<zemlik::gameplay::Main>()->playBtn());
        h.advance(1.8);
        auto choose = h.findType<zemlik::choose::Main>();
        ASSERT_TRUE(choose);
        tapNode(choose->item(1).node);
        secondsUntil([&] { return sceneName() == "oval"; }, 4);
        h.frames(1);
        ASSERT_TRUE(oval());
    }
    // Taps the juice spots of the centre cactus in list order until all its spines have fallen.
    int clearCactus(CactusSprite& c, const std::string& shot = "") {
        int touches = 0;
        for (const auto& spot : c.spots()) {
            if (c.dropCount >= c.stabsNum) break;
            auto at = c.toWorld(spot);
            h.tap(at.x, at.y);
            if (++touches == 5 && !shot.empty()) {
                h.advance(0.4);
                h.screenshot(screenshotPath(shot));
            }
        }
        return touches;
    }
};

TEST_F(Oval, CactusRowFromTheChoiceRoad) {
    fromTheChoiceRoad();
    clearRecords();
    switchTo(3);
    EXPECT_EQ(analytics(), (std::vector<std::string>{"kpt081", "-场景时长-椭圆梨", "kpt008", "+场景时长-椭圆仙人掌"}));
    auto main = oval();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->item(), 2);
    ASSERT_EQ(main->cactusTab.size(), 3u);
    auto first = main->cactusTab[1];
    EXPECT_TRUE(first->isFirst);
    EXPECT_EQ(first->clsID, 1);
    EXPECT_EQ(main->cactusTab[2]->clsID, 2);
    EXPECT_EQ(main->cactusTab[3]->clsID, 1);
    h.advance(1.8);  // lean, then into the centre
    EXPECT_NEAR(first->position().x, 580, 1e-6);
    EXPECT_NEAR(first->position().y, 245, 1e-6);
    EXPECT_NEAR(first->scaleX(), 0.9, 1e-9);
    EXPECT_NEAR(first->rotation(), -15, 1e-9);
    for (const auto& s : first->stabs) {
        EXPECT_TRUE(s.isLife);
        EXPECT_EQ(s.node->parent(), main.get()) << "the spines stand on the main layer";
    }
    auto w = wheel();
    const double out = w->position().x;
    clearRecords();
    int touches = clearCactus(*first, "oval_cactus_spots.png");
    EXPECT_EQ(first->dropCount, 18);
    EXPECT_GT(touches, 0);
    EXPECT_EQ(main->oxidationPointTab.size(), size_t(touches));
    EXPECT_EQ(played(CactusSprite::kTouchSound), touches);
    EXPECT_EQ(info().gameState, "showRef");
    h.advance(1.2);
    EXPECT_NEAR(w->position().x, out + 500, 1e-6) << "the wheel is back after the first cactus";
    for (const auto& s : first->stabs) {
        EXPECT_TRUE(s.node->isVisible());
        EXPECT_NEAR(s.node->position().y, 50, 1e-6) << "the first cactus's spines rest on the ground line";
    }
    EXPECT_EQ(main->currentCactus, main->cactusTab[2]);
    EXPECT_NEAR(main->cactusTab[2]->position().x, 580, 1e-6);
    EXPECT_FALSE(main->ground->isVisible());
    h.screenshot(screenshotPath("oval_cactus_second.png"));

    auto second = main->cactusTab[2];
    clearCactus(*second);
    EXPECT_EQ(second->dropCount, 18);
    h.advance(1.2);
    for (const auto& s : second->stabs) EXPECT_FALSE(s.node->isVisible()) << "fallen below the screen";
    EXPECT_EQ(main->currentCactus, main->cactusTab[3]);
    auto third = main->cactusTab[3];
    clearCactus(*third);
    EXPECT_EQ(third->dropCount, 18);
    const Vec2 thirdAt = third->position();
    h.advance(1.2);
    EXPECT_EQ(third->position(), thirdAt) << "no cactus moves after the third";
    EXPECT_NEAR(w->position().x, out + 500, 1e-6) << "the wheel came back once";

    // On to the pitaya: the second counted change sends nothing of its own.
    clearRecords();
    switchTo(4);
    EXPECT_EQ(analytics(), (std::vector<std::string>{"-场景时长-椭圆仙人掌", "kpt007", "+场景时长-椭圆火龙果"}));
    EXPECT_EQ(oval()->item(), 4);
    EXPECT_TRUE(shapeScene()->rainLayer);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The row is drawn nearest in front: the waiting cacti behind the centre one (and never below the
// layer), the spines over every cactus, and while the row advances the leaving cactus, which grows
// towards the child, over the arriving one.
TEST_F(Oval, TheCactusRowDrawsTheNearerCactusInFront) {
    openShape("oval");
    switchTo(3);
    auto main = oval();
    ASSERT_EQ(main->item(), 2);
    auto drawn = [&](const engine::Node& n) {
        const auto& list = main->children();
        return std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &n; }) - list.begin();
    };
    // Far to near: each cactus drawn before the next; none below the layer.
    auto expectOrder = [&](std::vector<int> farToNear, const char* when) {
        for (size_t i = 0; i < farToNear.size(); ++i) {
            const auto& c = *main->cactusTab[farToNear[i]];
            EXPECT_GE(c.localZ(), 0) << when << ": cactus " << farToNear[i];
            if (i > 0) {
                EXPECT_LT(drawn(*main->cactusTab[farToNear[i - 1]]), drawn(c))
                    << when << ": cactus " << farToNear[i - 1] << " is drawn over cactus " << farToNear[i];
            }
        }
    };
    auto first = main->cactusTab[1], second = main->cactusTab[2], third = main->cactusTab[3];
    h.advance(1.8);  // the first in the centre
    EXPECT_EQ(first->localZ(), 1);
    expectOrder({3, 2, 1}, "at rest");
    for (const auto& s : first->stabs) EXPECT_GT(drawn(*s.node), drawn(*second)) << "the spines lie over the row";
    h.screenshot(screenshotPath("oval_cactus_row_rest.png"));

    clearCactus(*first);
    h.advance(0.5 + 0.25);  // half-way through the advance
    expectOrder({3, 2, 1}, "first to second");
    h.screenshot(screenshotPath("oval_cactus_row_advance.png"));
    h.advance(0.5);
    EXPECT_EQ(main->currentCactus, second);
    EXPECT_EQ(second->localZ(), 1) << "the centre cactus";
    expectOrder({3, 2, 1}, "second at rest");
    h.screenshot(screenshotPath("oval_cactus_row_second.png"));

    clearCactus(*second);
    h.advance(0.5 + 0.25);
    expectOrder({3, 2, 1}, "second to third");
    h.screenshot(screenshotPath("oval_cactus_row_advance2.png"));
    h.advance(0.5);
    EXPECT_EQ(main->currentCactus, third);
    EXPECT_EQ(third->localZ(), 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace

namespace {

class Pitaya : public Oval {
protected:
    // The oval scene on its pitaya (wheel slot 4), the clouds in.
    void openPitaya() {
        openShape("oval");
        switchTo(4);
        ASSERT_EQ(oval()->item(), 4);
        h.advance(1.0);
    }
    std::shared_ptr<Rain> rain() { return oval()->rain(); }
    Vec2 pitayaPoint() const { return {700, 200}; }
    void touchPitaya(int times) {
        for (int i = 0; i < times; ++i) {
            h.tap(pitayaPoint().x, pitayaPoint().y);
            h.advance(0.1);
        }
    }
    void tapCloud(const engine::Node& cloud) {
        auto box = cloud.worldBoundingBox();
        h.tap(box.origin.x + box.size.width / 2, box.origin.y + box.size.height * 0.6);
    }
    // Every rain clip the scene started is silent.
    void expectNoRainSound() {
        for (const auto& c : h.audio().calls()) {
            if (c.op == "effect" && c.path == Rain::kRain) {
                EXPECT_FALSE(h.audio().isPlaying(c.handle)) << c.handle;
            }
        }
    }
};

TEST_F(Pitaya, ThreeTouchesACloudTapHeavyRainAndTheEnd) {
    openPitaya();
    auto main = oval();
    auto r = rain();
    ASSERT_TRUE(r);
    EXPECT_EQ(shapeScene()->rainLayer, r);
    EXPECT_EQ(r->parent(), main.get()) << "straight on the main layer";
    EXPECT_NEAR(r->cloudR->position().y, 540, 1e-6);
    EXPECT_EQ(r->touchState(), engine::TouchState::On);

    // Three touches: counted, the pupils turn toward the finger, drizzle drops at the touch.
    touchPitaya(3);
    EXPECT_EQ(main->pitayaTouches, 3);
    EXPECT_EQ(r->touchCount, 3);
    for (const auto& eye : {main->eyeL, main->eyeR}) {
        auto pupil = eye->toWorld(eye->eyeball->position());
        auto centre = eye->parent()->toWorld(eye->position());
        EXPECT_NEAR(pupil.distance(centre), Eye::kReach, 1e-6);
        EXPECT_GT(pupil.x, centre.x) << "toward the touch";
    }
    touchPitaya(1);
    EXPECT_EQ(main->pitayaTouches, 3) << "counted up to 3 only";

    clearRecords();
    tapCloud(*r->cloudC);
    EXPECT_TRUE(r->heavyRainBegan());
    EXPECT_EQ(main->pitayaTouches, 0);
    ASSERT_TRUE(r->rainSound);
    const int heavy = *r->rainSound;
    touchPitaya(1);
    EXPECT_EQ(main->pitayaTouches, 0) << "no counting once the heavy rain began";
    h.advance(2.6);  // 2.8 s since the tap
    EXPECT_TRUE(h.audio().isPlaying(heavy));
    EXPECT_EQ(r->dropsMade(), 60);
    h.screenshot(screenshotPath("oval_pitaya_heavy_rain.png"));
    h.advance(0.25);  // 3.05 s
    EXPECT_FALSE(h.audio().isPlaying(heavy)) << "stopped at 3.0 s";
    EXPECT_FALSE(main->isPitayaDropClouds);
    h.advance(0.8);  // 3.85 s
    EXPECT_TRUE(r->cloudR->parent());
    h.advance(0.1);  // 3.95 s
    EXPECT_FALSE(r->cloudL->parent());
    EXPECT_FALSE(r->cloudC->parent());
    EXPECT_FALSE(r->cloudR->parent()) << "gone at 3.9 s";
    h.advance(0.8);  // 4.75 s: 1.7 s after the stop
    EXPECT_FALSE(r->parent());
    EXPECT_FALSE(shapeScene()->rainLayer);
    const int drizzle = r->isCallShowWaterlogging ? 1 : 0;
    EXPECT_EQ(main->puddles(), 60 + drizzle);
    EXPECT_EQ(info().gameState, "showRef");
    h.advance(0.6);
    EXPECT_FALSE(wheel()->isTurning) << "the act's end brought the wheel back";
    expectNoRainSound();
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(Pitaya, CloudTapsBeforeThreeTouchesOnlyBounceAndCoolDown) {
    openPitaya();
    auto r = rain();
    touchPitaya(2);
    tapCloud(*r->cloudL);
    EXPECT_FALSE(r->heavyRainBegan());
    h.advance(0.05);
    EXPECT_LT(r->cloudL->scaleX(), 0.7) << "bounces";
    touchPitaya(1);
    tapCloud(*r->cloudL);  // within 1.0 s of the last accepted one: not delivered
    EXPECT_FALSE(r->heavyRainBegan());
    tapCloud(*r->cloudR);  // another cloud is
    EXPECT_TRUE(r->heavyRainBegan());
}

TEST_F(Pitaya, TheDrizzleSpeedsUpWithTouchesAndClearsTheMask) {
    openPitaya();
    auto main = oval();
    auto r = rain();
    h.advance(1.0);
    EXPECT_EQ(r->rainCount, 0) << "no drop before a touch";
    EXPECT_FALSE(r->soundRain) << "no looping drizzle without a counted touch";
    touchPitaya(3);
    EXPECT_FALSE(r->soundRain);
    touchPitaya(1);  // the fourth: 0.125 s between drops
    h.advance(0.2);
    ASSERT_TRUE(r->soundRain);
    const int loop = *r->soundRain;
    EXPECT_TRUE(h.audio().isPlaying(loop));
    secondsUntil([&] { return r->rainCount > Rain::rainCountMax; }, 8);
    EXPECT_EQ(main->mask->opacity(), 0);
    EXPECT_EQ(main->eyeL->maskUp->opacity(), 0);
    h.advance(0.5);
    EXPECT_FALSE(h.audio().isPlaying(loop)) << "the drizzle's end stops its loop";
    EXPECT_EQ(main->puddles(), 1) << "the drizzle asks for one puddle";
}

// Leaving while it rains leaves no rain sound: the back button mid heavy rain, and a wheel
// switch in a scene that opened on the pitaya (back from the dot game).
TEST_F(Pitaya, LeavingMidRainSilencesIt) {
    openPitaya();
    touchPitaya(4);
    tapCloud(*rain()->cloudC);
    h.advance(1.0);
    tapNode(oval()->btnBack);
    h.frames(2);
    EXPECT_EQ(sceneName(), "gameplay");
    expectNoRainSound();
    EXPECT_EQ(info().curSceneName, "oval") << "back leaves the control state as it was";
    EXPECT_EQ(info().topIndex, 4);
}

TEST_F(Pitaya, RefreshOpensTheDotGameWhoseTapReturnsToThePitaya) {
    openPitaya();
    tapNode(oval()->btnRefresh);
    h.frames(2);
    EXPECT_EQ(sceneName(), "Dot");
    h.advance(0.5);
    h.tap(480, 270);
    secondsUntil([&] { return sceneName() == "oval"; }, 3);
    h.frames(1);
    ASSERT_TRUE(oval());
    EXPECT_EQ(oval()->item(), 4) << "the scene opens on the stored slot's item";
    EXPECT_EQ(wheel()->topIndex, 4);
    h.advance(1.0);
    touchPitaya(4);
    tapCloud(*rain()->cloudC);
    h.advance(0.5);
    clearRecords();
    auto r = rain();
    switchTo(1);
    EXPECT_FALSE(shapeScene()->rainLayer);
    EXPECT_FALSE(r->parent());
    expectNoRainSound();
    EXPECT_EQ(mainLayer()->item(), 1);
    EXPECT_TRUE(sent("-场景时长-椭圆火龙果"));
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
