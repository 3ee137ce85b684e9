#include <gtest/gtest.h>

#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/particle_nodes.h"
#include "support/engine_fixture.h"

namespace {

class ActionListsTest : public testing_support::EngineFixture {};

TEST_F(ActionListsTest, OneListStartedOnTwoNodesAndAsAStepRunsIndependently) {
    int calls = 0;
    auto move = qx::A::line({engine::ValueList{"moveBy", 0.5, engine::Vec2{100, 0}},
                             engine::ValueList{"fn", engine::ValueFn([&] { ++calls; })}});
    auto a = box(*scene, 0, 0, 10, 10), b = box(*scene, 0, 0, 10, 10);
    move.at(a);
    qx::A::line({engine::ValueList{"delay", 0.5}, move.step()}).at(b);
    EXPECT_EQ(a->position().x, 0);  // not inside the call: its first step is the next frame's
    seconds(0.55);
    EXPECT_NEAR(a->position().x, 100, 1e-6);
    EXPECT_EQ(calls, 1);
    seconds(0.55);
    EXPECT_NEAR(b->position().x, 100, 1e-6);
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionListsTest, BadStepsRaiseWhenTheListIsMade) {
    EXPECT_THROW(qx::A::line({engine::ValueList{"teleport", 1}}), engine::ScriptError);
    EXPECT_THROW(qx::A::one(engine::ValueList{"moveTo", 1}), engine::ScriptError);
}

TEST_F(ActionListsTest, BuiltStepsRunAsTheirHandWrittenLists) {
    auto n = box(*scene, 0, 0, 10, 10);
    int calls = 0;
    auto list = qx::A::line({qx::lineStep({qx::delayStep(0.2), qx::fnStep([&] { ++calls; })}),
                             qx::easeStep("out", engine::ValueList{"moveBy", 0.5, engine::Vec2{100, 0}}, 2),
                             qx::easeStep("in", engine::ValueList{"moveBy", 0.5, engine::Vec2{0, 50}})});
    EXPECT_NEAR(list.duration(), 1.2, 1e-9);
    list.at(n);
    seconds(0.25);
    EXPECT_EQ(calls, 1);
    seconds(1);
    EXPECT_NEAR(n->position().x, 100, 1e-6);
    EXPECT_NEAR(n->position().y, 50, 1e-6);
    EXPECT_NEAR(qx::A::one(qx::framesStep("a/f", 3, 0.1)).duration(), 0.3, 1e-9);
    EXPECT_NEAR(qx::A::one(qx::framesStep(std::vector<std::string>{"a.png", "b.png"}, 0.25)).duration(), 0.5, 1e-9);
    // Easing wants a timed step, as when written by hand.
    EXPECT_THROW(qx::A::one(qx::easeStep("out", qx::fnStep([] {}))), engine::ScriptError);
}

TEST_F(ActionListsTest, WeakStepCallsItsNodeOnlyWhileItLivesAndDoesNotKeepIt) {
    struct Counter : engine::Node {
        int calls = 0;
    };
    auto counter = engine::Node::make<Counter>();
    std::weak_ptr<Counter> watch = counter;
    auto other = box(*scene, 0, 0, 1, 1);
    // The list runs on another node and holds the counter only weakly.
    qx::A::cycle({qx::weakStep(*counter, [](Counter& c) { ++c.calls; }), qx::delayStep(0.1)}).at(other);
    auto viaPointer = qx::weakFn(counter, [](Counter& c) { c.calls += 10; });
    frame(2);
    EXPECT_EQ(counter->calls, 1);
    viaPointer();
    EXPECT_EQ(counter->calls, 11);
    counter.reset();
    EXPECT_TRUE(watch.expired());
    seconds(0.3);  // the cycle goes on with nothing to call
    viaPointer();
    // A node no shared pointer holds gives a step that does nothing.
    Counter loose;
    auto never = qx::weakFn(loose, [](Counter& c) { ++c.calls; });
    never();
    EXPECT_EQ(loose.calls, 0);
}

TEST_F(ActionListsTest, CircleMoveGoesRoundTheCentreClockwise) {
    auto n = box(*scene, 100, 0, 10, 10);
    qx::A::actionCircleMove({.time = 1, .pointCenter = {0, 0}, .scaleDiff = 0.5, .angle = 90}).at(n);
    seconds(1.1);
    // A quarter turn clockwise from the right of the centre ends below it.
    EXPECT_NEAR(n->position().x, 0, 1e-6);
    EXPECT_NEAR(n->position().y, -100, 1e-6);
    EXPECT_NEAR(n->scaleX(), 1.5, 1e-6);
}

TEST_F(ActionListsTest, MissingParticleFileGivesNone) {
    EXPECT_EQ(qx::P::newParticle("no/such/particle.plist", 10, 20), nullptr);
}

}  // namespace
