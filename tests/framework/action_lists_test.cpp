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
