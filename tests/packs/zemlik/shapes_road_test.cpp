// The shape scenes' roads in and out, played by touch: the semicircle's stand-ins up to the fifth
// switch and the cheer that moves on to the oval, back, the next-shape button, the dot game, the
// guide hand, the error paths, and the headless command.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/image_io.h"
#include "framework/registry.h"
#include "packs/zemlik/app/common/encourage/MainLayer.h"
#include "packs/zemlik/app/common/layer/BaseMainLayer.h"
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
#include "packs/zemlik/shapes_fixture.h"
#include "support/program.h"

namespace {

using engine::Vec2;
using zemlik_test::ShapeGame;
using zemlik_test::screenshotPath;

// Drives the shape scenes with simulated taps and seconds, then reads the outcome from the scene
// name, the app's globals, the control state behind info(), and the recorded sounds and errors. A
// switch locks the wheel until the new item's act ends, so playStandIn comes between two switches.
// CYCLE_SCENE_COUNT decides what a switch does: below five it rebuilds the layers, at five it
// shows the cheer and moves on to the next shape. Moving to another shape passes through
// "loading", so the tests wait for the new name before they use its layers. The headless tests run
// the program instead and judge pixels of its screenshot.
class ShapeRoad : public ShapeGame {};

TEST_F(ShapeRoad, FiveSwitchesCheerAndMoveOnToTheOval) {
    openShape("semicircle");
    // The item shown on opening counts as one, so slots 2, 3 and 4 bring the count to 4 and the
    // tap on slot 1 below makes it 5.
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 1);
    int slots[] = {2, 3, 4};
    for (int slot : slots) {
        switchTo(slot);
        EXPECT_EQ(mainLayer()->item(), zemlik::ControllInfo::itemIndex("semicircle", slot));
        playStandIn();
    }
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 4);
    const int item = info().gameItemIndex;
    // Kept from before the tap, to show that the fifth switch rebuilds nothing.
    auto oldMain = shapeScene()->getMainLayer();
    // Set by hand, so that finding it false after the switch proves that the cheer path clears it.
    h.app().globals.GLOBAL_TOUCH_LOCK = true;
    auto at = iconAt(1);
    h.tap(at.x, at.y);
    h.advance(0.3);
    h.screenshot(screenshotPath("semicircle_wheel_mid_turn.png"));
    h.advance(1.25);  // the fifth switch has ended
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 5);
    EXPECT_FALSE(h.app().globals.GLOBAL_TOUCH_LOCK);
    ASSERT_TRUE(h.find("encourageLayer"));
    EXPECT_EQ(h.find("encourageLayer")->parent(), shapeScene()->getButtonLayer().get());
    EXPECT_FALSE(guideLayer()->isVisible());
    EXPECT_EQ(shapeScene()->getMainLayer(), oldMain) << "the old layers stay";
    // Still 1, the item of slot 4. A rebuild for slot 1 would have stored 2, although topIndex has
    // already moved to 1.
    EXPECT_EQ(info().gameItemIndex, item);
    EXPECT_EQ(info().topIndex, 1);
    h.screenshot(screenshotPath("semicircle_cheer.png"));
    // Taps during the cheer are swallowed by it, the next-shape button's too.
    auto wheelNode = wheel();
    h.tap(at.x, at.y);
    EXPECT_TRUE(wheelNode->isTurning);
    clearRecords();
    tapNode(std::dynamic_pointer_cast<zemlik::ShapeButtonLayer>(shapeScene()->getButtonLayer())->btnNext());
    EXPECT_EQ(played("right_touch"), 0);
    wheelNode->turntableMoveOut();  // no way back on the cheer path
    h.advance(1.8);
    EXPECT_EQ(sceneName(), "semicircle") << "the cheer shows for its delayTime";
    h.advance(0.2);
    EXPECT_EQ(sceneName(), "loading");
    EXPECT_EQ(info().gameItemIndex, 1) << "the oval opens on its slot-1 item";
    secondsUntil([&] { return sceneName() == "oval"; }, 2);
    h.frames(1);
    EXPECT_EQ(wheel()->topIndex, 1);
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 1);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(ShapeRoad, AnEncouragementLayerWithoutDelayTimeWaitsOneSecond) {
    start();
    // Puts a bare layer without a delayTime under the cheer's name, so the scene has to fall back
    // on its own wait.
    qx::fw().nodes.add("app.common.encourage.MainLayer", [](const engine::Value& p) {
        return std::make_shared<qx::LayerClass>(p);
    });
    enterShape("circle");
    // Makes the next switch the fifth, which reaches the cheer without playing the acts before it.
    h.app().globals.CYCLE_SCENE_COUNT = 4;
    switchTo(2);
    // 0.9 s and then 1.05 s in all bracket the one-second wait.
    h.advance(0.9);
    EXPECT_EQ(sceneName(), "circle");
    h.advance(0.15);
    EXPECT_EQ(sceneName(), "loading");
    secondsUntil([&] { return sceneName() == "semicircle"; }, 2);
}

