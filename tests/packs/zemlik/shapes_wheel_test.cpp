// The item wheel of the shape scenes, played by touch: which taps count and which slot they pick,
// the turn, the slide, the rebuilt layers, the page timings, and the way back in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/store.h"
#include "packs/zemlik/shapes_fixture.h"

namespace {

using engine::Vec2;
using zemlik::TurntableSprite;
using zemlik_test::ShapeGame;

class Wheel : public ShapeGame {};

// A tap on a fresh oval scene: where, the top slot before, and what it must do.
struct TapCase {
    const char* name;
    int top;                    // slot on top when the scene opens
    std::function<Vec2(class WheelTap&)> at;
    int clicks;                 // click effects the tap starts
    int chosen;                 // slot that turns to the top; 0: no turn
    double rotation;            // degrees clockwise
    Vec2 parentShift{0, 0};     // the button layer moved before the tap
};
void PrintTo(const TapCase& c, std::ostream* os) { *os << c.name; }

class WheelTap : public Wheel, public ::testing::WithParamInterface<TapCase> {
public:
    Vec2 icon(int slot) { return iconAt(slot); }
    Vec2 centre() { return wheelCentre(); }
};

TEST_P(WheelTap, PicksTheNearestIconWithinReach) {
    const auto& c = GetParam();
    start();
    info().curSceneName = "oval";
    info().topIndex = c.top;
    enterShape("oval");
    auto w = wheel();
    ASSERT_EQ(w->topIndex, c.top);
    EXPECT_DOUBLE_EQ(w->rotation(), 45 + (c.top - 1) * 90.0);
    if (c.parentShift != Vec2{0, 0}) {
        auto buttons = shapeScene()->getButtonLayer();
        buttons->setPosition(c.parentShift);
    }
    const double before = w->rotation();
    Vec2 p = c.at(*this);
    clearRecords();
    h.tap(p.x, p.y);
    EXPECT_EQ(played(TurntableSprite::kClickSound), c.clicks);
    if (c.chosen == 0) {
        EXPECT_EQ(w->topIndex, c.top);
        EXPECT_FALSE(w->isTurning);
        EXPECT_FALSE(sent("kpt081"));
        h.advance(0.6);
        EXPECT_DOUBLE_EQ(w->rotation(), before);
        return;
    }
    EXPECT_EQ(w->topIndex, c.chosen);
    EXPECT_TRUE(w->isTurning);
    EXPECT_EQ(played(TurntableSprite::kTurnSound), 1);
    EXPECT_TRUE(sent("kpt081")) << "the first counted wheel change";
    h.advance(0.55);
    EXPECT_NEAR(w->rotation(), before + c.rotation, 1e-6);
    for (int s = 1; s <= 4; ++s) EXPECT_NEAR(w->item(s).rotation() + w->rotation(), 0, 1e-6) << "icons stay upright";
    // The chosen icon is at the top, straight above the centre.
    auto top = iconAt(c.chosen), mid = wheelCentre();
    EXPECT_NEAR(top.x, mid.x, 1e-6);
    EXPECT_GT(top.y, mid.y);
}

Vec2 towards(Vec2 from, Vec2 to, double distance) {
    Vec2 d = to - from;
    return from + d * (distance / d.length());
}

INSTANTIATE_TEST_SUITE_P(
    Taps, WheelTap,
    ::testing::Values(
        TapCase{"TopIcon", 1, [](WheelTap& w) { return w.icon(1); }, 1, 0, 0},
        TapCase{"At139", 1, [](WheelTap& w) { return towards(w.centre(), w.icon(1), 139); }, 1, 0, 0},
        TapCase{"At140", 1, [](WheelTap& w) { return towards(w.centre(), w.icon(1), 140); }, 0, 0, 0},
        // Slots 2 and 3 as near: the later slot wins; slots 1 to 3 each click on the way.
        TapCase{"TieOfSlots2And3", 1,
                [](WheelTap& w) { return (w.icon(2) + w.icon(3)) * 0.5; }, 3, 3, 180},
        TapCase{"From4To1Is90", 4, [](WheelTap& w) { return w.icon(1); }, 1, 1, 90},
        // Slots 1 and 3 lie as far from slot 4: both click before it.
        TapCase{"From1To4Is270", 1, [](WheelTap& w) { return w.icon(4); }, 3, 4, 270},
        TapCase{"UnderAMovedParent", 1, [](WheelTap& w) { return w.icon(2); }, 2, 2, 90, Vec2{120, 60}}),
    [](const auto& info) { return std::string(info.param.name); });

// A whole switch from slot 1 to slot 3 of the semicircle: slide, timings, new layers, and back.
TEST_F(Wheel, SwitchSlidesOutRebuildsTheLayersAndComesBackWhenTheActEnds) {
    openShape("semicircle");
    auto w = wheel();
    auto frame = std::dynamic_pointer_cast<zemlik::ShapeButtonLayer>(shapeScene()->getButtonLayer())->frame;
    auto oldMain = shapeScene()->getMainLayer();
    auto oldBg = shapeScene()->getBackgroundLayer();
    EXPECT_EQ(mainLayer()->item(), 2);
    EXPECT_EQ(info().gameState, "showItem");
    const Vec2 home = w->position(), frameHome = frame->position();
    clearRecords();
    auto at = iconAt(3);
    h.tap(at.x, at.y);
    h.advance(0.95);
    EXPECT_EQ(w->position(), home) << "the slide starts at 1.0 s";
    h.advance(0.6);
    EXPECT_NEAR(w->position().x, home.x - 500, 1e-6);
    EXPECT_NEAR(frame->position().x, frameHome.x - 500, 1e-6);
    EXPECT_EQ(analytics(), (std::vector<std::string>{"kpt081", "-场景时长-半圆孔雀", "kpt012", "+场景时长-半圆刺猬"}));
    EXPECT_EQ(info().topIndex, 3);
    EXPECT_EQ(info().gameItemIndex, 3);
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 2);
    EXPECT_NE(shapeScene()->getMainLayer(), oldMain);
    EXPECT_NE(shapeScene()->getBackgroundLayer(), oldBg);
    EXPECT_FALSE(oldMain->parent());
    EXPECT_EQ(mainLayer()->item(), 3);
    EXPECT_EQ(mainLayer()->slot(), 3);
    EXPECT_EQ(h.app().nv.count("addAd"), 1);
    // The rebuilt layers stand in their places: background, main, guide, buttons.
    EXPECT_LT(shapeScene()->getBackgroundLayer()->localZ(), mainLayer()->localZ());
    EXPECT_LT(mainLayer()->localZ(), guideLayer()->localZ());
    EXPECT_LT(guideLayer()->localZ(), shapeScene()->getButtonLayer()->localZ());
    // Locked until the act ends; a tap on the wheel meanwhile does nothing but reaches the item.
    EXPECT_TRUE(w->isTurning);
    clearRecords();
    auto icon = iconAt(1);
    h.tap(icon.x, icon.y);
    EXPECT_EQ(played(TurntableSprite::kClickSound), 0);
    w->turntableMoveOut();  // the act is not over, but the layer may ask: the wheel comes back once
    w->turntableMoveOut();
    h.advance(0.6);
    EXPECT_NEAR(w->position().x, home.x, 1e-6) << "no drift";
    EXPECT_NEAR(frame->position().x, frameHome.x, 1e-6);
    EXPECT_FALSE(w->isTurning);
    EXPECT_TRUE(w->isCanTouch);
    w->turntableMoveOut();  // not slid out: ignored
    h.advance(0.6);
    EXPECT_NEAR(w->position().x, home.x, 1e-6);
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(Wheel, TheStandInsActEndsOnItsTapAndBringsTheWheelBack) {
    openShape("circle");
    switchTo(2);
    auto w = wheel();
    const double out = w->position().x;
    EXPECT_EQ(mainLayer()->item(), 2);
    EXPECT_EQ(info().gameState, "showItem");
    playStandIn();
    EXPECT_EQ(info().gameState, "showRef");
    EXPECT_NEAR(w->position().x, out + 500, 1e-6);
    EXPECT_FALSE(w->isTurning);
    tapNode(mainLayer()->standIn());  // a second tap ends nothing more
    h.advance(0.6);
    EXPECT_NEAR(w->position().x, out + 500, 1e-6);
}

TEST_F(Wheel, ASecondSwitchWhileOneRunsIsIgnored) {
    openShape("oval");
    auto w = wheel();
    clearRecords();
    auto at = iconAt(2);
    h.tap(at.x, at.y);
    w->turntableRotate(4, 180);  // straight in, past the tap's lock
    EXPECT_EQ(w->topIndex, 2);
    h.advance(1.6);
    EXPECT_EQ(info().topIndex, 2);
    EXPECT_EQ(played(TurntableSprite::kTurnSound), 1);
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 2);
}

