/*
 * Drives the number pack's scenes and analytics senders through a test harness: scenes are entered
 * through the app's game object, frames are stepped by hand, and the running scene, its layers and
 * its counters are read back. Apart from the test of unbuilt scenes, the tests begin with
 * startedPack(), which lands in the hub scene "select". A scene asked for becomes the running one
 * on the next frame, so tests step before they look. buttonLayerOf() leads from a content layer to
 * the ButtonLayer that handles the ways home and the texture release.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/director.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/texture_cache.h"
#include "framework/framework.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/layer/BaseLayer.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/common/scene/LoadingScene.h"
#include "packs/number/app/common/scene/NumberScene.h"
#include "packs/number/com/LStatix.h"
#include "support/harness.h"
#include "packs/number/number_fixture.h"

using testing_support::Harness;

namespace {

std::unique_ptr<Harness> startedPack() {
    // With true the scenes get their test layers; with false, entering one ends in the "not built
    // yet" error tested below. The settings come before start(), because start() already builds
    // the hub.
    auto h = std::make_unique<Harness>(number_test::numberPack(true));
    h->engine().files().setNotFoundNotice(false);
    // The games' back button needs its picture.
    h->engine().files().addSearchPath(TAPLING_ARCHIVE_DIR "/");
    h->start();
    return h;
}

std::string running(Harness& h) { return h.scene() ? h.scene()->sceneName : ""; }

TEST(NumberScenes, HubStartsWithItsLayerAndButtonLayer) {
    auto hp = startedPack();
    auto& h = *hp;
    EXPECT_TRUE(h.errors().empty());
    ASSERT_EQ(running(h), "select");
    auto* scene = dynamic_cast<number::NumberScene*>(h.scene());
    ASSERT_NE(scene, nullptr);
    auto main = h.find("main-select");
    ASSERT_TRUE(main);
    EXPECT_EQ(scene->getMainLayer(), main);
    EXPECT_EQ(&number::buttonLayerOf(*main), &scene->getButtonLayer());
    EXPECT_EQ(scene->getButtonLayer().backButton(), nullptr);
    EXPECT_EQ(h.app().nv.count("loadAdButton"), 1);
}

TEST(NumberScenes, AGameWithoutItsLayerIsNotBuiltYet) {
    Harness h(number_test::numberPack(false));
    // An error raised while the harness starts is collected in errors(), whereas the direct
    // enterScene call below throws to its caller; both carry the same form of message.
    h.start();
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(h.errors()[0], "scene select is not built yet");
    try {
        h.app().game.enterScene("fish");
        FAIL() << "no error";
    } catch (const engine::ScriptError& e) {
        EXPECT_EQ(e.message(), "scene fish is not built yet");
    }
}

TEST(NumberScenes, EveryGameSceneIsRegisteredByName) {
    auto hp = startedPack();
    auto& h = *hp;
    for (const char* name : {"chicken", "cow", "fish", "plant", "goods", "shopping", "select"}) {
        h.app().game.enterScene(name);
        h.frames(1);
        EXPECT_EQ(running(h), name);
        EXPECT_TRUE(h.find(std::string("main-") + name)) << name;
    }
    EXPECT_TRUE(h.errors().empty());
}

TEST(NumberScenes, LoadingSceneLeadsOnToTheBuiltScene) {
    auto hp = startedPack();
    auto& h = *hp;
    engine::Value args = engine::ValueMap{{"level", 3}};
    engine::Value more = engine::ValueMap{{"hold", 1.0}};
    // Hands back the final scene at once while a LoadingScene runs in between; comparing pointers
    // later shows that this same object takes over. With a hold of 1.0 s and a fade of 0.4 s, 0.9
    // s is still inside the hold, and 0.9 + 0.2 + 0.45 = 1.55 s lies past 1.0 + 0.4.
    auto target = number::LTools::enterSceneWithLoading("chicken", args, "fade", 0.4, more);
    ASSERT_TRUE(target);
    EXPECT_EQ(running(h), "select");  // the switch waits for the next frame
    h.frames(1);
    auto* loading = dynamic_cast<number::LoadingScene*>(h.scene());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->target(), target);
    ASSERT_TRUE(loading->transition());
    EXPECT_EQ(loading->transition()->kind, "fade");
    EXPECT_DOUBLE_EQ(loading->transition()->seconds, 0.4);
    h.advance(0.9);
    EXPECT_EQ(h.scene(), loading);
    h.advance(0.2 + 0.45);
    EXPECT_EQ(h.scene(), target.get());
    auto main = h.find("main-chicken");
    ASSERT_TRUE(main);
    auto* layer = dynamic_cast<number_test::StandInLayer*>(main.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->params()["level"].asNumber(), 3);
    EXPECT_TRUE(h.errors().empty());
}

TEST(NumberScenes, LoadingSceneWithoutExtrasSwitchesAfterItsHold) {
    auto hp = startedPack();
    auto& h = *hp;
    auto target = number::LTools::enterSceneWithLoading("fish");
    h.frames(1);
    auto* loading = dynamic_cast<number::LoadingScene*>(h.scene());
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->transition());
    // Looks 0.05 s before the hold ends and 0.05 s after, so the default hold is pinned to that
    // window without writing its value here.
    h.advance(number::LoadingScene::kHoldSeconds - 0.05);
    EXPECT_EQ(h.scene(), loading);
    h.advance(0.1);
    EXPECT_EQ(h.scene(), target.get());
}

TEST(NumberScenes, GoodsFinishReturnsToTheHubOnceAndAdvancesTheRound) {
    auto hp = startedPack();
    auto& h = *hp;
    auto record = number::goodsData("cow", "milk", 3);
    h.app().game.enterScene("goods", number::goodsSceneParams(record));
    h.frames(1);
    ASSERT_EQ(running(h), "goods");
    auto main = h.find("main-goods");
    ASSERT_TRUE(main);
    auto* layer = dynamic_cast<number_test::StandInLayer*>(main.get());
    EXPECT_EQ(number::goodsDataFrom(layer->params()["goodsData"]), record);
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 1);
    auto& buttons = number::buttonLayerOf(*main);
    // The second call must neither advance the round again (1 to 2, not 3) nor release the
    // textures twice. Both counters are read before the next frame, since buttons is a plain
    // reference into a scene that the frame replaces.
    buttons.goodsFinish();
    buttons.goodsFinish();
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 2);
    EXPECT_EQ(buttons.releaseTexCount(), 1);
    h.frames(1);
    EXPECT_EQ(running(h), "select");
    EXPECT_TRUE(h.errors().empty());
}

TEST(NumberScenes, RoundCountGoesOneToFiveAndRoundAgain) {
    auto hp = startedPack();
    auto& h = *hp;
    std::vector<int> seen;
    // goodsFinish() counts once per visit, so each turn enters a fresh goods scene. Starting from
    // 1, the finishes give 2, 3, 4 and 5, then 5 wraps to 1 and the sixth gives 2.
    for (int i = 0; i < 6; ++i) {
        h.app().game.enterScene("goods");
        h.frames(1);
        number::buttonLayerOf(*h.find("main-goods")).goodsFinish();
        h.frames(1);
        seen.push_back(h.app().globals.CYCLE_SCENE_COUNT);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 5, 1, 2}));
}

TEST(NumberScenes, BackButtonLeadsToTheHub) {
    auto hp = startedPack();
    auto& h = *hp;
    h.app().game.enterScene("plant");
    h.frames(2);
    auto back = number::buttonLayerOf(*h.find("main-plant")).backButton();
    ASSERT_TRUE(back);
    auto at = back->position();
    EXPECT_DOUBLE_EQ(at.x, h.app().globals.getButtonX_Left());
    h.tap(at.x, at.y);
    EXPECT_EQ(running(h), "plant");  // grows back first
    h.advance(0.3);
    EXPECT_EQ(running(h), "select");
    EXPECT_TRUE(h.errors().empty());
}

TEST(NumberScenes, EncouragementCheersThenGoesHome) {
    auto hp = startedPack();
    auto& h = *hp;
    h.app().game.enterScene("shopping");
    h.frames(1);
    // Clearing the log makes the single sound belong to loadEncourage() alone; calling it twice
    // must still play one cheer. The two waits end 0.1 s before and 0.1 s after kEncourageSeconds.
    h.audio().clear();
    auto& buttons = number::buttonLayerOf(*h.find("main-shopping"));
    buttons.loadEncourage();
    buttons.loadEncourage();
    EXPECT_TRUE(h.find("encourageMask"));
    ASSERT_EQ(h.audio().effectsPlayed().size(), 1u);
    EXPECT_NE(h.audio().effectsPlayed()[0].find(number::ButtonLayer::kEncourageSound), std::string::npos);
    h.advance(number::ButtonLayer::kEncourageSeconds - 0.1);
    EXPECT_EQ(running(h), "shopping");
    h.advance(0.2);
    EXPECT_EQ(running(h), "select");
}

TEST(NumberScenes, ReleaseTexEmptiesTheTextureCache) {
    auto hp = startedPack();
    auto& h = *hp;
    h.engine().textures().add("x.png", engine::Image(4, 4));
    auto& buttons = number::buttonLayerOf(*h.find("main-select"));
    buttons.releaseTex();
    EXPECT_EQ(h.engine().textures().size(), 0u);
    EXPECT_EQ(buttons.releaseTexCount(), 1);
}

// The layer's touch state is Unbound before it joins a scene and Off once it renders; bindTouch()
// opens it. While it is Off its children get no touches either, and after unbindTouch() touches
// fall through to what lies below.
TEST(NumberScenes, BaseLayerClosesTheGateForItsChildrenWhenItRenders) {
    auto hp = startedPack();
    auto& h = *hp;
    auto layer = std::make_shared<number::BaseLayer>();
    int child = 0;
    auto box = engine::Node::make<engine::Node>();
    box->setContentSize({200, 200});
    box->setPosition(380, 170);
    box->bindTouch({}, {[&](double, double) { ++child; return engine::TouchClaim::Swallow; }, nullptr, nullptr});
    layer->addChild(box);
    EXPECT_EQ(layer->touchState(), engine::TouchState::Unbound);
    layer->to(*h.scene(), 5000);
    EXPECT_EQ(layer->touchState(), engine::TouchState::Off);
    h.tap(480, 270);
    EXPECT_EQ(child, 0);  // the gate is closed until a subclass opens it
    layer->bindTouch();
    h.tap(480, 270);
    EXPECT_EQ(child, 1);
    // Outside the child the layer itself claims and swallows the touch.
    int below = 0;
    auto under = engine::Node::make<engine::Node>();
    under->setContentSize({960, 540});
    under->bindTouch({}, {[&](double, double) { ++below; return engine::TouchClaim::Swallow; }, nullptr, nullptr});
    // Order 10 against the layer's 5000 puts this node underneath, so it counts the touches the
    // layer lets through: none while bound, one after unbindTouch().
    under->to(*h.scene(), 10);
    h.tap(50, 50);
    EXPECT_EQ(below, 0);
    layer->unbindTouch();
    h.tap(50, 50);
    EXPECT_EQ(below, 1);
}

TEST(NumberLStatix, EachFunctionSendsItsOwnEventOnce) {
    auto hp = startedPack();
    using namespace number::LStatix;
    // The senders take no arguments, so plain function pointers can be walked in one loop. The
    // table behind statixEvents() is held to the same 25, so an event added there needs its sender
    // here and both counts raised.
    void (*senders[])() = {
        sendStatixChickenGrowup, sendStatixChickenEgg,     sendStatixCowGrowUp,         sendStatixCowMilkEnd,
        sendStatixFishRight,     sendStatixFishError,      sendStatixFishEnd,           sendStatixFishBucketEnd,
        sendStatixChickenPuted,  sendStatixCowPuted,       sendStatixFishPuted,         sendStatixPlantPuted,
        sendStatixShoppingOne,   sendStatixShoppingTwo,    sendStatixShoppingThree,     sendStatixPlantCorn,
        sendStatixPlantEggplant, sendStatixPlantTomato,    sendStatixPlantAll,          sendStatixPlantGrowup,
        sendStatixPlantPicked,   sendStatixPlantSunBegin,  sendStatixPlantKettleBegin,  sendStatixPlantSunEnd,
        sendStatixPlantKettleEnd};
    auto& analytics = qx::fw().analytics;
    analytics.clear();
    std::set<std::string> ids;
    for (auto send : senders) {
        size_t before = analytics.calls().size();
        send();
        ASSERT_EQ(analytics.calls().size(), before + 1);
        const auto& call = analytics.calls().back();
        EXPECT_EQ(call.kind, qx::AnalyticsCall::Kind::Event);
        EXPECT_TRUE(call.label.isNil());
        ids.insert(call.name);
    }
    EXPECT_EQ(ids.size(), 25u);  // no two events share an id
    EXPECT_EQ(number::statixEvents().size(), 25u);
    // A name missing from the table is an error, not a silently dropped event.
    EXPECT_THROW(number::sendStatix("FishSwim"), engine::ScriptError);
}

}  // namespace
