// The drawing pack's mode homes, played by touch on the development scene "modeHome": the title
// base's time line and title touch, the first-visit hint, the dot-drawing cards and the two-mode
// buttons.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/director.h"
#include "engine/label.h"
#include "framework/registry.h"
#include "packs/shared/scene/LoadingScene.h"
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"
#include "packs/zemlik/app/gameplay/layer/DotMagicLayer.h"
#include "packs/zemlik/app/gameplay/layer/NormalLayer.h"
#include "packs/zemlik/zemlik_fixture.h"

namespace {

namespace EGameMode = zemlik::EGameMode;
using zemlik::gameplay::BaseMain;
using zemlik::gameplay::DotMagic;
using zemlik::gameplay::GuideMain;
using zemlik::gameplay::Normal;
using zemlik_test::ZemlikGame;

// Sounds when a card or a mode button is pressed, so its count shows whether a touch reached one.
constexpr const char* kPress = "effect/common/touchCommon.mp3";
// Heard only under Chinese settings: on entry, ahead of the music, and again when a card is
// released.
constexpr const char* kSpokenTitle = "updatesounds/kpt.mp3";

class ModeHome : public ZemlikGame {
protected:
    // The settings are a parameter so that a derived fixture can change the language before the
    // app is built.
    explicit ModeHome(host::Settings s = zemlik_test::zemlikSettings()) : ZemlikGame(std::move(s)) {}

