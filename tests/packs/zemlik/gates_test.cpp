// The drawing pack's rules that a played road meets only by chance, each at its edge: the moment
// a gate opens (cool-downs, the wheel's unlock, the rain layer's touch, the next fat bee), the
// thresholds of the spines' fall, and the frame orders of the short animations.
#include <gtest/gtest.h>

#include "packs/zemlik/app/circle/layer/MainLayer.h"
#include "packs/zemlik/app/circle/node/BeeFatSprite.h"
#include "packs/zemlik/app/circle/node/BeeSprite.h"
#include "packs/zemlik/app/gameplay/layer/DotMagicLayer.h"
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
#include "packs/zemlik/app/oval/layer/MainLayer.h"
#include "packs/zemlik/app/oval/layer/RainLayer.h"
#include "packs/zemlik/app/oval/node/CactusSprite.h"
#include "packs/zemlik/honeycomb.h"
#include "packs/zemlik/shapes_fixture.h"

namespace {

using engine::Vec2;
using zemlik::oval::CactusSprite;
using zemlik_test::ShapeGame;

std::string picture(const engine::Sprite& s) {
    if (s.spriteFrame()) return "#" + s.spriteFrame()->name;
    return s.texture() ? s.texture()->key() : "";
}

class DrawingGates : public ShapeGame {
protected:
    // A touch-down at the node's centre now and its release a frame later.
    void press(const engine::Node& n) {
        auto c = centreOf(n);
        h.down(c.x, c.y);
        h.frames(1);
        h.up(c.x, c.y);
    }
    // Frames so that the next press comes `frames` after the one made at frame `from`.
    void toFrame(int& now, int target) {
        h.frames(target - now);
        now = target;
    }
};

// ---- cool-downs: a touch before the end is ignored, one after it is taken ----

TEST_F(DrawingGates, TheWelcomeTitleCoolsDownForAFifthOfASecond) {
    start();
    h.advance(0.6);
    auto title = h.findType<zemlik::gameplay::Main>()->title();
    clearRecords();
    int f = 0;
    press(*title);  // frame 0: taken
    f = 1;
    toFrame(f, 11);  // 0.18 s
    press(*title);
    f += 1;
    toFrame(f, 13);  // 0.22 s
    press(*title);
    h.advance(0.2);
    EXPECT_EQ(played(zemlik::gameplay::Main::kTitleSound), 2);
}

TEST_F(DrawingGates, TheTitleBaseCoolsDownForAFifthOfASecond) {
    start();
    h.app().game.enterScene("modeHome");
    h.advance(1.0);
    auto home = h.findType<zemlik::gameplay::DotMagic>();
    ASSERT_TRUE(home);
    clearRecords();
    int f = 0;
    press(*home->title());
    f = 1;
    toFrame(f, 11);
    press(*home->title());
    f += 1;
    toFrame(f, 13);
    press(*home->title());
    h.advance(0.2);
    EXPECT_EQ(played(zemlik::gameplay::BaseMain::kTitleSound), 2);
}

TEST_F(DrawingGates, ACloudCoolsDownForASecond) {
    openShape("oval");
    switchTo(4);
    h.advance(1.0);
    auto rain = std::dynamic_pointer_cast<zemlik::oval::Main>(shapeScene()->getMainLayer())->rain();
    ASSERT_TRUE(rain);
    auto& cloud = *rain->cloudC;
    int f = 0;
    press(cloud);
    f = 1;
    toFrame(f, 58);  // 0.97 s
    press(cloud);
    h.frames(3);
    EXPECT_DOUBLE_EQ(cloud.scaleX(), 0.7) << "not bounced";
    f += 4;
    toFrame(f, 62);  // 1.03 s
    press(cloud);
    h.frames(3);
    EXPECT_LT(cloud.scaleX(), 0.7) << "bounced";
}

// ---- the wheel opens when its slide back has ended ----

TEST_F(DrawingGates, TheWheelTakesTapsOnlyOnceItIsBack) {
    openShape("semicircle");
    switchTo(2);
    auto item = mainLayer()->standIn();
    ASSERT_TRUE(item);
    auto c = centreOf(*item);
    h.down(c.x, c.y);  // the act ends: the wheel slides back over 0.5 s
    h.frames(1);
    h.up(c.x, c.y);
    h.frames(26);  // 0.45 s
    clearRecords();
    auto at = iconAt(3);
    h.tap(at.x, at.y);
    EXPECT_EQ(played(zemlik::TurntableSprite::kClickSound), 0) << "still coming back";
    h.frames(3);  // 0.53 s
    at = iconAt(3);
    h.tap(at.x, at.y);
    EXPECT_GT(played(zemlik::TurntableSprite::kClickSound), 0);
    EXPECT_TRUE(wheel()->isTurning);
}

// ---- the rain layer takes touches once its right cloud is in (0.9 s) ----

TEST_F(DrawingGates, TheRainLayerTakesTouchesFromItsRightCloudsArrival) {
    openShape("oval");
    auto at = iconAt(4);
    h.down(at.x, at.y);  // frame 0; the switch builds the pitaya at 1.5 s (frame 90)
    h.frames(1);
    h.up(at.x, at.y);
    h.frames(141);  // frame 142: 0.87 s after the build
    auto rain = std::dynamic_pointer_cast<zemlik::oval::Main>(shapeScene()->getMainLayer())->rain();
    ASSERT_TRUE(rain);
    EXPECT_NE(rain->touchState(), engine::TouchState::On);
    EXPECT_LT(rain->cloudR->position().y, 560) << "the right cloud is nearly in";
    h.frames(4);  // 0.93 s
    EXPECT_EQ(rain->touchState(), engine::TouchState::On);
}

// ---- the next fat bee may come once the last one has popped out (3.25 s) ----

class FatBeeGate : public DrawingGates {
protected:
    int fatBees() const {
        return int(h.findAll([](engine::Node& n) { return dynamic_cast<zemlik::circle::BeeFatSprite*>(&n) != nullptr; })
                       .size());
    }
    void tapHoneycomb() {
        auto main = std::dynamic_pointer_cast<zemlik::circle::Main>(shapeScene()->getMainLayer());
        auto p = zemlik_test::freeHoneycombPoint(h, *main);
        ASSERT_TRUE(p) << "the bees cover the whole honeycomb";
        h.tap(p->x, p->y);
    }
};

TEST_F(FatBeeGate, NoSecondFatBeeBeforeTheFirstHasPoppedOut) {
    openShape("circle");
    tapHoneycomb();  // frames 0 and 1
    ASSERT_EQ(fatBees(), 1);
    h.frames(190);  // frame 192: 3.2 s
    tapHoneycomb();
    EXPECT_EQ(fatBees(), 1);
    h.frames(4);  // frame 198: 3.3 s
    tapHoneycomb();
    EXPECT_EQ(fatBees(), 2);
}

// ---- the spines' fall thresholds ----

class SpineFall : public DrawingGates {
protected:
    std::shared_ptr<CactusSprite> centre;
    void SetUp() override {
        openShape("oval");
        switchTo(3);
        h.advance(1.8);
        auto main = std::dynamic_pointer_cast<zemlik::oval::Main>(shapeScene()->getMainLayer());
        centre = main->cactusTab.at(1);
        ASSERT_TRUE(centre);
    }
    int living() const { return centre->stabsNum - centre->dropCount; }
    CactusSprite::Stab* livingStab() {
        for (auto& s : centre->stabs)
            if (s.isLife) return &s;
        return nullptr;
    }
    // Takes spines one by one until n live.
    void leave(int n) {
        while (living() > n) centre->dropStabAction(*livingStab());
    }
    const Vec2 far{-1000, -1000};
};

TEST_F(SpineFall, OnTheFirstCactusFewerThanSevenLeftAllFall) {
    leave(7);
    centre->stabsDropFirst(far);
    EXPECT_EQ(living(), 7) << "seven left, none near: none falls";
    centre->stabsDropFirst(livingStab()->node->position());
    EXPECT_EQ(living(), 0) << "the near one falls, then six are left: all fall";
}

TEST_F(SpineFall, OnTheOthersFewerThanFourLeftAllFall) {
    leave(5);
    auto* lone = livingStab();
    // Move the others away from it, so that it alone is near its spot.
    for (auto& s : centre->stabs)
        if (s.isLife && &s != lone) s.node->setPosition(s.node->position() + Vec2{400, 0});
    centre->stabsDrop(lone->node->position());
    EXPECT_EQ(living(), 4) << "four left: they stay";
    centre->stabsDrop(livingStab()->node->position());
    EXPECT_EQ(living(), 0) << "three left: they all fall";
}

TEST_F(SpineFall, AJuiceSpotIsReachedFromUnderFifty) {
    // The last spot of the lean, (222, 61), lies more than 50 from every other one to its right.
    const Vec2 spot{222, 61};
    auto touch = [&](double dx) {
        auto at = centre->toWorld(spot + Vec2{dx, 0});
        return centre->oxidation(at.x, at.y);
    };
    EXPECT_FALSE(touch(50.01)) << "50 away: no spot";
    auto used = touch(49.99);
    ASSERT_TRUE(used);
    EXPECT_NEAR(centre->toNode(*used).x, spot.x, 1e-6);
    EXPECT_NEAR(centre->toNode(*used).y, spot.y, 1e-6);
}

// ---- frame orders ----

TEST_F(SpineFall, TheSpinesGrowInFiveFramesOfAThirtiethOfASecond) {
    auto& spine = *centre->stabs[0].node;
    centre->stabsGrow();
    std::vector<std::string> seen;
    for (int f = 1; f <= 11; f += 2) {  // the middle of each 2-frame step
        h.frames(f == 1 ? 1 : 2);
        seen.push_back(picture(spine));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "kpt/shape3/item2/item2_dot_1.png", "kpt/shape3/item2/item2_dot_2.png",
                        "kpt/shape3/item2/item2_dot_3.png", "kpt/shape3/item2/item2_dot_4.png",
                        "kpt/shape3/item2/item2_dot_5.png", "kpt/shape3/item2/item2_dot_5.png"}));
}