TEST_F(ShapeRoad, BackLeavesTheControlStateAsItWasAndTheWelcomePageCopes) {
    openShape("circle");
    switchTo(3);
    playStandIn();
    // A copy, not a reference, so the comparison after leaving is with the old values.
    auto before = info();
    auto back = mainLayer()->btnBack;
    auto c = centreOf(*back);
    clearRecords();
    // Press and release are sent apart, with a frame between them, because the shrunken scale
    // exists only while the finger is down. The click sound belongs to the press.
    h.down(c.x, c.y);
    EXPECT_DOUBLE_EQ(back->scaleX(), 0.9);
    EXPECT_EQ(played(zemlik::BaseMain::kClickSound), 1);
    h.frames(1);
    h.up(c.x, c.y);
    EXPECT_DOUBLE_EQ(back->scaleX(), 1.0) << "back to scale 1 before leaving";
    h.frames(1);
    EXPECT_EQ(sceneName(), "gameplay");
    EXPECT_EQ(info().curSceneName, before.curSceneName);
    EXPECT_EQ(info().topIndex, before.topIndex);
    EXPECT_EQ(info().gameItemIndex, before.gameItemIndex);
    auto page = h.findType<zemlik::gameplay::Main>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->state(), zemlik::gameplay::Main::State::Welcome);
    // The leading minus marks a page's end. The page is that of circle slot 3, the item on show
    // when the button was pressed.
    EXPECT_TRUE(sent("-场景时长-圆喷头")) << "the layer ends its page when it leaves first";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(ShapeRoad, TheNextShapeButtonMovesOnOnce) {
    openShape("oval");
    auto buttons = std::dynamic_pointer_cast<zemlik::ShapeButtonLayer>(shapeScene()->getButtonLayer());
    tapNode(buttons->btnNext());
    // The second tap must not carry on past the circle. The index stays 4, the item in the
    // circle's slot 1.
    tapNode(buttons->btnNext());
    EXPECT_EQ(info().gameItemIndex, 4);
    secondsUntil([&] { return sceneName() == "circle"; }, 2);
    h.frames(1);
    EXPECT_EQ(mainLayer()->item(), 4);
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(ShapeRoad, TheDotGameGoesBackToTheWelcomePageWhenNoShapeIsNamed) {
    start();
    // "select" names no shape, so the dot game has no shape scene to return to.
    info().curSceneName = "select";
    h.app().game.enterScene("Dot", engine::ValueMap{{"sceneID", 1}});
    h.frames(2);
    EXPECT_EQ(sceneName(), "Dot");
    h.tap(480, 270);
    EXPECT_EQ(sceneName(), "loading");
    secondsUntil([&] { return sceneName() == "gameplay"; }, 2);
}

// ---- the guide hand ----

TEST_F(ShapeRoad, TheGuideHandComesByIdlenessAndGoesWithATouch) {
    openShape("semicircle");
    auto guide = guideLayer();
    ASSERT_TRUE(guide);
    EXPECT_EQ(info().gameState, "showItem");
    // 9.8 s shows nothing and 10.1 s shows the hand, which brackets an idle wait of ten seconds.
    h.advance(9.8);
    EXPECT_FALSE(guide->guide);
    h.advance(0.3);
    ASSERT_TRUE(guide->guide);
    EXPECT_EQ(guide->guide->position(), Vec2(620, 240)) << "at the item";
    h.screenshot(screenshotPath("semicircle_guide_hand.png"));
    // The item's tap reaches the item through the guide, removes the hand and ends the act.
    playStandIn();
    EXPECT_FALSE(guide->guide);
    EXPECT_EQ(info().gameState, "showRef");
    h.advance(10.0);
    ASSERT_TRUE(guide->guide);
    EXPECT_EQ(guide->guide->position(), Vec2(900, 480)) << "at the refresh button";
    // Asking again while a hand is showing must not add a second one, hence the count by node
    // name.
    guide->showGuide();
    EXPECT_EQ(h.findAll([](engine::Node& n) { return n.name() == "guide"; }).size(), 1u);
    // A wheel switch removes the hand; in "touchDot" the wait shows nothing.
    switchTo(2);
    EXPECT_FALSE(guide->guide);
    // Forced by hand. Guide has a place for this state too, so only the state check keeps the hand
    // away after the wait.
    info().gameState = "touchDot";
    h.tap(480, 300);
    h.advance(10.5);
    EXPECT_FALSE(guide->guide);
}

// ---- error paths ----

TEST_F(ShapeRoad, ABaseMainWithoutLoadBgReachesTheTrapAndTheLoopGoesOn) {
    start();
    auto layer = qx::createNode("app.common.layer.BaseMainLayer");
    h.scene()->addChild(layer);
    // Must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(h.errors().empty());
    EXPECT_NE(h.errors().back().find("请实现未实现的 loadBg() 函数！"), std::string::npos) << h.errors().back();
    h.advance(0.5);
    EXPECT_EQ(sceneName(), "gameplay");
    // Touch is bound after loadBg in the build, so an unbound layer shows how far the build got.
    EXPECT_EQ(layer->touchState(), engine::TouchState::Unbound) << "the build stopped at loadBg";
}

TEST_F(ShapeRoad, AShapeSceneWithoutGuideOrRainLayerSwitchesAllTheSame) {
    start();
    // Has to come before the scene is entered, because the scene creates its layers then.
    h.app().pack.modules.erase("app.common.layer.GuideLayer");
    enterShape("semicircle");
    EXPECT_FALSE(shapeScene()->getGuideLayer());
    EXPECT_FALSE(shapeScene()->rainLayer);
    switchTo(3);
    EXPECT_EQ(mainLayer()->item(), 3);
    // Leads the next switch to the cheer, which hides the guide hand's layer in a full scene and
    // here has none to hide.
    h.app().globals.CYCLE_SCENE_COUNT = 4;
    playStandIn();
    switchTo(1);
    EXPECT_TRUE(h.find("encourageLayer"));
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- the program, headless ----

class HeadlessShape : public ::testing::TestWithParam<const char*> {};

TEST_P(HeadlessShape, DrawsTheSceneWithItsWheel) {
    auto shot =
        testing_support::runHeadlessShot({"--pack", "zemlik", "--headless", "--scene", GetParam(), "--seconds", "3"});
    EXPECT_EQ(shot.run.status, 0) << shot.run.output;
    auto& image = shot.image;
    ASSERT_TRUE(image) << "no screenshot written";
    // Takes y upwards from the bottom, as the scene does, while image rows count from the top. In
    // an image 540 rows high, y 110 reads row 429.
    auto at = [&](int x, int y) { return image->at(x, image->height - 1 - y); };
    auto wheelFace = at(165, 110);  // the wheel's pale face between its lower icons
    auto ground = at(480, 40);      // the scene's background
    EXPECT_GT(wheelFace.b, 180) << "the wheel stands in the lower left";
    // Adds up the differences of the three channels, so a change in any one of them counts: 20, 8
    // and 5 make 33 and pass the limit of 30.
    int apart = std::abs(wheelFace.r - ground.r) + std::abs(wheelFace.g - ground.g) + std::abs(wheelFace.b - ground.b);
    EXPECT_GT(apart, 30) << "the wheel's face shows, not the background";
    auto refresh = at(900, 480);  // the blue refresh button
    EXPECT_GT(refresh.b, refresh.r);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeadlessShape, ::testing::Values("oval", "semicircle", "circle"));

}  // namespace
