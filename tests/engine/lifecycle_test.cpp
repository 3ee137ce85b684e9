/*
 * Checks when nodes are rendered, destroyed and stopped as they enter and leave the running scene,
 * and how scenes, delayed calls and scheduler timers interact with that. Probe nodes append their
 * events to the fixture's log, and tests compare the whole list, so the order of events is checked
 * as well as their presence. Time moves only through the fixture's frame and seconds calls, which
 * is why a test can look at the state between a request and its effect. Later tests cover opacity,
 * child order and transforms.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/actions.h"
#include "engine/scheduler.h"
#include "support/engine_fixture.h"

using engine::Node;

namespace {

// Logs its life cycle into a shared list and builds one child in onRender.
struct Probe : Node {
    Probe(std::vector<std::string>& log, std::string name, bool buildChild = false)
        : log(log), name(std::move(name)), buildChild(buildChild) {
        // The parameter name has been moved from by now and hides the member, so this-> is needed
        // to log the real name.
        log.push_back(this->name + ":ctor scene=" + (getScene() ? "yes" : "none"));
    }
    void onRender() override {
        log.push_back(name + ":render");
        // Adds a child while this node is itself being rendered. The child leaves buildChild at
        // false, which ends the recursion after one level.
        if (buildChild) Node::make<Probe>(log, name + ".child")->to(*this);
    }
    void onDestructor() override { log.push_back(name + ":destructor"); }
    std::vector<std::string>& log;
    std::string name;
    bool buildChild;
};

class LifeCycleTest : public testing_support::EngineFixture {
protected:
    std::vector<std::string> log;
};

TEST_F(LifeCycleTest, RenderOnceWhenEnteringTheRunningTree) {
    auto detached = Node::make<Probe>(log, "a", true);
    auto holder = Node::make<Node>();
    detached->to(*holder);  // not running yet: no render
    EXPECT_EQ(log, (std::vector<std::string>{"a:ctor scene=none"}));
    // Attaching the holder makes its whole subtree live: the parent renders first, and the child
    // it builds on the way is constructed and rendered within the same call.
    holder->to(*scene);
    EXPECT_EQ(log, (std::vector<std::string>{"a:ctor scene=none", "a:render", "a.child:ctor scene=none",
                                             "a.child:render"}));
    // Reparenting at the same place keeps state: no destructor, no second render.
    auto other = Node::make<Node>();
    other->to(*scene);
    detached->reparent(other);
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(LifeCycleTest, RemoveRunsDestructorForTheSubtreeAndStopsActions) {
    auto a = Node::make<Probe>(log, "a", true);
    a->to(*scene);
    int calls = 0;
    // Still pending when the node is removed; running on for 0.5 seconds, well past the delay,
    // shows that it was dropped.
    a->delayCall([&] { ++calls; }, 0.1);
    log.clear();
    a->remove();
    EXPECT_EQ(log, (std::vector<std::string>{"a:destructor", "a.child:destructor"}));
    seconds(0.5);
    EXPECT_EQ(calls, 0);
}

TEST_F(LifeCycleTest, SceneReplacementIsDeferredAndRunsDestructors) {
    auto a = Node::make<Probe>(log, "old");
    a->to(*scene);
    auto next = Node::make<engine::Scene>();
    next->sceneName = "next";
    Node::make<Probe>(log, "new")->to(*next);
    log.clear();
    ctx.director().replaceScene(next);
    EXPECT_EQ(ctx.director().runningScene(), scene.get());  // not inside the call
    auto ignored = Node::make<engine::Scene>();
    ignored->sceneName = "late";
    EXPECT_FALSE(ctx.director().replaceScene(ignored));  // first wins while pending
    frame();
    EXPECT_EQ(ctx.director().runningScene(), next.get());
    EXPECT_EQ(log, (std::vector<std::string>{"old:destructor", "new:render"}));
    // A further frame shows that the refused scene was not queued behind the first.
    frame();
    EXPECT_EQ(ctx.director().runningScene(), next.get());
}

TEST_F(LifeCycleTest, FadeTransitionShowsTheNewSceneAfterTheMidpoint) {
    Node::make<Probe>(log, "old")->to(*scene);
    auto next = Node::make<engine::Scene>();
    Node::make<Probe>(log, "new")->to(*next);
    log.clear();
    // Unlike a plain replacement, the new scene renders at the start of the fade, while the old
    // one lives until the midpoint at 0.5 seconds. The two waits below add up to 1.1 seconds, past
    // the end of the fade.
    ctx.director().replaceScene(next, engine::Transition{"fade", 1.0, {255, 255, 255}});
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"new:render"}));
    EXPECT_TRUE(ctx.director().inTransition());
    seconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"new:render", "old:destructor"}));
    seconds(0.6);
    EXPECT_FALSE(ctx.director().inTransition());
}

TEST_F(LifeCycleTest, RemovingANodeFromItsOwnStepIsSafe) {
    auto a = Node::make<Probe>(log, "a");
    a->to(*scene);
    bool after = false;
    std::vector<engine::ActionPtr> steps;
    // The lambda captures a by reference and so owns nothing. After the reset only the engine can
    // keep the node and the running step alive until the lambda returns, and setting after proves
    // that it did.
    steps.push_back(std::make_unique<engine::CallFunc>([&] {
        a->remove();
        a.reset();  // the last outside owner lets go inside the step
        after = true;
    }));
    steps.push_back(std::make_unique<engine::CallFunc>([&] { log.push_back("second step"); }));
    a->runAction(engine::Sequence(std::move(steps)));
    frame(3);
    EXPECT_TRUE(after);
    // Had the second step run, its entry would follow the destructor's, so the last entry shows
    // that the sequence ended with the node.
    EXPECT_EQ(log.back(), "a:destructor");
}

TEST_F(LifeCycleTest, DelayCallIsAnActionOfItsNode) {
    auto a = Node::make<Node>();
    a->to(*scene);
    int calls = 0;
    auto h = a->delayCall([&] { ++calls; }, 0.5);
    EXPECT_TRUE(a->isInAction());
    seconds(0.4);
    a->stop();
    seconds(1);
    EXPECT_EQ(calls, 0);
    h.stop();  // harmless after stop
    a->delayCall([&] { ++calls; }, 0.5);
    seconds(0.55);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(a->isInAction());
}

TEST_F(LifeCycleTest, TimersFireAfterIntervalAndMayCloseAndReopenThemselves) {
    auto& sc = ctx.scheduler();
    std::vector<std::string> fired;
    int second = 0;
    int first = 0;
    // The callback closes its own timer through first, so that variable must be declared
    // beforehand and filled in by the return value of open before the callback runs.
    first = sc.open(
        [&](double) {
            fired.push_back("first");
            sc.close(first);
            second = sc.open([&](double) { fired.push_back("second"); }, 0);
        },
        0.5);
    seconds(0.45);
    EXPECT_TRUE(fired.empty());
    // Steps one frame at a time and halts on the frame that fires; running on would let the second
    // timer in and hide the wait being checked. The limit of six keeps a timer that never fires
    // from looping for ever.
    for (int i = 0; i < 6 && fired.empty(); ++i) frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"first"}));  // the new timer waits for the next frame
    frame();
    EXPECT_EQ(fired, (std::vector<std::string>{"first", "second"}));
    frame(2);
    // One entry from the first timer plus three from the second, whose zero interval makes it fire
    // on each frame.
    EXPECT_EQ(fired.size(), 4u);  // at most once a frame
    sc.close(second);
    sc.close(second);  // closing twice is harmless
    // Timers survive scene changes.
    int ticks = 0;
    sc.open([&](double) { ++ticks; }, 0.1);
    ctx.director().replaceScene(Node::make<engine::Scene>());
    seconds(0.5);
    EXPECT_GE(ticks, 4);
}

TEST_F(LifeCycleTest, OpacityCascadesAndZOrdersWithInsertionTies) {
    auto parent = Node::make<Node>();
    parent->to(*scene);
    parent->setOpacity(128);
    auto child = Node::make<Node>();
    child->to(*parent);
    child->setOpacity(128);
    // 128 * 128 / 255 is 64.25, shown as 64.
    EXPECT_EQ(child->displayedOpacity(), 64);
    // The last argument is the z-order. Sorted, b at -1 comes first, then child at the default,
    // then a and c, which tie at 2 and keep the order they were added in.
    auto a = box(*parent, 0, 0, 1, 1, 2), b = box(*parent, 0, 0, 1, 1, -1), c = box(*parent, 0, 0, 1, 1, 2);
    const auto& kids = parent->children();
    ASSERT_EQ(kids.size(), 4u);
    EXPECT_EQ(kids[0], b);
    EXPECT_EQ(kids[1], child);
    EXPECT_EQ(kids[2], a);
    EXPECT_EQ(kids[3], c);
}

TEST_F(LifeCycleTest, TransformsRoundTripAndBoxesFollowAnchorRotationScale) {
    auto parent = box(*scene, 100, 100, 0, 0);
    parent->setScale(2);
    auto n = box(*parent, 10, 0, 20, 10);
    n->setAnchor({0.5, 0.5});
    n->setRotation(90);  // clockwise
    // The box is in the parent's space, so the parent's scale of 2 plays no part. The centre stays
    // at (10, 0) and the quarter turn swaps the half sizes 10 and 5, giving x from 5 to 15 and y
    // from -10 to 10.
    engine::Rect r = n->boundingBox();
    EXPECT_NEAR(r.minX(), 5, 1e-9);
    EXPECT_NEAR(r.maxX(), 15, 1e-9);
    EXPECT_NEAR(r.minY(), -10, 1e-9);
    EXPECT_NEAR(r.maxY(), 10, 1e-9);
    // The local top-right corner turns to the bottom-right when turned a quarter clockwise.
    engine::Vec2 w = n->toWorld({20, 10});
    // The corner lies (10, 5) from the centre and turns to (5, -10), which is (15, -10) in the
    // parent. Scaled by 2 and moved by 100 it ends at (130, 80).
    EXPECT_NEAR(w.x, 100 + 2 * (10 + 5), 1e-9);
    EXPECT_NEAR(w.y, 100 + 2 * (-10), 1e-9);
    engine::Vec2 back = n->toNode(w);
    EXPECT_NEAR(back.x, 20, 1e-9);
    EXPECT_NEAR(back.y, 10, 1e-9);
}

}  // namespace

namespace {

TEST_F(LifeCycleTest, AFinishedStepLetsGoOfWhatItHolds) {
    auto n = Node::make<Node>();
    n->to(*scene);
    auto token = std::make_shared<int>(1);
    std::weak_ptr<int> watch = token;
    n->delayCall([token] { (void)token; }, 0.1);
    // Drops the test's own reference, leaving the copy inside the delayed call as the only owner,
    // so the weak pointer expires exactly when that call is released.
    token.reset();
    seconds(0.2);
    EXPECT_TRUE(watch.expired());  // the node is still running; its finished step holds nothing
}

}  // namespace
