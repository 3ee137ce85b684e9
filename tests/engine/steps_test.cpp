/*
 * Plays lists of steps on nodes and checks positions, callbacks and handles after a given number
 * of frames. Each step is a list of values that starts with its kind; S, L and fn build them, and
 * line, one, cycle and union_ hand them to a node. Those calls parse the steps at once, but the
 * steps first run in the next frame(). A frame lasts 1/60 s, so a one-second move by 60 covers one
 * unit per frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/error.h"
#include "engine/steps.h"
#include "support/engine_fixture.h"

using engine::ActionHandle;
using engine::Node;
using engine::Value;
using engine::ValueFn;
using engine::ValueList;
using engine::Vec2;

namespace {

// S wraps one step as a single value, while L gives the bare list that the node calls take. The
// parentheses and the initializer_list parameter keep a list with one entry as a list of one.
Value S(std::initializer_list<Value> entries) { return Value(ValueList(entries)); }
ValueList L(std::initializer_list<Value> steps) { return ValueList(steps); }
// The tests' lambdas capture locals by reference, so those locals must outlive every frame in
// which the step can still run.
Value fn(std::function<void()> f) { return Value(ValueFn(std::move(f))); }

class StepsTest : public testing_support::EngineFixture {
protected:
    // Each node starts at the origin and belongs to the scene, so its position equals the distance
    // it has moved.
    std::shared_ptr<Node> node() { return box(*scene, 0, 0, 10, 10); }
};

TEST_F(StepsTest, FirstStepRunsOnTheNextFrameAndZeroLengthStepsChainInIt) {
    auto n = node();
    std::vector<int> calls;
    n->line(L({S({"fn", fn([&] { calls.push_back(1); })}), S({"fn", fn([&] { calls.push_back(2); })}),
               S({"moveTo", 0, Vec2{30, 40}})}));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(n->position(), (Vec2{0, 0}));
    frame();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(n->position(), (Vec2{30, 40}));
    EXPECT_FALSE(n->isInAction());
}

TEST_F(StepsTest, ActionStartedInsideAFrameWaitsForTheNextOne) {
    auto n = node();
    auto other = node();
    n->line(L({S({"fn", fn([&] { other->line(L({S({"moveBy", 1, 60, 0})})); })})}));
    // This frame only runs the callback that starts the other node's move. The move gets its first
    // 1/60 s in the following frame.
    frame();
    EXPECT_EQ(other->position().x, 0);
    frame();
    EXPECT_NEAR(other->position().x, 1, 1e-9);
}

TEST_F(StepsTest, LeftoverTimeCarriesIntoTheNextStep) {
    // 0.025 s is a frame and a half: the move gets the other half of the second frame.
    auto n = node();
    n->line(L({S({"delay", 0.025}), S({"moveBy", 1, Vec2{60, 0}})}));
    // Frame 2 ends at 0.0333 s, which leaves 0.0083 s for the move: 60 * 0.0083 = 0.5. After that
    // the move stays half a frame behind, 59.5 at frame 61, and it stops at 60.
    const std::vector<std::pair<int, double>> table = {{1, 0}, {2, 0.5}, {3, 1.5}, {30, 28.5}, {61, 59.5}, {70, 60}};
    int done = 0;
    for (auto [frames, x] : table) {
        frame(frames - done);
        done = frames;
        EXPECT_NEAR(n->position().x, x, 1e-9) << "after " << frames << " frames";
    }
}

TEST_F(StepsTest, ConcurrentMovesAddUp) {
    auto n = node();
    n->one(S({"moveBy", 1, Vec2{100, 0}}));
    // Started at the origin, this move has a displacement of (0, 100) and adds its share of that
    // each frame. If it wrote absolute positions instead, it would pull x back to 0 and cancel the
    // first move.
    n->one(S({"moveTo", 1, Vec2{0, 100}}));
    frame(30);
    EXPECT_NEAR(n->position().x, 50, 1e-9);
    EXPECT_NEAR(n->position().y, 50, 1e-9);
    frame(30);
    EXPECT_NEAR(n->position().x, 100, 1e-9);
    EXPECT_NEAR(n->position().y, 100, 1e-9);
}

TEST_F(StepsTest, LaterStartedScaleWins) {
    auto n = node();
    n->one(S({"scaleTo", 1, 3}));
    // Unlike moves, scales do not add up: the later action's value replaces the earlier one's.
    // Halfway, x is 1 + (2 - 1) / 2 = 1.5, where the first action alone would give 2.
    n->one(S({"scaleTo", 1, 2, 4}));
    frame(30);
    EXPECT_NEAR(n->scaleX(), 1.5, 1e-9);
    EXPECT_NEAR(n->scaleY(), 2.5, 1e-9);
    frame(30);
    EXPECT_NEAR(n->scaleX(), 2, 1e-9);
    EXPECT_NEAR(n->scaleY(), 4, 1e-9);
}

TEST_F(StepsTest, StopFromInsideAStepEndsTheListButFinishesThatCallback) {
    auto n = node();
    std::vector<std::string> log;
    n->line(L({S({"fn", fn([&] {
                   // Stopping ends the list while its own callback is still running, so the
                   // callback must stay alive until it returns. The steps after it have no length
                   // and would otherwise run in this same frame.
                   n->stop();
                   log.push_back("rest of fn");
               })}),
               S({"fn", fn([&] { log.push_back("next step"); })}), S({"moveBy", 0, 10, 0})}));
    frame(3);
    EXPECT_EQ(log, (std::vector<std::string>{"rest of fn"}));
    EXPECT_EQ(n->position().x, 0);
    EXPECT_FALSE(n->isInAction());
}

TEST_F(StepsTest, RemovingTheNodeFromInsideItsStepsIsSafe) {
    // Weak pointers are needed here: a callback that owned its node would keep it alive through
    // the node's own action, and expired() could not become true.
    std::weak_ptr<Node> byFn, byStep;
    std::vector<std::string> log;
    {
        auto n = node();
        byFn = n;
        n->line(L({S({"fn", fn([&] {
                       byFn.lock()->remove();  // the scene held the only other reference
                       log.push_back("removed");
                   })}),
                   S({"fn", fn([&] { log.push_back("after fn"); })})}));
        auto m = node();
        byStep = m;
        // The delay of 0.02 s ends within the second frame, so the removal by step happens there
        // and the callback after it must not run.
        m->line(L({S({"delay", 0.02}), S({"remove"}), S({"fn", fn([&] { log.push_back("after remove"); })})}));
    }
    frame(3);
    EXPECT_EQ(log, (std::vector<std::string>{"removed"}));
    EXPECT_TRUE(byFn.expired());
    EXPECT_TRUE(byStep.expired());
    EXPECT_EQ(scene->childCount(), 0u);
}

TEST_F(StepsTest, StoppingAHandleLateIsHarmless) {
    auto n = node();
    ActionHandle finished = n->one(S({"delay", 0}));
    ActionHandle orphan = n->one(S({"delay", 10}));
    frame();
    EXPECT_TRUE(finished.isDone());
    finished.stop();
    // The node goes away with the ten-second delay still pending. Its handle must then accept
    // stop() and report done, as must a handle that was not attached to any action.
    n->remove();
    n.reset();
    frame();
    orphan.stop();
    EXPECT_TRUE(orphan.isDone());
    ActionHandle never;
    never.stop();
    EXPECT_TRUE(never.isDone());
}

TEST_F(StepsTest, EndlessCycleOfZeroLengthStepsRunsOncePerFrame) {
    auto n = node();
    int calls = 0;
    // Without a count, a cycle whose steps take no time would loop forever inside one frame, so it
    // is held to one pass per frame. A counted cycle has an end and may run all its passes in one
    // frame, as the next test shows.
    n->cycle(L({S({"fn", fn([&] { ++calls; })}), S({"show"})}));
    frame(5);
    EXPECT_EQ(calls, 5);
    EXPECT_TRUE(n->isInAction());
}

TEST_F(StepsTest, CountedCycleRunsExactlyCountTimes) {
    auto n = node();
    int instant = 0, timed = 0;
    n->cycle(L({S({"fn", fn([&] { ++instant; })})}), 4);
    n->cycle(L({S({"fn", fn([&] { ++timed; })}), S({"moveBy", 0.1, 1, 0})}), 3);
    frame();
    EXPECT_EQ(instant, 4);
    // Three passes of 0.1 s take 18 frames, so 60 leave ample time to show that no fourth pass
    // begins.
    frame(60);
    EXPECT_EQ(timed, 3);
    EXPECT_NEAR(n->position().x, 3, 1e-9);
    EXPECT_FALSE(n->isInAction());
}

TEST_F(StepsTest, NestedCycleStepWithCount) {
    auto n = node();
    int calls = 0;
    n->line(L({S({"cycle", L({S({"fn", fn([&] { ++calls; })}), S({"delay", 0.05})}), 2}), S({"moveBy", 0, 5, 0})}));
    frame(30);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(n->position().x, 5);
}

TEST_F(StepsTest, KindsMatchWithoutRegardToCase) {
    for (const char* kind : {"moveBy", "MOVEBY", "moveby", "MoveBy"}) {
        auto n = node();
        n->one(S({kind, 0, Vec2{7, 0}}));
        frame();
        EXPECT_EQ(n->position().x, 7) << kind;
    }
    for (const char* kind : {"SinTo", "sinto", "SINTO"}) {
        auto n = node();
        // With zero seconds the step goes straight to its end point, so reaching x = 7 is enough
        // to show that the kind was recognised.
        n->one(S({kind, 0, Vec2{7, 0}, 5, 2}));
        frame();
        EXPECT_EQ(n->position().x, 7) << kind;
    }
}

TEST_F(StepsTest, UnionRunsAllAtOnceAndLineNests) {
    auto n = node();
    n->union_(L({S({"moveBy", 0.5, Vec2{10, 0}}), S({"line", L({S({"delay", 0.5}), S({"rotateBy", 0.5, 90})})}),
                 S({"fadeTo", 1, 0})}));
    frame(30);
    EXPECT_NEAR(n->position().x, 10, 1e-9);
    EXPECT_NEAR(n->rotation(), 0, 1e-9);
    // Halfway from 255 to 0 is 127.5, which rounds up to 128. The rotation is still 0 because the
    // inner line spends these 30 frames on its delay.
    EXPECT_EQ(n->opacity(), 128);
    frame(30);
    EXPECT_NEAR(n->rotation(), 90, 1e-9);
    EXPECT_EQ(n->opacity(), 0);
    EXPECT_FALSE(n->isInAction());
    // "union" and "line" also take their steps as further entries.
    n->one(S({"union", S({"moveBy", 0, 1, 0}), S({"line", S({"hide"}), S({"moveBy", 0, 0, 2})})}));
    frame();
    EXPECT_EQ(n->position(), (Vec2{11, 2}));
    EXPECT_FALSE(n->isVisible());
}

TEST_F(StepsTest, EasedStep) {
    auto n = node();
    n->one(S({"easing", "In", S({"moveBy", 1, Vec2{100, 0}}), 2}));
    frame(30);
    // The "In" curve with rate 2 squares the progress: 0.5 * 0.5 * 100 = 25.
    EXPECT_NEAR(n->position().x, 25, 1e-9);
    frame(30);
    EXPECT_NEAR(n->position().x, 100, 1e-9);
}

TEST_F(StepsTest, ActionValueStepsRunIndependently) {
    // One action value serves as three steps, twice in one list and once on another node. Each use
    // needs progress of its own: at frame 60 the first node has finished one run while the second
    // is halfway through its own.
    auto shared = Value::action(std::make_shared<engine::MoveBy>(1, Vec2{60, 0}));
    auto a = node();
    auto b = node();
    a->line(L({shared, shared}));
    frame(30);
    b->line(L({S({"delay", 0}), shared}));
    frame(30);
    EXPECT_NEAR(a->position().x, 60, 1e-9);
    EXPECT_NEAR(b->position().x, 30, 1e-9);
    frame(60);
    EXPECT_NEAR(a->position().x, 120, 1e-9);
    EXPECT_NEAR(b->position().x, 60, 1e-9);
}

TEST_F(StepsTest, BadStepsRaiseWhenTheListIsParsed) {
    struct Case {
        Value step;
        // Compared as a substring, so the wording around it may change. Entries are numbered from
        // 1 with the kind as the first, so entry 2 of "moveTo" is its seconds.
        std::string message;  // a part of it
    };
    const std::vector<Case> cases = {
        {S({"teleport", 1}), "unknown step kind \"teleport\""},
        {S({"moveTo", 1}), "step \"moveTo\": entry 3 (point) is missing"},
        {S({"moveTo", "fast", Vec2{}}), "entry 2 (seconds) must be a number"},
        {S({"moveBy", 1, "here"}), "entry 3 (point) must be a point"},
        {S({"delay", -1}), "must not be negative"},
        {S({"fn", 3}), "step \"fn\": entry 2 (callback) must be a function"},
        {S({"jumpTo", 1, Vec2{}, 10}), "entry 5 (jumps) is missing"},
        {S({"easing", "wobbly", S({"moveBy", 1, 1, 1})}), "unknown curve 'wobbly'"},
        {S({"easing", "out", S({"fn", fn([] {})})}), "must be a timed step"},
        {S({"line", L({S({"delay", 1}), S({"fadeTo", 1})})}), "step 2 of the list: step \"fadeTo\""},
        {S({"cycle", L({S({"delay", 1})}), -2}), "entry 3 (count) must be a whole number"},
        {S({"file", "a/b", 2.5, 0.1}), "entry 3 (frame count)"},
        {S({"filenames", L({"a.png", 3}), 0.1}), "name 2 must be a string"},
        {S({}), "must start with its kind"},
        {Value(5), "a step must be a list"},
    };
    for (const auto& c : cases) {
        auto n = node();
        try {
            // A valid step precedes the bad one, and the error must come from this call, before
            // any frame. The node is then not in action, so the valid part of the list has not
            // been started either.
            n->line(L({S({"fn", fn([] {})}), c.step}));
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const engine::ScriptError& e) {
            EXPECT_NE(e.message().find(c.message), std::string::npos) << e.message();
        }
        EXPECT_FALSE(n->isInAction());
    }
}

// `{ValueList{...}}` with one entry copies the inner list (brace rules), so the call sees the step's
// own entries; each form below must still run the one step.
TEST_F(StepsTest, OneStepListWrittenWithBracesRunsThatStep) {
    auto lineNode = node();
    lineNode->line({ValueList{"moveBy", 0.1, Vec2{10, 0}}});
    auto unionNode = node();
    unionNode->union_({ValueList{"moveBy", 0.1, Vec2{0, 10}}});
    auto cycleNode = node();
    int calls = 0;
    cycleNode->cycle({ValueList{"fn", fn([&] { ++calls; })}}, 3);
    auto nested = node();
    nested->line({ValueList{"cycle", {ValueList{"moveBy", 0.05, Vec2{1, 0}}}, 2}});
    // Twelve frames are 0.2 s, twice what the longest list here needs: 0.1 s for the single moves,
    // and two passes of 0.05 s for the nested cycle.
    for (int i = 0; i < 12; ++i) frame();
    EXPECT_EQ(lineNode->position(), (Vec2{10, 0}));
    EXPECT_EQ(unionNode->position(), (Vec2{0, 10}));
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(nested->position(), (Vec2{2, 0}));
}

}  // namespace
