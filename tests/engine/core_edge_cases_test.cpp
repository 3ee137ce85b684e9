/*
 * Checks what happens when callbacks change the engine while it is in the middle of a frame.
 * Actions, leave hooks and enter hooks stop runs, step the director again, move nodes or drop
 * their last owners, and the tests then look at what still runs and what has been freed. The
 * fixture supplies the context, a running scene and the helpers that advance frames, so counts can
 * be exact per frame. One test stands apart and checks the geometry of flipped sprites without
 * stepping a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/actions.h"
#include "engine/drawlist.h"
#include "engine/scheduler.h"
#include "engine/texture_cache.h"
#include "support/engine_fixture.h"

using engine::Node;

namespace {

class CoreEdgeCases : public testing_support::EngineFixture {
protected:
    // A run on n: a call, then a second call one frame later.
    engine::ActionHandle twoCalls(Node& n, std::function<void()> first, std::function<void()> second) {
        // Filled with push_back because the actions are held by unique_ptr, and an initializer
        // list could only copy its elements.
        std::vector<engine::ActionPtr> steps;
        steps.push_back(std::make_unique<engine::CallFunc>(std::move(first)));
        // One frame of delay keeps the second call out of the first one's frame, leaving a gap in
        // which the run can be stopped.
        steps.push_back(std::make_unique<engine::Delay>(engine::Director::kFrameStep));
        steps.push_back(std::make_unique<engine::CallFunc>(std::move(second)));
        return n.runAction(engine::Sequence(std::move(steps)));
    }
};

// Runs a callback from its onDestructor.
struct OnLeave : Node {
    // Receives the node itself, so the callback can put it back in the tree without capturing it.
    std::function<void(OnLeave&)> fn;
    // Counts calls of the onDestructor hook, which comes when a node leaves the running tree; the
    // object itself lives on.
    int destructors = 0;
    void onDestructor() override {
        // Counted before the callback runs, so the callback already sees 1 on the first leave.
        ++destructors;
        if (fn) fn(*this);
    }
};

// Runs a callback from its onRender.
struct OnEnter : Node {
    std::function<void()> fn;
    // Called as the node's scene starts, which lets a test act in the middle of a scene change.
    void onRender() override {
        if (fn) fn();
    }
};

TEST_F(CoreEdgeCases, ClearingTheManagerFromAStepStopsEveryRunSafely) {
    auto a = box(*scene, 0, 0, 10, 10);
    auto b = box(*scene, 0, 0, 10, 10);
    std::vector<std::string> calls;
    // A reset that stops everything: the runs lose their last owners inside the step.
    twoCalls(*a, [&] {
        calls.push_back("a1");
        a->stop();
        b->stop();
        ctx.actions().clear();
    }, [&] { calls.push_back("a2"); });
    twoCalls(*b, [&] { calls.push_back("b1"); }, [&] { calls.push_back("b2"); });
    // Without the stops, b1 would run in the first of these frames and a2 and b2 soon after, so
    // four frames are enough to show any call that slipped through.
    frame(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1"}));
    EXPECT_EQ(ctx.actions().size(), 0u);
    EXPECT_FALSE(a->isInAction());
    EXPECT_FALSE(b->isInAction());
    // The manager still works afterwards.
    a->delayCall([&] { calls.push_back("later"); }, 0);
    frame(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "later"}));
}

TEST_F(CoreEdgeCases, AFrameSteppedFromInsideAStepDoesNotStepActionsAgain) {
    auto a = box(*scene, 0, 0, 10, 10);
    auto b = box(*scene, 0, 0, 10, 10);
    int nested = 0, bSteps = 0;
    // Added before b's run, so the nested step happens while the outer pass over the actions is
    // still under way.
    a->delayCall([&] {
        ++nested;
        ctx.director().step();
    }, 0);
    // A repeat count of 0 goes on without end, making one call per frame, so bSteps counts how
    // often actions were stepped.
    b->runAction(engine::Repeat(std::make_unique<engine::CallFunc>([&] { ++bSteps; }), 0));
    frame(1);
    EXPECT_EQ(nested, 1);
    // Had the nested director step also stepped the actions, this would be 2.
    EXPECT_EQ(bSteps, 1);  // once per outer frame
    // Three plain frames on top of the first give 1 + 3 = 4.
    frame(3);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(bSteps, 4);
}

TEST_F(CoreEdgeCases, ANodeMovedToTheRunningTreeByALeavingSiblingKeepsRunning) {
    auto keeper = box(*scene, 0, 0, 10, 10);
    auto parent = Node::make<Node>();
    parent->to(*scene);
    auto first = Node::make<OnLeave>();
    first->to(*parent);
    auto second = Node::make<OnLeave>();
    second->to(*parent);
    int steps = 0;
    second->runAction(engine::Repeat(std::make_unique<engine::CallFunc>([&] { ++steps; }), 0));
    frame(1);
    ASSERT_EQ(steps, 1);
    // The hook runs while parent is taking its children out, with second still to come. Once
    // second is under keeper it must not be told to leave, although it was a child of parent when
    // the removal began.
    first->fn = [&](OnLeave&) { second->reparent(keeper); };
    parent->remove();
    EXPECT_EQ(second->parent(), keeper.get());
    EXPECT_TRUE(second->isRunning());
    EXPECT_EQ(second->destructors, 0);
    // One step before the move and two after make 3, so the run lost no frame on the way.
    frame(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(CoreEdgeCases, ANodeAddedBackFromItsOwnDestructorKeepsItsChildrenRunning) {
    auto n = Node::make<OnLeave>();
    n->to(*scene);
    auto child = Node::make<OnLeave>();
    child->to(*n);
    n->fn = [&](OnLeave& self) {
        // Goes back only on the first leave; without this condition the second remove() would
        // bring the node back as well.
        if (self.destructors == 1) self.to(*scene);
    };
    n->remove();
    EXPECT_TRUE(n->isRunning());
    EXPECT_EQ(n->parent(), scene.get());
    EXPECT_TRUE(child->isRunning());
    // Zero here means the first removal stopped at n and did not go on to tell its children once n
    // was back.
    EXPECT_EQ(child->destructors, 0);
    // Leaving for good still reaches the child.
    n->remove();
    EXPECT_FALSE(child->isRunning());
    EXPECT_EQ(child->destructors, 1);
}

TEST_F(CoreEdgeCases, FadingToTheSceneAlreadyRunningLeavesItRunning) {
    auto n = box(*scene, 0, 0, 10, 10);
    // The same scene is both the outgoing and the incoming one, so the usual cleanup of the old
    // scene would shut down the one being shown.
    ctx.director().replaceScene(scene, engine::Transition{"fade", 0.5, {0, 0, 0}});
    // Twice the fade's length, so the transition has finished before the checks.
    seconds(1);
    EXPECT_EQ(ctx.director().runningScene(), scene.get());
    EXPECT_FALSE(ctx.director().inTransition());
    EXPECT_TRUE(scene->isRunning());
    EXPECT_TRUE(n->isRunning());
    // isRunning() alone would not show that actions still reach the node, so a delayed call is
    // made to prove it.
    int calls = 0;
    n->delayCall([&] { ++calls; }, 0);
    frame(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoreEdgeCases, ATimerOpenedWhenASceneStartsWaitsItsWholeInterval) {
    auto next = Node::make<engine::Scene>();
    auto starter = Node::make<OnEnter>();
    starter->to(*next);
    // -1 means not yet; the game clock values stored later are checked to be at least 0.
    double openedAt = -1, firedAt = -1;
    starter->fn = [&] {
        openedAt = ctx.time();
        // The timer is opened part-way through a frame. If that frame's own time were counted
        // towards the interval, it would fire too early.
        ctx.scheduler().open([&](double) {
            // The timer repeats, so only the first firing is kept.
            if (firedAt < 0) firedAt = ctx.time();
        }, 0.5);
    };
    ctx.director().replaceScene(next);
    seconds(1);
    ASSERT_GE(openedAt, 0);
    ASSERT_GE(firedAt, 0);
    // The tolerance is far smaller than a frame, so being one frame out fails.
    EXPECT_NEAR(firedAt - openedAt, 0.5, 1e-9);
}

// A trimmed frame drawn in the right half of its 100 x 100 box; flips mirror it inside the box.
TEST_F(CoreEdgeCases, FlipsMirrorATrimmedFrameInsideItsBox) {
    auto tex = ctx.textures().add("review:half.png", engine::Image(50, 100, {255, 255, 255, 255}));
    auto frameDef = std::make_shared<engine::SpriteFrame>();
    frameDef->texture = tex;
    frameDef->rect = {0, 0, 50, 100};
    // The offset is from the centre of the original box to the centre of the trimmed frame. The
    // box centre is (50, 60), so the frame centre is (75, 70) and it covers x 50 to 100 and y 20
    // to 120. Flipping negates the offset on that axis: x centre 25 covers 0 to 50, y centre 50
    // covers 0 to 100.
    frameDef->offset = {25, 10};
    frameDef->originalSize = {100, 120};
    struct Case {
        bool flipX, flipY;
        double x0, x1, y0, y1;  // expected drawn box in node space
    };
    for (auto c : {Case{false, false, 50, 100, 20, 120}, Case{true, false, 0, 50, 20, 120},
                   Case{false, true, 50, 100, 0, 100}, Case{true, true, 0, 50, 0, 100}}) {
        // Drawn directly with an identity transform and full opacity, so the corners come out in
        // node space and no scene is needed.
        engine::Sprite s;
        s.setSpriteFrame(frameDef);
        s.setFlippedX(c.flipX);
        s.setFlippedY(c.flipY);
        engine::DrawList out;
        s.draw(out, engine::Affine{}, 255);
        ASSERT_EQ(out.size(), 1u);
        const auto& q = out.quads()[0];
        // Taking the min and max makes the box comparison independent of the order of the corners.
        double x0 = std::min(q.corner[0].x, q.corner[1].x), x1 = std::max(q.corner[0].x, q.corner[1].x);
        double y0 = std::min(q.corner[0].y, q.corner[2].y), y1 = std::max(q.corner[0].y, q.corner[2].y);
        EXPECT_DOUBLE_EQ(x0, c.x0) << c.flipX << c.flipY;
        EXPECT_DOUBLE_EQ(x1, c.x1) << c.flipX << c.flipY;
        EXPECT_DOUBLE_EQ(y0, c.y0) << c.flipX << c.flipY;
        EXPECT_DOUBLE_EQ(y1, c.y1) << c.flipX << c.flipY;
        // The picture's left edge (u = 0) lands on the right when flipped horizontally.
        EXPECT_DOUBLE_EQ(q.uv[0].x, c.flipX ? 1.0 : 0.0);
        // Vertical texture coordinates run the other way from y, so the unflipped value is 1. The
        // frame covers the whole texture, which is why exact 0 and 1 can be expected.
        EXPECT_DOUBLE_EQ(q.uv[0].y, c.flipY ? 0.0 : 1.0);
    }
}

// A node whose last owner lets go of it inside its own run's step stays whole until the step has
// ended (the rest of the line still moves it), and is gone by the end of the frame.
TEST_F(CoreEdgeCases, ANodeLetGoOfInsideItsOwnStepOutlivesTheStep) {
    // letGo gets the test's own pointer by reference; the step calls it first and then resets that
    // pointer.
    struct Case {
        const char* name;
        std::function<void(std::shared_ptr<Node>&)> letGo;
    };
    const Case cases[] = {
        {"taken out without cleanup", [](std::shared_ptr<Node>& n) { n->removeFromParent(false); }},
        {"moved under a parent nobody keeps", [](std::shared_ptr<Node>& n) { n->reparent(Node::make<Node>()); }},
        {"its scene ended and let go of", [this](std::shared_ptr<Node>&) {
             // The director and the fixture both own the scene, so each has to let go before the
             // node under it can lose its last owner.
             ctx.director().end();
             scene.reset();
         }},
        {"its scene switched away in a frame stepped from the callback", [this](std::shared_ptr<Node>&) {
             ctx.director().replaceScene(Node::make<engine::Scene>());
             // Stepping here makes the switch happen inside the callback, while the node's own
             // action is still being stepped.
             ctx.director().step();
             scene.reset();
         }},
        {"its scene faded out past the midpoint in a frame stepped from the callback",
         [this](std::shared_ptr<Node>&) {
             // The fade lasts two frame steps, so its midpoint is one step in and the single
             // nested step below reaches it.
             ctx.director().replaceScene(Node::make<engine::Scene>(),
                                         engine::Transition{"fade", 2 * engine::Director::kFrameStep});
             ctx.director().step();
             scene.reset();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto n = box(*scene, 0, 0, 10, 10);
        // A weak pointer sees whether the node is alive without keeping it so.
        std::weak_ptr<Node> watch = n;
        bool letGo = false;
        std::vector<engine::ActionPtr> steps;
        steps.push_back(std::make_unique<engine::CallFunc>([&] {
            c.letGo(n);
            n.reset();  // the test's own handle goes too
            letGo = true;
            // Every owner outside the engine's step is gone by now, so only the step itself can be
            // holding the node.
            EXPECT_FALSE(watch.expired());
        }));
        // With no duration the move finishes in this same frame, so the next call can check it: x
        // goes from 0 to 5.
        steps.push_back(std::make_unique<engine::MoveBy>(0, engine::Vec2{5, 0}));
        steps.push_back(std::make_unique<engine::CallFunc>([&] {
            // The lock is local to this call, so the node is not kept past the step.
            auto alive = watch.lock();
            ASSERT_TRUE(alive);
            EXPECT_DOUBLE_EQ(alive->position().x, 5);
        }));
        n->runAction(engine::Sequence(std::move(steps)));
        frame(1);
        EXPECT_TRUE(letGo);
        EXPECT_TRUE(watch.expired());
        frame(1);
        EXPECT_EQ(ctx.actions().size(), 0u);
        // Some cases reset the fixture's scene, so a new one is started for the next case to use.
        if (!scene) {
            scene = Node::make<engine::Scene>();
            ctx.director().runWithScene(scene);
            frame(2);
        }
    }
}

// A run stopped by a run stepped after it lets go of its steps in the same frame.
TEST_F(CoreEdgeCases, ARunStoppedLaterInTheFrameLetsGoOfItsStepsThatFrame) {
    // a's run is added first and is stepped first, so b's stop reaches it after its turn in the
    // frame has passed.
    auto a = box(*scene, 0, 0, 10, 10);
    auto b = box(*scene, 0, 0, 10, 10);
    // Stands for whatever a callback captures; it dies when the step holding the callback is
    // destroyed.
    auto token = std::make_shared<int>(1);
    std::weak_ptr<int> watch = token;
    auto held = a->runAction(engine::Repeat(std::make_unique<engine::CallFunc>([token] { (void)token; }), 0));
    // From here the callback's copy is the only owner left.
    token.reset();
    // b's own run goes on, so nothing else ends in that frame.
    b->runAction(engine::Repeat(std::make_unique<engine::CallFunc>([&] { held.stop(); }), 0));
    frame(1);
    EXPECT_TRUE(held.isDone());
    // held is still in scope, so a handle to a finished run must not keep its steps alive.
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(a->isInAction());
}

}  // namespace