// The wheel remembers its slot in its scene: a scene rebuilt while curSceneName names it starts
// there and builds that slot's item; any other name starts on slot 1.
TEST_F(Wheel, ARebuiltSceneStartsOnTheStoredSlotOnlyInItsOwnShape) {
    openShape("oval");
    switchTo(4);
    ASSERT_EQ(info().topIndex, 4);
    enterShape("Oval");
    EXPECT_EQ(wheel()->topIndex, 4);
    EXPECT_EQ(info().gameItemIndex, 4);
    EXPECT_EQ(mainLayer()->item(), 4);
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 1) << "a new scene counts its switches anew";
    info().curSceneName = "select";
    enterShape("oval");
    EXPECT_EQ(wheel()->topIndex, 1);
    EXPECT_EQ(info().topIndex, 1);
    EXPECT_EQ(mainLayer()->item(), 1);
    EXPECT_EQ(info().curSceneName, "oval");
}

// A damaged or edited "changeTurntable" count: the tap counts from 0 again (the first change's
// report goes out), the log names the key, and the count stored is 1.
class DamagedCount : public Wheel, public ::testing::WithParamInterface<double> {};

TEST_P(DamagedCount, TheWheelCountsAfreshAndSaysSo) {
    start();
    qx::ST::setNumber("changeTurntable", GetParam());
    info().curSceneName = "oval";
    info().topIndex = 1;
    enterShape("oval");
    clearRecords();
    h.engine().log.clear();
    auto at = iconAt(2);
    h.tap(at.x, at.y);
    EXPECT_EQ(wheel()->topIndex, 2);
    EXPECT_TRUE(sent("kpt081"));
    int naming = 0;
    for (const auto& l : h.engine().log.printed()) naming += l.find("\"changeTurntable\"") != std::string::npos;
    EXPECT_EQ(naming, 1);
    EXPECT_EQ(qx::ST::getNumber("changeTurntable"), 1);
    h.advance(1);
    for (const auto& e : h.errors()) ADD_FAILURE() << e;
}

const char* const kStoredNames[] = {"Huge", "Infinite", "NaN", "LargestInt", "Negative"};

INSTANTIATE_TEST_SUITE_P(Stored, DamagedCount,
                         ::testing::Values(1e20, std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::quiet_NaN(), 2147483647.0, -1.0),
                         [](const auto& info) { return std::string(kStoredNames[info.index]); });

}  // namespace
