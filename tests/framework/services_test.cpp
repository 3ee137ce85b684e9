/*
 * Runs the framework's services against the engine fixture: timers, analytics records, platform
 * and screen queries, function lookup, touch binding and signals. Time moves only when a test
 * calls frame() or seconds(), so timer counts are exact. Tests reach shared state through ctx,
 * scene and fw(), and changes made there show up at once in the short helper classes.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/texture_cache.h"
#include "framework/analytics.h"
#include "framework/classes.h"
#include "framework/framework.h"
#include "framework/functions.h"
#include "framework/screen_size.h"
#include "framework/timers.h"
#include "support/engine_fixture.h"

namespace {

using namespace qx;

class FrameworkServicesTest : public testing_support::EngineFixture {};

TEST_F(FrameworkServicesTest, TimerFiresEveryIntervalUntilClosed) {
    int calls = 0;
    double lastDt = 0;
    int h = SC::open([&](double dt) { ++calls; lastDt = dt; }, 0.5);
    EXPECT_GT(h, 0);
    // Thirty frames make the half second, so 29 must not fire and the next one must.
    frame(29);
    EXPECT_EQ(calls, 0);
    frame(1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(lastDt, 0.5, 1e-9);
    // One more second at an interval of 0.5 adds two calls to the first, giving 3.
    seconds(1);
    EXPECT_EQ(calls, 3);
    SC::close(h);
    EXPECT_FALSE(SC::isOpen(h));
    seconds(2);
    EXPECT_EQ(calls, 3);
    SC::close(h);  // twice is harmless
}

TEST_F(FrameworkServicesTest, TimerClosesItselfAndSurvivesSceneChanges) {
    int calls = 0;
    int h = 0;
    // The handle is captured by reference because it is known only after open() returns. The
    // second call closes the timer from inside its own callback; without that, one second at 0.1
    // would give about ten calls.
    h = SC::open([&] { if (++calls == 2) SC::close(h); }, 0.1);
    ctx.director().replaceScene(engine::Node::make<engine::Scene>());
    seconds(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(FrameworkServicesTest, AnalyticsRecordsAndLogsEachCall) {
    ctx.log.clear();
    DA::sendEvent("wdy034");
    DA::sendEvent("click", "panel");
    DA::sendPageBegin("home");
    DA::sendPageEnd("home");
    using K = AnalyticsCall::Kind;
    std::vector<AnalyticsCall> want{
        {K::Event, "wdy034", {}}, {K::Event, "click", "panel"}, {K::PageBegin, "home", {}}, {K::PageEnd, "home", {}}};
    EXPECT_EQ(fw().analytics.calls(), want);
    ASSERT_EQ(ctx.log.printed().size(), 4u);
    EXPECT_NE(ctx.log.printed()[1].find("click panel"), std::string::npos);
}

TEST_F(FrameworkServicesTest, PlatformAndScreen) {
    EXPECT_FALSE(isios());
    fw().platform = "ios";
    EXPECT_TRUE(isios());
    fw().reset();
    EXPECT_FALSE(isios());
    ctx.director().screen = {1200, 540};
    EXPECT_EQ(V::w(), 1200);
    EXPECT_EQ(V::h(), 540);
    EXPECT_EQ(V::w_2(), 600);
    EXPECT_EQ(V::h_2(), 270);
}

TEST_F(FrameworkServicesTest, FnIn) {
    std::set<std::string> ops{"isAutoCleanupImages"};
    EXPECT_TRUE(F::fnIn("isAutoCleanupImages", ops));
    EXPECT_FALSE(F::fnIn("other", ops));
    // In a map only an entry that holds a function counts: "n" is present but is a number, so it
    // is refused, as is a value that is no map.
    engine::Value params = engine::ValueMap{{"fun", engine::ValueFn([] {})}, {"n", 1}};
    EXPECT_TRUE(F::fnIn("fun", params));
    EXPECT_FALSE(F::fnIn("n", params));
    EXPECT_FALSE(F::fnIn("fun", engine::Value(3)));
}

struct Pad : SpriteTouch {
    using SpriteTouch::SpriteTouch;
    int began = 0;
    engine::TouchClaim onTouchBegan(double, double) override {
        ++began;
        return SIGN_TOUCH_BEGAN_SWALLOWS;
    }
};

TEST_F(FrameworkServicesTest, TouchClassesBindWhenTheyRenderUnlessSetBefore) {
    ctx.textures().add("pad.png", engine::Image(20, 20, {1, 1, 1, 255}));
    auto on = std::make_shared<Pad>("pad.png");
    on->setPosition(100, 100);
    // Binding waits until the node enters the running scene; construction alone leaves it Unbound.
    EXPECT_EQ(on->touchState(), engine::TouchState::Unbound);
    scene->addChild(on);
    EXPECT_EQ(on->touchState(), engine::TouchState::On);
    tap(100, 100);
    EXPECT_EQ(on->began, 1);

    auto off = std::make_shared<Pad>("pad.png");
    off->setPosition(300, 100);
    // An explicit unbind before the node is added gives Off, which addChild must respect instead
    // of turning the touch on.
    off->unbindTouch();
    scene->addChild(off);
    EXPECT_EQ(off->touchState(), engine::TouchState::Off);
    tap(300, 100);
    EXPECT_EQ(off->began, 0);
}

struct Remote : SignalLayer {
    std::vector<int> keys;
    void onSignal(int key) override { keys.push_back(key); }
};

TEST_F(FrameworkServicesTest, SignalsReachRunningSignalLayers) {
    auto a = std::make_shared<Remote>();
    auto b = std::make_shared<Remote>();
    auto detached = std::make_shared<Remote>();
    scene->addChild(a);
    a->addChild(b);
    // The result counts the layers reached: a and its child b make 2, and the detached layer gets
    // nothing because it is not below the scene.
    EXPECT_EQ(dispatchSignal(*scene, 19), 2);
    EXPECT_EQ(a->keys, std::vector<int>{19});
    EXPECT_EQ(b->keys, std::vector<int>{19});
    EXPECT_TRUE(detached->keys.empty());
    EXPECT_EQ(SIGN_TOUCH_BEGAN_NO_SWALLOW, SIGN_TOUCH_BEGAN_NO_SWALLOWS);
}

}  // namespace