TEST_F(DrawingGates, ASplashRunsItsFiveFramesAndGoes) {
    openShape("oval");
    switchTo(4);
    auto rain = std::dynamic_pointer_cast<zemlik::oval::Main>(shapeScene()->getMainLayer())->rain();
    ASSERT_TRUE(rain);
    const size_t before = rain->children().size();
    rain->createSpray({500, 60}, 0.6);
    std::shared_ptr<engine::Sprite> splash;
    for (const auto& c : rain->children())
        if (c->name() == "spray") splash = std::dynamic_pointer_cast<engine::Sprite>(c);
    ASSERT_TRUE(splash);
    EXPECT_EQ(splash->position(), Vec2(500, 60));
    EXPECT_EQ(splash->localZ(), 15);
    EXPECT_DOUBLE_EQ(splash->scaleX(), 0.6);
    std::vector<std::string> seen;
    for (int k = 0; k < 5; ++k) {
        h.frames(k == 0 ? 3 : 6);  // the middle of each 0.1 s frame
        seen.push_back(picture(*splash));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"kpt/shape3/item4/animations/waterDrop_1_1.png",
                                              "kpt/shape3/item4/animations/waterDrop_1_2.png",
                                              "kpt/shape3/item4/animations/waterDrop_1_3.png",
                                              "kpt/shape3/item4/animations/waterDrop_1_4.png",
                                              "kpt/shape3/item4/animations/waterDrop_1_5.png"}));
    h.frames(4);
    EXPECT_FALSE(splash->parent()) << "gone after its 0.5 s";
    EXPECT_EQ(rain->children().size(), before);
}

}  // namespace
