/*
 * Runs engine actions on nodes one frame at a time and compares position, scale or shown picture
 * with values worked out by hand. The expected numbers rest on a frame of 1/60 second, so a
 * one-second action takes 60 calls of frame(). The easing tests call the curves directly and need
 * no scene. The frame animation tests put a sprite into the same fixture, with pictures whose
 * widths tell which one is showing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/actions.h"
#include "engine/actions_extra.h"
#include "engine/easing.h"
#include "engine/error.h"
#include "engine/scheduler.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "engine/steps.h"
#include "engine/texture_cache.h"
#include "support/engine_fixture.h"

using engine::Node;
using engine::Value;
using engine::ValueList;
using engine::Vec2;

namespace {

// Wraps a braced list in a single Value, the form in which a step such as {"file", "anim/walk", 4,
// 0.1} is handed over.
Value S(std::initializer_list<Value> entries) { return Value(ValueList(entries)); }

class ActionsTest : public testing_support::EngineFixture {
protected:
    std::shared_ptr<Node> node(double x = 0, double y = 0) { return box(*scene, x, y, 10, 10); }
};

// An action started inside a timer callback must not also advance in that same frame, or x would
// already be 1 after the first one.
TEST_F(ActionsTest, StartedFromATimerWaitsForTheNextFrame) {
    auto n = node();
    int handle = 0;
    // The callback captures handle by reference, because the number is assigned only after open
    // returns; by the first tick it is set and the timer can close itself.
    handle = ctx.scheduler().open(
        [&](double) {
            n->runAction(engine::MoveBy(1, {60, 0}));
            ctx.scheduler().close(handle);
        },
        0);
    frame();
    EXPECT_EQ(n->position().x, 0);
    frame();
    EXPECT_NEAR(n->position().x, 1, 1e-9);
}

// Two hops in 60 frames: the arc is at its top at frames 15 and 45 and back on the line at frame
// 30. The target lies higher than the start, so the height is measured from the sloping line, not
// from zero.
TEST_F(ActionsTest, JumpToLandsOnThePointAfterArcsOfTheGivenHeight) {
    auto n = node(0, 0);
    n->runAction(engine::JumpTo(1, {120, 30}, 50, 2));
    double peak = -1e9, lowBetween = 1e9;
    for (int i = 1; i <= 60; ++i) {
        frame();
        Vec2 p = n->position();
        double base = 30 * i / 60.0;  // height of the straight line under the arc
        peak = std::max(peak, p.y - base);
        if (i == 30) lowBetween = p.y - base;
    }
    EXPECT_NEAR(peak, 50, 0.1);
    EXPECT_NEAR(lowBetween, 0, 1e-9);  // the landing between the two hops
    EXPECT_NEAR(n->position().x, 120, 1e-9);
    EXPECT_NEAR(n->position().y, 30, 1e-9);
}

// Both actions change the same position at once, so each must add its own share instead of writing
// an absolute place. After 15 of 30 frames the move gives x 10 + 15 and the hop gives y 10 + 40.
TEST_F(ActionsTest, JumpByAddsUpWithAMove) {
    auto n = node(10, 10);
    n->runAction(engine::JumpBy(0.5, {0, 0}, 40, 1));
    n->runAction(engine::MoveBy(0.5, {30, 0}));
    frame(15);
    EXPECT_NEAR(n->position().x, 25, 1e-9);
    EXPECT_NEAR(n->position().y, 50, 1e-9);
    frame(15);
    EXPECT_NEAR(n->position().x, 40, 1e-9);
    EXPECT_NEAR(n->position().y, 10, 1e-9);
}

// The line is level at y 100, so the distance from 100 is the wave itself. The 60th frame is run
// apart from the other 59 to check the landing alone.
TEST_F(ActionsTest, SinToWavesAcrossTheLineAndEndsOnThePoint) {
    // Whole and fractional wave counts both end exactly on the point.
    for (double waves : {3.0, 2.5}) {
        auto n = node(0, 100);
        n->runAction(engine::SinTo(1, {200, 100}, 20, waves));
        double most = 0;
        for (int i = 0; i < 59; ++i) {
            frame();
            most = std::max(most, std::fabs(n->position().y - 100));
        }
        EXPECT_NEAR(most, 20, 0.5) << waves;
        frame();
        EXPECT_NEAR(n->position().x, 200, 1e-9) << waves;
        EXPECT_NEAR(n->position().y, 100, 1e-9) << waves;
        EXPECT_FALSE(n->isInAction());
    }
}

// The duration of 2 seconds is dropped when start and target coincide: one frame finishes both
// this step and the move after it, giving x 51. The NaN check guards against dividing by the zero
// distance.
TEST_F(ActionsTest, SinToWithNoDistanceTakesNoTime) {
    auto n = node(50, 60);
    n->runAction(engine::Sequence([] {
        std::vector<engine::ActionPtr> v;
        v.push_back(std::make_unique<engine::SinTo>(2, Vec2{50, 60}, 30, 3));
        v.push_back(std::make_unique<engine::MoveBy>(0, Vec2{1, 0}));
        return v;
    }()));
    frame();
    EXPECT_EQ(n->position(), (Vec2{51, 60}));
    EXPECT_FALSE(std::isnan(n->position().y));
    EXPECT_FALSE(n->isInAction());
}

// The start lies 100 to the right of the centre, so that is the radius kept. A clockwise quarter
// turn goes downwards, since y points up: 45 degrees at frame 30, then (50, -50) at frame 60.
TEST_F(ActionsTest, CircleMoveTurnsClockwiseKeepingTheRadius) {
    auto n = node(150, 50);
    n->runAction(engine::CircleMove(1, {50, 50}, 0.5, 90));
    for (int i = 0; i < 30; ++i) {
        frame();
        EXPECT_NEAR(n->position().distance({50, 50}), 100, 1e-9);
    }
    EXPECT_NEAR(n->position().x, 50 + 100 * std::cos(engine::kPi / 4), 1e-9);
    EXPECT_NEAR(n->position().y, 50 - 100 * std::sin(engine::kPi / 4), 1e-9);
    // The 0.5 is growth added over the whole turn: scale 1 becomes 1.25 halfway and 1.5 at the
    // end.
    EXPECT_NEAR(n->scaleX(), 1.25, 1e-9);
    frame(30);
    EXPECT_NEAR(n->position().x, 50, 1e-9);
    EXPECT_NEAR(n->position().y, -50, 1e-9);
    EXPECT_NEAR(n->scaleY(), 1.5, 1e-9);
}

// Names are matched without regard to case, and an "Ease" prefix is accepted.
TEST(Easing, CurvesByName) {
    struct Case {
        const char* name;
        std::optional<double> rate;
        double t, expected;
    };
    const double r2 = std::sqrt(0.5);
    // The rate is a power: "in" with 2 gives 0.5 squared, 0.25, and "out" takes the root, so 0.25
    // gives 0.5. Without a rate "out" gives the same 0.5, so the default is 2. "inout" joins two
    // halves: 0.25 gives half of 0.5 squared, 0.125.
    const std::vector<Case> cases = {
        {"in", 2, 0.5, 0.25},          {"IN", 3, 0.5, 0.125},       {"out", 2, 0.25, 0.5},
        {"Out", 1, 0.3, 0.3},          {"inout", 2, 0.25, 0.125},   {"InOut", 2, 0.75, 0.875},
        {"out", std::nullopt, 0.25, 0.5}, {"SineIn", {}, 0.5, 1 - r2}, {"sineout", {}, 0.5, r2},
        {"SINEINOUT", {}, 0.25, (1 - r2) / 2}, {"bounceOut", {}, 0.5, 0.765625}, {"EaseBounceOut", {}, 1, 1},
        {"elasticOut", {}, 0, 0},      {"elasticOut", {}, 1, 1},    {"backOut", {}, 0, 0},
    };
    for (const auto& c : cases) {
        auto e = engine::makeEasing(c.name, c.rate);
        EXPECT_NEAR(e(c.t), c.expected, 1e-9) << c.name << " at " << c.t;
    }
}

TEST(Easing, ElasticAndBackOvershootThenSettle) {
    for (const char* name : {"elasticOut", "backOut"}) {
        auto e = engine::makeEasing(name);
        double most = 0;
        for (int i = 1; i < 100; ++i) most = std::max(most, e(i / 100.0));
        EXPECT_GT(most, 1.01) << name;
        EXPECT_NEAR(e(0.999), 1, 0.01) << name;
    }
    // A longer period swings fewer times: its first peak comes later.
    auto firstPeak = [](double period) {
        auto e = engine::makeEasing("elasticOut", period);
        for (int i = 1; i < 1000; ++i)
            if (e(i / 1000.0) > 1 && e((i + 1) / 1000.0) < e(i / 1000.0)) return i;
        return 0;
    };
    EXPECT_LT(firstPeak(0.3), firstPeak(0.6));
}

// An unknown name, a zero rate and a negative period are refused when the curve is made, not when
// it is first used, and the message repeats the unknown name.
TEST(Easing, BadNamesAndRatesAreScriptErrors) {
    EXPECT_THROW(engine::makeEasing("wobble"), engine::ScriptError);
    EXPECT_THROW(engine::makeEasing("in", 0), engine::ScriptError);
    EXPECT_THROW(engine::makeEasing("elasticOut", -1), engine::ScriptError);
    try {
        engine::makeEasing("squiggle");
    } catch (const engine::ScriptError& e) {
        EXPECT_NE(e.message().find("squiggle"), std::string::npos);
    }
}

// The curve's values above 1 must reach the move unclamped, which carries x past 101, while the
// last frame still lands on 100.
TEST_F(ActionsTest, EasedMoveMayOvershootAndStillEndsOnTheTarget) {
    auto n = node();
    n->runAction(engine::Ease(std::make_unique<engine::MoveTo>(1, Vec2{100, 0}), engine::makeEasing("backOut")));
    double most = 0;
    for (int i = 0; i < 60; ++i) {
        frame();
        most = std::max(most, n->position().x);
    }
    EXPECT_GT(most, 101);
    EXPECT_NEAR(n->position().x, 100, 1e-9);
}

// Sets up four numbered names that are found in different ways, one of them not at all. Each
// picture is as wide as its number, so the sprite's width says which one is shown.
class FrameAnimationTest : public ActionsTest {
protected:
    FrameAnimationTest() {
        sprite = engine::Node::make<engine::Sprite>();
        scene->addChild(sprite);
        // 1: an image file; 2: a frame cached under the bare name; 3: missing; 4: a frame under the full name.
        ctx.textures().add("anim/walk1.png", engine::Image(1, 1));
        addFrame("walk2.png", 2);
        addFrame("anim/walk4.png", 4);
    }
    // Makes a square frame that fills its own texture; the size goes into the texture's name so
    // that two frames don't share one.
    void addFrame(const std::string& name, int size) {
        auto f = std::make_shared<engine::SpriteFrame>();
        f->name = name;
        f->texture = ctx.textures().add("atlas" + std::to_string(size), engine::Image(size, size));
        f->rect = {0, 0, double(size), double(size)};
        ctx.frames().add(name, f);
    }
    double shown() const { return sprite->contentSize().width; }
    // Counts the log lines that mention both a frame animation and the given name, so other
    // warnings don't disturb the count.
    int warnings(const std::string& about) const {
        int n = 0;
        for (const auto& line : ctx.log.printed())
            if (line.find("frame animation") != std::string::npos && line.find(about) != std::string::npos) ++n;
        return n;
    }
    std::shared_ptr<engine::Sprite> sprite;
};

// At 0.1 seconds a picture lasts 6 engine frames. The third is missing but keeps its time slot, so
// picture 2 stays from about frame 12 to 18, and the whole still takes 24 frames. The last picture
// remains afterwards.
TEST_F(FrameAnimationTest, ShowsNumberedFramesInTurnSkippingMissingOnes) {
    sprite->runAction(*engine::parseStep(S({"file", "anim/walk", 4, 0.1})));
    const std::vector<std::pair<int, double>> table = {{1, 1}, {5, 1}, {7, 2}, {13, 2}, {17, 2}, {19, 4}, {23, 4}};
    int done = 0;
    for (auto [frames, width] : table) {
        // The table holds totals since the start, so only the difference is run.
        frame(frames - done);
        done = frames;
        EXPECT_EQ(shown(), width) << "after " << frames << " frames";
    }
    EXPECT_TRUE(sprite->isInAction());
    frame();
    EXPECT_FALSE(sprite->isInAction());
    EXPECT_EQ(shown(), 4);
    EXPECT_EQ(warnings("anim/walk3.png"), 1);
}

// Three rounds of four one-frame pictures take 12 frames; the 13th leaves room for the end. The
// missing name comes up in each round but is logged once.
TEST_F(FrameAnimationTest, MissingFrameWarnsOnceAcrossRepeats) {
    sprite->cycle({S({"image", "anim/walk", 4, 1 / 60.0})}, 3);
    frame(13);
    EXPECT_FALSE(sprite->isInAction());
    EXPECT_EQ(warnings("anim/walk3.png"), 1);
    EXPECT_EQ(shown(), 4);
}

// At 0.05 seconds each picture lasts 3 frames. The names cover a cached frame, a frame asked for
// with "#", and an image file; after frame 9 the last one stays.
TEST_F(FrameAnimationTest, ExplicitFileNames) {
    sprite->one(S({"filenames", ValueList{"anim/walk4.png", "#walk2.png", "anim/walk1.png"}, 0.05}));
    const std::vector<std::pair<int, double>> table = {{1, 4}, {4, 2}, {7, 1}, {20, 1}};
    int done = 0;
    for (auto [frames, width] : table) {
        frame(frames - done);
        done = frames;
        EXPECT_EQ(shown(), width) << "after " << frames << " frames";
    }
}

// A count kept as a floating-point number must not turn into names such as "n/1.0.png".
TEST_F(FrameAnimationTest, FrameNumbersPrintAsWholeNumbers) {
    auto a = engine::FrameAnimation::numbered("n/", 10, 0.1);
    EXPECT_EQ(a->names().front(), "n/1.png");
    EXPECT_EQ(a->names().back(), "n/10.png");
    EXPECT_NEAR(a->duration(), 1.0, 1e-12);
}

// The failure surfaces through the error trap instead of being thrown at the caller, and the
// failed action is dropped, so it isn't reported again each frame.
TEST_F(FrameAnimationTest, OnAPlainNodeIsAReportedScriptError) {
    std::vector<std::string> errors;
    ctx.errorTrap = [&](const std::string& message, const std::string&) { errors.push_back(message); };
    auto n = node();
    n->one(S({"file", "anim/walk", 2, 0.1}));
    frame();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("not a sprite"), std::string::npos);
    EXPECT_FALSE(n->isInAction());
}

}  // namespace