    // Starts the pack and shows the home of that mode; the clock then stands where the home's
    // actions start.
    template <class Layer>
    std::shared_ptr<Layer> home(int mode = EGameMode::DotMagic) {
        start();
        clearRecords();  // the welcome page's music and sounds
        // The mode must be set before the scene is entered, because it decides which home layer
        // "modeHome" builds.
        info().GAMEMODE = mode;
        return enterHome<Layer>();
    }
    // Neither starts the pack nor clears the records, so a test can enter several homes in one
    // run. Layer may be a base class, as with BaseMain. The result is empty when the page holds no
    // such layer, which callers check.
    template <class Layer>
    std::shared_ptr<Layer> enterHome() {
        h.app().game.enterScene("modeHome");
        h.frames(1);
        EXPECT_EQ(sceneName(), "modeHome");
        return h.findType<Layer>();
    }
    // Gives an empty string when the running page has no such label, so a comparison fails instead
    // of dereferencing null.
    std::string standInText() {
        auto label = std::dynamic_pointer_cast<engine::Label>(h.find("standIn.label"));
        return label ? label->text() : "";
    }
    // Counts by handle, so that stopping the music or another sound is not taken for stopping this
    // one.
    int stops(int handle) {
        return int(std::count_if(h.audio().calls().begin(), h.audio().calls().end(),
                                 [&](const auto& c) { return c.op == "stop" && c.handle == handle; }));
    }
};

class ChineseModeHome : public ModeHome {
protected:
    ChineseModeHome() : ModeHome(zemlik_test::zemlikSettings("zh")) {}
};

TEST_F(ModeHome, TitleAndShadowFlyInAndTheStarsPopOutInTurn) {
    auto layer = home<DotMagic>();
    ASSERT_TRUE(layer);
    EXPECT_EQ(played(BaseMain::kMusic), 1) << "no spoken title outside Chinese: music at once";
    EXPECT_EQ(played(kSpokenTitle), 0);
    EXPECT_EQ(layer->titleBg()->position(), engine::Vec2(-480, 500));
    EXPECT_EQ(layer->title()->position(), engine::Vec2(960 + 480, 510));
    for (const auto& star : layer->stars()) EXPECT_FALSE(star->isVisible());
    // Stars appear at 0.6, 0.4, 0.7 and 0.5 s.
    const double appear[] = {0.6, 0.4, 0.7, 0.5};
    // Zero means not seen yet. Frames count from 1, so a recorded time is never zero and only the
    // first visible frame is kept: a star that shows at frame 24 gets 0.4 s.
    std::array<double, 4> seen{};
    for (int f = 1; f <= 60; ++f) {
        h.frames(1);
        for (size_t i = 0; i < 4; ++i)
            if (!seen[i] && layer->stars()[i]->isVisible()) seen[i] = f / 60.0;
    }
    // The tolerance of one and a half frames is 0.025 s, well under the 0.1 s between neighbouring
    // stars, so this also fixes their order: second, fourth, first, third.
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(seen[i], appear[i], 1.5 / 60) << "star " << i + 1;
    EXPECT_NEAR(layer->title()->position().x, 505, 1e-6);
    EXPECT_NEAR(layer->title()->position().y, 360, 1e-6);
    EXPECT_NEAR(layer->titleBg()->position().y, 740, 1e-6) << "the shadow rests above the screen";
}

TEST_F(ModeHome, TheTitleSquashesAndSoundsOncePerCoolDown) {
    start();
    for (int mode : {EGameMode::DotMagic, EGameMode::Normal}) {
        info().GAMEMODE = mode;
        // Both homes derive from the title base, so one lookup by the base type serves either
        // mode.
        auto layer = enterHome<BaseMain>();
        // The title must have finished flying in, or the taps would aim at a moving node.
        h.advance(1.0);
        clearRecords();
        tapNode(layer->title());  // down, a frame, up, a frame
        // A tap lasts two frames, so this press comes about 0.03 s after the first, well inside
        // the cool-down.
        tapNode(layer->title());  // within 0.2 s: the title takes nothing (the layer gets it)
        h.advance(0.15);
        EXPECT_EQ(played(BaseMain::kTitleSound), 1) << mode;
        EXPECT_NEAR(layer->title()->scaleX(), 1.0, 0.02) << "squashed to 1.01 and back";
        // Two taps (four frames), 0.15 s and this wait put the next press about 0.42 s after the
        // first, past the cool-down.
        h.advance(0.2);
        tapNode(layer->title());
        h.advance(0.15);
        EXPECT_EQ(played(BaseMain::kTitleSound), 2) << mode;
        h.tap(900, 500);  // elsewhere on the page: claimed, nothing happens
        h.advance(0.3);
        EXPECT_EQ(played(BaseMain::kTitleSound), 2) << mode;
        EXPECT_EQ(sceneName(), "modeHome");
    }
}

TEST_F(ModeHome, CardsRiseAndBobAndTheLeftOneOpensTheOvalOnRelease) {
    auto layer = home<DotMagic>();
    ASSERT_TRUE(layer);
    const auto& left = layer->item(3);
    EXPECT_EQ(left.sceneName, "Oval");
    EXPECT_EQ(layer->item(1).sceneName, "Semicircle");
    EXPECT_EQ(layer->item(2).sceneName, "Circle");
    EXPECT_EQ(left.node->position(), engine::Vec2(200, -200)) << "starts below the screen";
    // Risen within 0.5 s, then bobbing between the rest and 5 above it, all five in step.
    h.advance(0.55);
    // The extremes start far outside the screen, so the first sample replaces both.
    double low = 1e9, high = -1e9;
    for (int f = 0; f < 90; ++f) {
        h.frames(1);
        low = std::min(low, left.node->position().y);
        high = std::max(high, left.node->position().y);
        // The rope rests at 350 and the card at 211.7. Taking the rest heights away leaves the two
        // bobbing offsets, which must agree in every frame.
        EXPECT_NEAR(layer->rope()->position().y - 350, left.node->position().y - 211.7, 1e-6);
    }
    EXPECT_NEAR(low, 211.7, 0.2);
    EXPECT_NEAR(high, 216.7, 0.2);
    EXPECT_NEAR(left.node->position().x, 200, 1e-9);

    clearRecords();
    // The index starts at 1, which is also the expected result. Setting 3 first makes the later
    // check prove that the release wrote it.
    info().gameItemIndex = 3;
    // The card is still bobbing, so its centre is read right before the touch.
    auto at = centreOf(*left.node);
    h.down(at.x, at.y);
    // No frame has run since the touch-down: the sound and the press scale come from the touch
    // itself.
    EXPECT_EQ(played(kPress), 1);
    EXPECT_DOUBLE_EQ(left.node->scaleX(), DotMagic::kPressScale);
    h.frames(1);
    double before = left.node->position().y;
    h.up(at.x, at.y);
    EXPECT_DOUBLE_EQ(left.node->scaleX(), 1.0);
    EXPECT_EQ(played(kSpokenTitle), 0) << "speaks the title only in Chinese";
    // The scene changes only after the drop: at 0.1 s the card has fallen more than 100 and the
    // home is still up, and by 0.25 s the loading scene runs.
    h.advance(0.1);
    EXPECT_LT(left.node->position().y, before - 100) << "dropping away";
    EXPECT_EQ(sceneName(), "modeHome");
    h.advance(0.15);
    EXPECT_EQ(sceneName(), "loading");
    EXPECT_EQ(info().gameItemIndex, 1) << "the oval's wheel opens on slot 1";
    h.advance(shared::LoadingScene::kHoldSeconds + 0.05);
    EXPECT_EQ(sceneName(), "oval");
    auto oval = h.findType<zemlik::ShapeMain>();
    ASSERT_TRUE(oval);
    EXPECT_EQ(oval->item(), 1);
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(ModeHome, ACardOpensTheItemGameItsWheelWillPutOnTop) {
    start();
    struct Case {
        const char* curSceneName;
        int topIndex;
        const char* card;
        int item;
    };
    // topIndex counts only when the card is the shape named by curSceneName. With "oval" and 3,
    // the Oval card gives 2, but the Circle card gives 4, the same as from "select": another
    // shape's card opens its first item game.
    const Case cases[] = {{"gameplay", 3, "Oval", 1},   {"select", 2, "Circle", 4},      {"oval", 3, "Oval", 2},
                          {"oval", 3, "Circle", 4},      {"circle", 2, "Circle", 2},      {"semicircle", 4, "Semicircle", 1}};
    for (const auto& c : cases) {
        info().curSceneName = c.curSceneName;
        info().topIndex = c.topIndex;
        EXPECT_EQ(DotMagic::itemGameFor(c.card), c.item) << c.curSceneName << " " << c.topIndex << " " << c.card;
    }
}

TEST_F(ChineseModeHome, TheTitleIsSpokenBeforeTheMusicAndAgainOnACardsRelease) {
    auto layer = home<DotMagic>();
    ASSERT_TRUE(layer);
    EXPECT_EQ(played(kSpokenTitle), 1);
    EXPECT_EQ(played(BaseMain::kMusic), 0);
    // The clock starts one frame after the home was entered, which the tolerance of one and a half
    // frames allows for.
    double t = secondsUntil([&] { return played(BaseMain::kMusic) == 1; });
    EXPECT_NEAR(t, 1.4, 1.5 / 60);
    tapNode(layer->item(1).node);
    EXPECT_EQ(played(kSpokenTitle), 2);
    h.advance(0.3);
    EXPECT_EQ(sceneName(), "loading");
    // The semicircle's first item game is 2, different from the starting value 1, so the release
    // must have written it.
    EXPECT_EQ(info().gameItemIndex, 2);
}

TEST_F(ModeHome, TheHintShowsOnceWhenTheFlagIsSet) {
    start();
    EXPECT_FALSE(enterHome<DotMagic>()->handle()) << "the flag starts false";
    info().isFirstEnterGameplay = true;
    info().GAMEMODE = EGameMode::Ligature;
    auto layer = enterHome<GuideMain>();
    ASSERT_TRUE(layer);
    // The exact type is compared because a cast would also accept a class derived from the guide
    // base.
    EXPECT_EQ(typeid(*layer), typeid(GuideMain)) << "the free-drawing home is the guide base as it is";
    EXPECT_FALSE(h.findType<DotMagic>()) << "the title page alone";
    auto hand = layer->handle();
    ASSERT_TRUE(hand) << "shown once the flag is set";
    // Building the home uses up the flag. All homes share it, which is why the dot-drawing home
    // entered at the end shows no hand.
    EXPECT_FALSE(info().isFirstEnterGameplay);
    EXPECT_EQ(hand->position(), engine::Vec2(1100, 0));
    // The hand waits past the right edge, at 1100 on a page 960 wide. It has not moved after 1.4
    // s, and by 2.55 s it rests at (700, 210).
    h.advance(1.4);
    EXPECT_EQ(hand->position(), engine::Vec2(1100, 0));
    h.advance(1.15);
    EXPECT_NEAR(hand->position().x, 700, 1e-6);
    EXPECT_NEAR(hand->position().y, 210, 1e-6);
    EXPECT_TRUE(hand->isInAction()) << "taps through its frames";
    layer->removeGuidance();
    layer->removeGuidance();  // a second removal is harmless
    EXPECT_FALSE(layer->handle());
    // The test's own pointer keeps the hand alive, so its detachment can be checked after the
    // layer has let go of it.
    EXPECT_FALSE(hand->parent());
    layer->playHandleAnimate();  // without a hand: nothing
    info().GAMEMODE = EGameMode::DotMagic;
    EXPECT_FALSE(enterHome<DotMagic>()->handle()) << "not a second time";
}

TEST_F(ModeHome, FreeDrawingRemovesTheHintAndOpensSelectTwo) {
    start();
    info().GAMEMODE = EGameMode::Normal;
    info().isFirstEnterGameplay = true;
    auto layer = enterHome<Normal>();
    ASSERT_TRUE(layer);
    ASSERT_TRUE(layer->handle());
    EXPECT_EQ(layer->btnZYH()->position(), engine::Vec2(700, -210));
    EXPECT_EQ(layer->btnZYHbg()->position(), engine::Vec2(960 + 250, 200));
    // The buttons slide in from outside the screen; after a second they rest and can be tapped at
    // their centres.
    h.advance(1.0);
    EXPECT_NEAR(layer->btnZYH()->position().y, 210, 1e-6);
    EXPECT_NEAR(layer->btnKPTbg()->position().x, 250, 1e-6);
    clearRecords();
    // Kept from before the tap, whose frames already start the wiggle.
    auto rest = layer->btnZYH()->position();
    tapNode(layer->btnZYH());
    EXPECT_FALSE(layer->handle()) << "the press removes the hint";
    EXPECT_EQ(played(kPress), 1);
    EXPECT_NE(layer->btnZYH()->position(), rest) << "wiggling";
    h.advance(0.2);
    EXPECT_EQ(sceneName(), "Select");
    EXPECT_EQ(standInText(), "The Select scene would start here (sceneId 2).");
}

TEST_F(ModeHome, DotDrawingOpensSelectOneAndTheLayerRelaysToItsButtons) {
    auto layer = home<Normal>(EGameMode::Normal);
    h.advance(1.0);
    // A touch the button does not take reaches the layer, which hands it on.
    ASSERT_TRUE(Normal::pointInSprite(layer->btnKPT(), 240, 210));
    // A missing sprite contains no point, so the hit test can be asked about a button that does
    // not exist.
    EXPECT_FALSE(Normal::pointInSprite(nullptr, 240, 210));
    clearRecords();
    // Calling the layer directly skips the normal dispatch, in which the button would take the
    // touch first. The point was checked above to lie on the button, so the press sound proves the
    // relay.
    EXPECT_EQ(layer->onTouchBegan(240, 210), qx::SIGN_TOUCH_BEGAN_SWALLOWS);
    EXPECT_EQ(played(kPress), 1);
    EXPECT_EQ(layer->onTouchBegan(5, 5), qx::SIGN_TOUCH_BEGAN_SWALLOWS) << "claimed, nothing else";
    EXPECT_EQ(played(kPress), 1);
    h.advance(0.25);
    EXPECT_EQ(sceneName(), "Select");
    EXPECT_EQ(standInText(), "The Select scene would start here (sceneId 1).");
}

TEST_F(ModeHome, LeavingTheTwoModeHomeStopsTheTitleSound) {
    auto layer = home<Normal>(EGameMode::Normal);
    h.advance(1.0);
    h.app().game.enterScene("gameplay");
    h.frames(1);
    // The records were cleared on the way into the home, so no stop of any sound may appear: the
    // layer has a title handle to stop only after a title touch.
    EXPECT_EQ(h.audio().calls().end(),
              std::find_if(h.audio().calls().begin(), h.audio().calls().end(), [](const auto& c) { return c.op == "stop"; }))
        << "no title touch, nothing to stop";

    layer = enterHome<Normal>();
    h.advance(1.0);
    tapNode(layer->title());
    h.advance(0.1);
    ASSERT_TRUE(layer->soundTitle());
    // The handle is copied while the home is still up, to be matched with the stop made on
    // leaving.
    int handle = *layer->soundTitle();
    h.app().game.enterScene("gameplay");
    h.frames(1);
    // Exactly one stop is expected; the older records need no clearing because the count looks at
    // this handle alone.
    EXPECT_EQ(stops(handle), 1);
}

TEST_F(ModeHome, TheChooseCopiesAreTheSameClassesButTheTitleBaseCentresItsBackground) {
    start();
    // Builds a layer from its registered module name and shows it alone in a bare scene, so each
    // copy is tested without the page that normally holds it.
    auto show = [&](const std::string& module) {
        auto scene = engine::Node::make<engine::Scene>();
        auto layer = qx::createNode(module);
        scene->addChild(layer);
        h.engine().director().replaceScene(scene);
        h.frames(1);
        return layer;
    };
    auto covered = show("app.gameplay.layer.BaseMainLayer")->childByName("background");
    ASSERT_TRUE(covered);
    // The factor is the screen width over the picture's own width: a picture 1200 wide would be
    // scaled to 0.8.
    EXPECT_NEAR(covered->scaleX(), 960.0 / covered->cw(), 1e-9) << "scaled to cover the screen";
    auto centred = show("app.choose.layer.BaseMainLayer")->childByName("background");
    ASSERT_TRUE(centred);
    // The middle of the 960 by 540 screen. This copy of the title base differs from the gameplay
    // one, so the two module names cannot share one class.
    EXPECT_EQ(centred->position(), engine::Vec2(480, 270));
    EXPECT_DOUBLE_EQ(centred->scaleX(), 1.0) << "as it is";
    EXPECT_TRUE(std::dynamic_pointer_cast<GuideMain>(show("app.choose.layer.GuideMainLayer")));
    EXPECT_TRUE(std::dynamic_pointer_cast<DotMagic>(show("app.choose.layer.DotMagicLayer")));
    auto ligature = show("app.choose.layer.LigatureLayer");
    ASSERT_TRUE(ligature);
    // As on the gameplay side, the free-drawing name must give the guide base itself, not a class
    // derived from it.
    EXPECT_EQ(typeid(*ligature), typeid(GuideMain));
    EXPECT_TRUE(std::dynamic_pointer_cast<Normal>(show("app.choose.layer.NormalLayer")));
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
