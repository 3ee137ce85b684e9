// The rolling score counter on a bare scene: targets as a case table, the digit layouts, a second
// create mid-roll, leaving the tree mid-roll, and the return layer's bind and switch.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "engine/director.h"
#include "engine/error.h"
#include "engine/scene.h"
#include "monster_fixture.h"

namespace {

using monster_test::MonsterGame;
namespace nr = monster::numberRun;
constexpr const char* kPlusScore = "sound/monster/effect/reward/plusscore.mp3";

class Counter : public MonsterGame {
protected:
    // The base class is constructed first, so the harness is there before startBare() uses it.
    Counter() : bare(startBare()) {}
    std::shared_ptr<nr::CounterNode> make() {
        // The roll functions take no node: they work on the module's shared state, which this call
        // sets up. That is why a counter has to be made before each plusScore().
        auto node = nr::create({{205, 120}, "common/"});
        bare->addChild(node);
        return node;
    }
    // Frames until the roll settles.
    int roll(double target, double step) {
        auto node = make();
        nr::plusScore(target, step, nullptr, true);
        int frames = 0;
        // The cap turns a roll that never settles into a wrong frame count instead of a hang; the
        // longest case needs 455 frames.
        while (node->isUpdateScheduled() && frames < 1000) {
            h.frames(1);
            ++frames;
        }
        return frames;
    }
    std::shared_ptr<engine::Scene> bare;
};

TEST_F(Counter, TargetsAsACaseTable) {
    struct Case {
        double target, step;
        int frames;
        const char* shown;
    };
    // The frames are the target divided by the step, rounded up, and at least one: 100 / 22 gives
    // 5, 1000 / 22 gives 46, and 0 still takes one frame.
    const Case cases[] = {
        {0, 22, 1, "0"},      {5, 22, 1, "5"},       {95, 22, 5, "95"},       {100, 22, 5, "100"},
        {1000, 22, 46, "1000"}, {9999, 22, 455, "9999"},
        {100, 100, 1, "100"},  // a step that skips the two-digit values still shows the tens
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "target " << c.target << " step " << c.step);
        EXPECT_EQ(roll(c.target, c.step), c.frames);
        EXPECT_EQ(nr::shown(), c.shown);
        auto& st = nr::state();
        // The digit variables are reset once the roll settles, while shown() still gives the final
        // number.
        EXPECT_FALSE(st.digit || st.tenPlace || st.hundred || st.kilo);  // cleared at the end
        EXPECT_FALSE(h.audio().isPlaying(h.audio().calls().back().handle));
    }
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(Counter, LayoutsPlaceTheDigits) {
    roll(95, 22);
    auto& st = nr::state();
    // Slot 0 is the rightmost digit: for 95 the 5 stands at x 22 and the 9 at -22, with the
    // hundreds slot hidden.
    EXPECT_EQ(st.numberBit[0].lock()->position(), (engine::Vec2{22, 0}));
    EXPECT_EQ(st.numberBit[1].lock()->position(), (engine::Vec2{-22, 0}));
    EXPECT_FALSE(st.numberBit[2].lock()->isVisible());
    // st refers to the shared state, so after this roll its slots belong to the new counter.
    roll(1000, 22);
    const engine::Vec2 four[] = {{70, 0}, {24, 0}, {-20, 0}, {-64, 0}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(st.numberBit[i].lock()->position(), four[i]);
        EXPECT_TRUE(st.numberBit[i].lock()->isVisible());
    }
}

TEST_F(Counter, NoSoundWhenNotAsked) {
    make();
    h.audio().clear();
    // 50 in steps of 22 takes three frames, so five are enough to settle.
    nr::plusScore(50, 22, nullptr, false);
    h.frames(5);
    EXPECT_EQ(nr::shown(), "50");
    EXPECT_TRUE(h.audio().effectsPlayed().empty());
}

TEST_F(Counter, ASecondCreateMidRollEndsTheFirst) {
    auto layer = std::make_shared<engine::Layer>();
    bare->addChild(layer);
    // Starts Off so that the first roll's ending, if it still happened, would show as a change to
    // On.
    layer->setTouchState(engine::TouchState::Off);
    auto first = make();
    nr::plusScore(1000, 22, layer, true);
    // A target of 1000 needs 46 frames, so the first roll is well under way here.
    h.frames(10);
    int firstSound = h.audio().calls().back().handle;
    auto second = make();
    EXPECT_FALSE(first->isUpdateScheduled());
    EXPECT_FALSE(h.audio().isPlaying(firstSound));
    nr::plusScore(100, 22, nullptr, true);
    h.frames(5);
    EXPECT_EQ(nr::shown(), "100");
    EXPECT_FALSE(second->isUpdateScheduled());
    // Longer than the five seconds after which a finished roll goes home, so a leftover switch
    // would have happened by now.
    h.advance(6);
    EXPECT_EQ(layer->touchState(), engine::TouchState::Off);  // the first roll's layer is forgotten
    EXPECT_EQ(sceneName(), "");                                // the bare scene has no name: no switch
}

TEST_F(Counter, LeavingTheTreeStopsTheCountingSound) {
    auto node = make();
    nr::plusScore(1000, 22, nullptr, true);
    h.frames(3);
    int sound = h.audio().calls().back().handle;
    ASSERT_TRUE(h.audio().isPlaying(sound));
    // No frame runs after this, so the sound and the update must both stop during the removal
    // itself.
    node->remove();
    EXPECT_FALSE(h.audio().isPlaying(sound));
    EXPECT_FALSE(node->isUpdateScheduled());
}

TEST_F(Counter, TheReturnLayerIsBoundAndHomeFollowsFiveSecondsLater) {
    auto layer = std::make_shared<engine::Layer>();
    layer->setTouchState(engine::TouchState::Off);
    bare->addChild(layer);
    make();
    nr::plusScore(40, 22, layer, true);
    // 40 takes two steps of 22, so the roll ends on this second frame and hands touch back to the
    // layer.
    h.frames(2);
    EXPECT_EQ(layer->touchState(), engine::TouchState::On);
    int home = framesUntil([&] { return sceneName() == "gameplay"; }, 6);
    EXPECT_NEAR(home / 60.0, 5.0, 2.5 / 60);
    EXPECT_EQ(scene()->params()["index"].asInt(), 2);
}

TEST_F(Counter, ATargetBeyondFourDigitsIsAScriptErrorAtTheCall) {
    make();
    EXPECT_THROW(nr::plusScore(10000, 22, nullptr, true), engine::ScriptError);
    // The target is checked before the counting sound starts, so that sound must not be the last
    // effect.
    EXPECT_TRUE(h.audio().effectsPlayed().empty() || h.audio().effectsPlayed().back() != kPlusScore);
    // The first call showed the throw; guard() catches the same error and records it, as happens
    // inside the frame loop.
    h.engine().guard([] { nr::plusScore(10000, 22, nullptr, true); });
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors().front().find("9999"), std::string::npos);
    nr::plusScore(30, 22, nullptr, false);  // the counter and the frame loop go on
    h.frames(2);
    EXPECT_EQ(nr::shown(), "30");
}

}  // namespace
