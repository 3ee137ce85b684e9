// The drawing pack's first road played by touch: welcome page, Play, the shape-choice page, a
// shape through the loading scene to its stand-in and back, Home, the video button.
#include <gtest/gtest.h>

#include "engine/label.h"
#include "packs/shared/scene/LoadingScene.h"
#include "packs/shared/scene/StandInLayer.h"
#include "packs/zemlik/app/choose/layer/MainLayer.h"
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
#include "packs/zemlik/zemlik_fixture.h"

namespace {

using zemlik::gameplay::Main;
using zemlik_test::ZemlikGame;

// Timing event names, in Chinese "scene duration" followed by shape choice, choice page and
// welcome page. The log holds them with "+" where a timing begins and "-" where it ends; the
// choice page runs the first two side by side.
constexpr const char* kShapes = "场景时长-形状选择";
constexpr const char* kSelect = "场景时长-选择页面";
constexpr const char* kWelcome = "场景时长-首页选择";

// GoogleTest builds a new fixture object for each TEST_F, so no test relies on what an earlier one
// left behind.
class Road : public ZemlikGame {
protected:
    // Looked up on each call because entering a scene brings a new page; fetch it again after a
    // scene change.
    std::shared_ptr<Main> page() const { return h.findType<Main>(); }

    // From the welcome page to the choice page with its shapes dropped in.
    void toChoicePage() {
        start();
        // A failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_EQ(sceneName(), "gameplay");
        tapNode(page()->playBtn());
        h.advance(0.2);
        ASSERT_EQ(sceneName(), "choose");
        h.advance(1.4);
    }
};

TEST_F(Road, WelcomePageShowsTheTitleAndPlayAlone) {
    start();
    EXPECT_EQ(sceneName(), "gameplay");
    EXPECT_EQ(h.audio().music(), Main::kMusic);
    EXPECT_EQ(played(Main::kTitleFallSound), 1);
    auto p = page();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->state(), Main::State::Welcome);
    EXPECT_EQ(p->title()->position(), engine::Vec2(505, 740)) << "starts above the screen";
    h.advance(0.6);
    EXPECT_NEAR(p->title()->position().x, 505, 1e-9);
    EXPECT_NEAR(p->title()->position().y, 360, 1e-6);
    EXPECT_EQ(p->playBtn()->position(), engine::Vec2(520, 40));
    EXPECT_FALSE(p->MVBtn()) << "no video button with the switch off";
    EXPECT_EQ(h.app().nv.count("removeAd"), 1);
    // The whole log is compared, so one extra or missing event fails the test.
    EXPECT_EQ(analytics(), (std::vector<std::string>{std::string("+") + kWelcome}));
}

TEST_F(Road, PlayLeadsToTheChoicePageAndAShapeToItsScene) {
    start();
    h.advance(1.0);
    auto play = page()->playBtn();
    clearRecords();
    tapNode(play);  // down, one frame, up, one frame
    EXPECT_EQ(played(Main::kTitleSound), 1);
    // tapNode has already used two frames, about 0.033 s, so roughly 0.117 s of waiting remains to
    // reach 0.15 s. The tolerance is one and a half frames, 0.025 s.
    double t = 2.0 / 60 + secondsUntil([&] { return sceneName() == "choose"; });
    EXPECT_NEAR(t, 0.15, 1.5 / 60);
    EXPECT_EQ(info().curSceneName, "select");
    auto sentNow = analytics();
    ASSERT_GE(sentNow.size(), 2u);
    EXPECT_EQ(sentNow[0], std::string("-") + kWelcome) << "the welcome timing ends as its page leaves";
    EXPECT_EQ(sentNow[1], std::string("+") + kShapes);
    EXPECT_LE(secondsUntil([&] { return sent(std::string("+") + kSelect); }), 0.02);

    h.advance(1.4);  // the drop-in
    auto choose = h.findType<zemlik::choose::Main>();
    ASSERT_TRUE(choose);
    EXPECT_TRUE(choose->btnBack()->isVisible());
    // Index 2 is followed from here through gameItemIndex to the shape scene's item().
    const auto& middle = choose->item(2);
    EXPECT_EQ(middle.sceneName, "Semicircle");
    clearRecords();
    tapNode(middle.node);
    EXPECT_EQ(played("updatesounds/semicircle/semicircle.mp3"), 1);
    EXPECT_EQ(played(Main::kShapeSound), 1);
    EXPECT_EQ(analytics(), (std::vector<std::string>{"kpt004"}));
    // A second shape within the 1.2 s changes nothing.
    tapNode(choose->item(1).node);
    tapNode(choose->btnBack());
    EXPECT_EQ(played("updatesounds/oval"), 0);
    EXPECT_EQ(played(Main::kHomeSound), 0);
    // 6 frames have passed since the tap.
    t = 6.0 / 60 + secondsUntil([&] { return sent("kpt010"); });
    // Three taps of two frames each make 6/60 = 0.1 s, which is added so that the time counts from
    // the first shape tap.
    EXPECT_NEAR(t, Main::kShapeSeconds, 1.5 / 60);
    EXPECT_EQ(sceneName(), "choose");
    h.frames(1);
    // The order matters: the shape timing ends before kpt010, and the page timing ends last, as
    // the scene is left one frame later.
    EXPECT_EQ(analytics(), (std::vector<std::string>{"kpt004", std::string("-") + kShapes, "kpt010",
                                                     std::string("-") + kSelect}));
    EXPECT_EQ(info().gameItemIndex, 2);
    EXPECT_EQ(sceneName(), "loading");
    h.advance(shared::LoadingScene::kHoldSeconds + 0.05);
    EXPECT_EQ(sceneName(), "semicircle");
    auto shapeMain = h.findType<zemlik::ShapeMain>();
    ASSERT_TRUE(shapeMain);
    EXPECT_EQ(shapeMain->item(), 2);
    tapNode(shapeMain->btnBack);
    h.frames(1);
    EXPECT_EQ(sceneName(), "gameplay");
    ASSERT_TRUE(page());
    EXPECT_EQ(page()->state(), Main::State::Welcome);
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(Road, HomeEndsBothTimingsAndGoesBackToTheWelcomePage) {
    toChoicePage();
    auto choose = h.findType<zemlik::choose::Main>();
    clearRecords();
    auto home = choose->btnBack()->position();
    // Press and release are split so the next checks see the press alone, before any frame runs;
    // the 0.7 scale must therefore be set at once.
    h.down(home.x, home.y);
    EXPECT_EQ(analytics(), (std::vector<std::string>{std::string("-") + kSelect})) << "at the press";
    EXPECT_DOUBLE_EQ(choose->btnBack()->scaleX(), 0.7);
    EXPECT_EQ(played(Main::kHomeSound), 1);
    h.frames(1);
    h.up(home.x, home.y);
    // Shapes ignore taps once Home has begun.
    tapNode(choose->item(3).node);
    EXPECT_EQ(played(Main::kShapeSound), 0);
    // One frame between press and release plus two in tapNode make 3/60 = 0.05 s, leaving about
    // 0.15 s of the 0.2 s.
    double t = 3.0 / 60 + secondsUntil([&] { return sent(std::string("-") + kShapes); });
    EXPECT_NEAR(t, 0.2, 1.5 / 60);
    EXPECT_EQ(analytics(), (std::vector<std::string>{std::string("-") + kSelect, std::string("-") + kShapes}));
    h.frames(1);
    EXPECT_EQ(sceneName(), "gameplay");
    EXPECT_EQ(info().curSceneName, "gameplay");
    EXPECT_EQ(page()->state(), Main::State::Welcome);
}

TEST_F(Road, BackFromAShapeTheWelcomeSceneShowsTheWelcomePage) {
    start();
    for (const char* left : {"oval", "semicircle", ""}) {
        // Set before the scene is entered, because the layer chooses its state from this name:
        // "select" would bring up the shape choice instead.
        info().curSceneName = left;  // a shape scene's back button leaves its name
        h.app().game.enterScene("Gameplay");
        h.advance(0.6);
        ASSERT_EQ(sceneName(), "gameplay");
        auto p = page();
        EXPECT_EQ(p->state(), Main::State::Welcome) << left;
        ASSERT_TRUE(p->playBtn()) << left;
        EXPECT_TRUE(p->playBtn()->isVisible());
        EXPECT_NEAR(p->title()->position().y, 360, 1e-6) << left;
        EXPECT_FALSE(p->btnBack()->isVisible());
    }
    // Play must still work on the last page entered, and must replace the name left by the loop
    // with "select".
    tapNode(page()->playBtn());
    h.advance(0.2);
    EXPECT_EQ(sceneName(), "choose");
    EXPECT_EQ(info().curSceneName, "select");
}

}  // namespace
