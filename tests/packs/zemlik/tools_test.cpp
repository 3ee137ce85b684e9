// The drawing pack's tools: the skeletal-animation wrapper's policy and errors, narration by
// language, analytics and its stored counters, the geometry, the counter, the butterfly burst,
// the sprite particles and the null-safe helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

#include "engine/error.h"
#include "engine/sprite.h"
#include "framework/node_boxes.h"
#include "framework/store.h"
#include "packs/zemlik/app/common/constent/ZTools.h"
#include "packs/zemlik/app/common/node/MyParticle.h"
#include "packs/zemlik/app/common/tools/DragonBone.h"
#include "packs/zemlik/app/common/tools/LSounds.h"
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"
#include "packs/zemlik/app/common/tools/ZParticle.h"
#include "packs/zemlik/app/common/tools/ZTools.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/zemlik_fixture.h"
#include "support/test_folder.h"

namespace {

using engine::Vec2;
using zemlik::DBArmature;
using zemlik::PlayOptions;
using zemlik_test::ZemlikGame;

// Runs the call and gives back the text of its script error. A call that throws nothing yields
// "(no error)", so a missing error shows up as a text mismatch. Exceptions of other types pass
// through and fail the test.
std::string message(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const engine::ScriptError& e) {
        return e.message();
    }
    return "(no error)";
}

// ---------------------------------------------------------------- DragonBone

class Wrapper : public ZemlikGame {
protected:
    void SetUp() override { start(); }
    // Loads the armature file before creating from it, then puts the armature into the running
    // scene, where frames advance it. Loading the same file again is harmless, and some tests do
    // so before calling this. The options stay shared with the caller, which lets a test change
    // them later.
    std::shared_ptr<DBArmature> make(std::shared_ptr<PlayOptions> options = nullptr) {
        auto& db = zemlik::dragonBone();
        db.addFile("armature/test/tester");
        auto a = db.createArmature("tester", std::move(options));
        a->p(400, 200).to(*h.scene(), 50);
        return a;
    }
};

TEST_F(Wrapper, ErrorsSayWhatIsMissingWordForWord) {
    auto& db = zemlik::dragonBone();
    db.addFile("armature/test/tester");
    EXPECT_EQ(message([&] { db.createArmatureAndPlay(std::nullopt, "idle"); }),
              "error in function 'createArmatureAndPlay'. argument #1 is nil; 'string' expected");
    EXPECT_EQ(message([&] { db.createArmatureAndPlay("tester", engine::Value{}); }),
              "error in function 'createArmatureAndPlay'. argument #2 is nil; 'string' expected");
    // The error names the inner function, because addFileAndPlay hands its arguments on and the
    // check is made there.
    EXPECT_EQ(message([&] { db.addFileAndPlay("armature/test/tester", "tester", engine::Value{}); }),
              "error in function 'createArmatureAndPlay'. argument #2 is nil; 'string' expected");
    auto a = make();
    EXPECT_EQ(message([&] { a->getBone("tail"); }), "the bone do not exit.");
    EXPECT_EQ(message([&] { a->hideBone("tail"); }), "the bone do not exit.");
    // Both bones exist, but arm_l hangs elsewhere. The call must fail without detaching it, which
    // the parent check below confirms.
    EXPECT_EQ(message([&] { a->getBone("head").removeChildBone("arm_l"); }),
              "bone \"arm_l\" is not the childBone of bone \"head\"");
    EXPECT_TRUE(a->getBone("arm_l")->parent()) << "nothing was removed";
}

// A speed is applied only when one is passed. Otherwise the armature keeps what it had: 1.0 when
// fresh, or 0.5 from an earlier call.
TEST_F(Wrapper, SpeedIsLeftAloneUnlessGiven) {
    auto& db = zemlik::dragonBone();
    db.addFile("armature/test/tester");
    auto plain = db.createArmatureAndPlay("tester", "idle");
    EXPECT_DOUBLE_EQ(plain->speed(), 1.0) << "the runtime's own speed";
    auto half = db.createArmatureAndPlay("tester", "idle", 0.5);
    EXPECT_DOUBLE_EQ(half->speed(), 0.5);
    half->play("wave");
    EXPECT_DOUBLE_EQ(half->speed(), 0.5);
    // Called without an argument, this does set a speed, namely the FPS constant, so it is no way
    // to restore 1.0.
    half->setAnimationScale();
    EXPECT_DOUBLE_EQ(half->speed(), zemlik::DragonBone::FPS);
    // The boolean is accepted without an error, and the armature itself comes back so that calls
    // can still be chained.
    EXPECT_EQ(&half->play(engine::Value(true)), half.get()) << "neither text nor number plays nothing";
}

// The armature holds the options object and looks up its handler as each event arrives, so
// swapping the handler in the middle of an animation takes effect at once.
TEST_F(Wrapper, TheHandlerIsReadFromTheCreationOptionsAtEachEvent) {
    auto options = std::make_shared<PlayOptions>();
    std::vector<std::string> first, second;
    // The event type and the animation name are joined into one string: "0jump" is the start of
    // jump and "1jump" its end.
    options->movementHandler = [&](int type, const std::string& id) { first.push_back(std::to_string(type) + id); };
    auto a = make(options);
    a->play("jump", 1.0);
    h.frames(2);
    ASSERT_EQ(first, (std::vector<std::string>{"0jump"}));
    // The start has already been delivered, so only the end event is left for the new handler.
    options->movementHandler = [&](int type, const std::string& id) { second.push_back(std::to_string(type) + id); };
    h.advance(0.5);
    EXPECT_EQ(second, (std::vector<std::string>{"1jump"})) << "the replaced handler gets the end";
    EXPECT_EQ(first.size(), 1u);

    // A handler put into options that had none at creation is never called.
    auto late = std::make_shared<PlayOptions>();
    // Whether to listen at all is settled at creation, while the handler to call is read later.
    // Options meant to receive a handler afterwards therefore need one from the beginning.
    auto b = make(late);
    int calls = 0;
    late->movementHandler = [&](int, const std::string&) { ++calls; };
    b->play("jump", 1.0);
    h.advance(0.5);
    EXPECT_EQ(calls, 0);
}

// The mirror lives in the sign of the scale and the size in its magnitude. Setting a size must
// keep the sign, and setting a mirror must keep the size.
TEST_F(Wrapper, AMirrorIsAScaleSignThatScalingKeeps) {
    auto a = make();
    a->flipX(true);
    // The second call changes nothing: flipX sets the state and does not toggle it.
    a->flipX(true);
    EXPECT_DOUBLE_EQ(a->scaleX(), -1);
    a->setScale(2);
    EXPECT_DOUBLE_EQ(a->scaleX(), -2);
    EXPECT_DOUBLE_EQ(a->scaleY(), 2);
    // The scale is set and not multiplied, so the result is -3 and not -6.
    a->scale(3);
    EXPECT_DOUBLE_EQ(a->scaleX(), -3) << "the node method keeps the mirror too";
    a->flipY(true);
    EXPECT_DOUBLE_EQ(a->scaleY(), -3);
    a->flipX(false);
    EXPECT_DOUBLE_EQ(a->scaleX(), 3);
}

// The flag extends hiding by one level: head and arm_r hang directly from body, while spark sits
// one level deeper and stays visible. Showing takes the same flag, and without it the children
// hidden here would not be covered by the call.
TEST_F(Wrapper, HidingWithChildrenReachesOnlyDirectChildBones) {
    auto a = make();
    a->hideBone("body", true);
    EXPECT_EQ(a->getBone("body")->inheritedOpacity(), 0);
    EXPECT_EQ(a->getBone("head")->inheritedOpacity(), 0);
    EXPECT_EQ(a->getBone("arm_r")->inheritedOpacity(), 0);
    EXPECT_EQ(a->getBone("spark")->inheritedOpacity(), 255) << "a grandchild keeps its own";
    a->showBone("body", true);
    EXPECT_EQ(a->getBone("head")->inheritedOpacity(), 255);
}

TEST_F(Wrapper, IsTouchMeIsThePointInNodeTest) {
    auto a = make();
    auto box = a->worldBoundingBox();
    EXPECT_TRUE(a->isTouchMe(box.midX(), box.midY()));
    // Five units past the right edge at the same height, so only x can put the point outside.
    EXPECT_FALSE(a->isTouchMe(box.maxX() + 5, box.midY()));
    EXPECT_EQ(a->isTouchMe(box.midX(), box.midY()), qx::ND::isPointInNode(*a, {box.midX(), box.midY()}));
}

// ---------------------------------------------------------------- LSounds

struct LanguageCase {
    const char* lang;
    bool chinese;
};
// GoogleTest finds this by the type's namespace and prints the language in failure messages.
// Without it the parameter would appear as raw bytes.
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.lang; }

class Narration : public ::testing::TestWithParam<LanguageCase> {};

// The harness is built inside the test and not in a fixture, since its settings depend on the
// language parameter.
TEST_P(Narration, PlaysOnlyOnAChineseDevice) {
    testing_support::Harness h(zemlik_test::zemlikPack(), zemlik_test::zemlikSettings(GetParam().lang));
#ifdef TAPLING_ARCHIVE_DIR
    // The path is joined to the slash as adjacent string literals, so the macro has to expand to a
    // quoted string.
    h.engine().files().addSearchPath(TAPLING_ARCHIVE_DIR "/");
#endif
    h.start();
    const auto& sounds = zemlik::sounds();
    EXPECT_EQ(sounds.isChinese(), GetParam().chinese);
    // Drops whatever the start of the app played, so that the list below holds only the three
    // narrations.
    h.audio().clear();
    auto title = sounds.kpt();
    // On other devices the length is 0 and there is no handle, so a caller gets a usable result
    // either way and must test the handle before using it.
    EXPECT_DOUBLE_EQ(title.seconds, GetParam().chinese ? 1.4 : 0);
    EXPECT_EQ(title.handle.has_value(), GetParam().chinese);
    EXPECT_EQ(sounds.whatIsIt().has_value(), GetParam().chinese);
    EXPECT_EQ(sounds.sc_Item2().has_value(), GetParam().chinese);
    auto played = h.audio().effectsPlayed();
    if (GetParam().chinese)
        EXPECT_EQ(played, (std::vector<std::string>{"updatesounds/kpt.mp3", "updatesounds/circle/whatisit.mp3",
                                                    "updatesounds/semicircle/fan.mp3"}));
    else
        EXPECT_TRUE(played.empty());
}

// Only the exact codes "zh" and "zht" count as Chinese. "ZH" and "zh-Hans" are here to show that
// neither case nor a longer tag is accepted.
INSTANTIATE_TEST_SUITE_P(Languages, Narration,
                         ::testing::Values(LanguageCase{"zh", true}, LanguageCase{"zht", true},
                                           LanguageCase{"en", false}, LanguageCase{"ja", false},
                                           LanguageCase{"ZH", false}, LanguageCase{"zh-Hans", false}),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in a test
                             // name, so "zh-Hans" becomes "zh_Hans".
                             std::string s = info.param.lang;
                             for (auto& c : s)
                                 if (c == '-') c = '_';
                             return s;
                         });

TEST_F(Wrapper, EveryClipHasItsFileInTheTree) {
    EXPECT_EQ(zemlik::LSounds::clips().size(), 26u);
    for (const auto& c : zemlik::LSounds::clips())
        EXPECT_TRUE(h.engine().files().exists(c.file)) << c.file;
    // The generic operations come from the sound base.
    EXPECT_GT(zemlik::sounds().playEffect("effect/fallDown.mp3"), 0);
    // Handles of started effects are above 0, which leaves 0 free to mean that nothing was
    // started.
    EXPECT_EQ(zemlik::sounds().playEffect("effect/nothing.mp3"), 0) << "a missing file gives 0";
}

// ---------------------------------------------------------------- StatixDataManagement

TEST_F(Wrapper, EventsCarryTheirIdsLabelsAndPages) {
    const auto& s = zemlik::StatixData();
    auto& rec = qx::fw().analytics;
    // Forgets the events recorded while the app started. The checks below go by position and need
    // an empty list.
    rec.clear();
    s.enterPageSelect();
    s.enterMVScene();
    s.chooseItem("circle");
    s.enterPlayScene("oval", 2);
    s.enterPlayScene("circle", 4);
    // The last argument chooses the end of the page's duration. Left out, as in the next call, it
    // records the beginning.
    s.sendPageDuration("semicircle", 3, true);
    s.sendPageDuration("semicircle", 3);
    ASSERT_EQ(rec.calls().size(), 7u);
    EXPECT_EQ(rec.calls()[0], (qx::AnalyticsCall{qx::AnalyticsCall::Kind::Event, "kpt001", "选择-互动"}));
    EXPECT_EQ(rec.calls()[1], (qx::AnalyticsCall{qx::AnalyticsCall::Kind::Event, "kpt002", "选择-儿歌"}));
    EXPECT_EQ(rec.calls()[2], (qx::AnalyticsCall{qx::AnalyticsCall::Kind::Event, "kpt005", "互动-选圆形"}));
    EXPECT_EQ(rec.calls()[3], (qx::AnalyticsCall{qx::AnalyticsCall::Kind::Event, "kpt009", "椭圆-进入螃蟹"}));
    EXPECT_EQ(rec.calls()[4].name, "kpt015");
    EXPECT_EQ(rec.calls()[5], (qx::AnalyticsCall{qx::AnalyticsCall::Kind::PageEnd, "场景时长-半圆刺猬", {}}));
    EXPECT_EQ(rec.calls()[6].kind, qx::AnalyticsCall::Kind::PageBegin);

    // Unknown shapes and slots send nothing (and say so in the log); hooks send nothing.
    rec.clear();
    h.engine().log.clear();
    // These four calls have an unknown shape, a slot past the end, a wrongly cased shape and a
    // slot below the first. Each logs one warning.
    s.chooseItem("square");
    s.enterPlayScene("oval", 5);
    s.enterPlayScene("Oval", 1);
    s.sendPageDuration("circle", 0, true);
    // These hooks are silent in the log too. Otherwise the count of warnings below would exceed 4.
    s.touchBee();
    s.cactus2();
    s.turnOver(3);
    s.sendPageEnd("oval", 1);
    EXPECT_TRUE(rec.calls().empty());
    int warned = 0;
    // Each comparison adds 0 or 1, so the sum is the number of matching lines.
    for (const auto& line : h.engine().log.printed()) warned += line.find("nothing sent") != std::string::npos;
    EXPECT_EQ(warned, 4);
}

// The counters must live in the store and not in memory. Each run builds a new harness on the same
// database file, as a restart of the app would. The running totals are 2, 4 and 5 turns, and 2, 3
// and 3 shapes.
TEST(StatixCounters, CountAcrossAnAppRestartOnOneStore) {
    testing_support::TestFolder dir("zemlik_counters");
    std::string store = (dir / "store.sqlite").string();
    std::vector<std::string> sent;
    auto run = [&](int turns, int shapes) {
        testing_support::Harness h(zemlik_test::zemlikPack(), zemlik_test::zemlikSettings());
        // The file is opened before the app starts, so the app runs on the stored counts from its
        // first moment.
        qx::fw().store.open(store);
        h.start();
        qx::fw().analytics.clear();
        for (int i = 0; i < turns; ++i) zemlik::StatixData().changeTurntable();
        for (int i = 0; i < shapes; ++i) zemlik::StatixData().changeShape();
        for (const auto& c : qx::fw().analytics.calls()) {
            // Counter events carry an id and no label, unlike the selection events above.
            EXPECT_TRUE(c.label.isNil());
            sent.push_back(c.name);
        }
        // Closed at the end of each run, so that the next run and the final check can open the
        // same file.
        qx::fw().store.close();
    };
    run(2, 2);
    EXPECT_EQ(sent, (std::vector<std::string>{"kpt081", "kpt080"}));
    sent.clear();
    run(2, 1);  // the counts go on from the stored 2
    EXPECT_EQ(sent, (std::vector<std::string>{"kpt079", "kpt078"}));
    sent.clear();
    // The fifth turn raises the count but sends nothing: not every change is reported.
    run(1, 0);
    EXPECT_TRUE(sent.empty());
    {
        // Reads the file through a separate store object, which shows that the totals were
        // written: 2 + 2 + 1 = 5 turns and 2 + 1 + 0 = 3 shapes.
        qx::Store s;
        s.open(store);
        EXPECT_EQ(s.getNumber("changeTurntable"), 5);
        EXPECT_EQ(s.getNumber("changeShape"), 3);
    }
}

// ---------------------------------------------------------------- geometry

namespace geo = zemlik::constent::ZTools;

void expectNear(Vec2 got, Vec2 want, double eps = 1e-9) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
}

TEST(Geometry, PointsAnglesAndDistances) {
    // The points begin at the top of the circle and run counter-clockwise: top, left, bottom,
    // right. Asking for none gives an empty list.
    auto pts = geo::getPoints({0, 0}, 10, 4);
    ASSERT_EQ(pts.size(), 4u);
    expectNear(pts[0], {0, 10});
    expectNear(pts[1], {-10, 0});
    expectNear(pts[2], {0, -10});
    expectNear(pts[3], {10, 0});
    EXPECT_TRUE(geo::getPoints({0, 0}, 10, 0).empty());

    EXPECT_NEAR(geo::getVectorAngle({1, 0}, {0, 1}), 90, 1e-9);
    EXPECT_NEAR(geo::getVectorAngle({0, 1}, {1, 0}), -90, 1e-9);
    EXPECT_NEAR(geo::getVectorAngle({1, 1}, {30, 50}), -14.036, 1e-3);
    EXPECT_NEAR(geo::getVectorAngle({1, 0}, {-1, 0}), 180, 1e-9);
    // An arc cosine of anything above 1 is not a number, so the rounded cosine has to be limited
    // before the angle is taken.
    EXPECT_EQ(geo::getVectorAngle({2, 2}, {3, 3}), 0) << "equal directions (the cosine rounds above 1)";
    // A zero vector has no direction, and dividing by its length would give no number. The answer
    // is defined as 0.
    EXPECT_EQ(geo::getVectorAngle({0, 0}, {3, 3}), 0) << "a zero vector";
    EXPECT_FALSE(std::isnan(geo::getVectorAngle({0.1, 0.7}, {0.2, 1.4})));

    // The line is given as 3x + 5y + 7 = 0, so the distance is (30 + 75 + 7) / sqrt(34) = 19.208.
    EXPECT_NEAR(geo::pointLine1({10, 15}, 3, 5, 7), 19.208, 1e-3);
    // The two points lie on y = x + 50, which gives 45 / sqrt(2) = 31.820.
    EXPECT_NEAR(geo::pointLine2({10, 15}, {30, 80}, {-20, 30}), 31.820, 1e-3);
    // An upright line has no slope, so a formula built on one would divide by zero. Swapping the
    // ends must not matter either.
    EXPECT_NEAR(geo::pointLine2({5, 3}, {0, 0}, {0, 10}), 5, 1e-12);
    EXPECT_NEAR(geo::pointLine2({5, 3}, {0, 10}, {0, 0}), 5, 1e-12);
    EXPECT_NEAR(geo::pointLine2({5, 3}, {0, 1}, {9, 1}), 2, 1e-12) << "a level line";

    // Positions run clockwise from the top, against the direction of getPoints. Index 3 of 12 is a
    // quarter turn and lies to the right. Index 5 is 150 degrees, so x is 480 + 50 * sin 150 =
    // 505.
    expectNear(geo::getPos(0, 12, 50, {480, 320}), {480, 370});
    expectNear(geo::getPos(3, 12, 50, {480, 320}), {530, 320});
    expectNear(geo::getPos(5, 12, 50, {480, 320}), {505, 276.699}, 1e-3);
    // An arc of 30 degrees on a radius of 50: 50 * pi * 30 / 180 = 26.180.
    EXPECT_NEAR(geo::getArcLength(30, 50), 26.180, 1e-3);
}

TEST(Geometry, SteppingAlongASegment) {
    struct Case {
        double s;
        std::optional<Vec2> want;
    };
    // The segment is 5 long. A step of 2.5 reaches its middle, and a step of 10 stops at the far
    // end. A step of -5 goes backwards past the start without being held there. A step of 0 gives
    // no point, so callers must check the result.
    const Case cases[] = {{2.5, Vec2{1.5, 2}}, {5, Vec2{3, 4}}, {10, Vec2{3, 4}}, {-5, Vec2{-3, -4}}, {0, std::nullopt}};
    for (const auto& c : cases) {
        auto got = geo::getCurrentPoint({0, 0}, {3, 4}, c.s);
        ASSERT_EQ(got.has_value(), c.want.has_value()) << c.s;
        if (got) expectNear(*got, *c.want);
    }
    // The length is 0 here, so no direction can be worked out from it, whichever sign the step
    // has.
    EXPECT_EQ(geo::getCurrentPoint({7, 8}, {7, 8}, -2), Vec2(7, 8)) << "a zero-length segment gives p1";
    EXPECT_EQ(geo::getCurrentPoint({7, 8}, {7, 8}, 2), Vec2(7, 8));
}

TEST(Geometry, ShapeTests) {
    // The result is -1 outside, 0 on the edge and 1 inside. This point is 160 and 120 away from
    // the centre, a distance of 200 against a radius of 188.
    EXPECT_EQ(geo::pointInCircle({480, 320}, 188, {320, 200}), -1);
    EXPECT_EQ(geo::pointInCircle({480, 320}, 188, {480, 508}), 0);
    EXPECT_EQ(geo::pointInCircle({480, 320}, 188, {480, 320}), 1);

    EXPECT_EQ(geo::pointInOval(100, 100, {0, 0}, false, {100, 0}), 0);
    // 70 * 70 * 2 = 9800 is just below 100 * 100, so the point is inside although it lies near the
    // edge.
    EXPECT_EQ(geo::pointInOval(100, 100, {0, 0}, false, {70, 70}), 1);
    EXPECT_EQ(geo::pointInOval(100, 100, {0, 0}, false, {101, 0}), -1);
    EXPECT_EQ(geo::pointInOval(200, 100, {480, 320}, false, {480, 320}), 1);
    EXPECT_EQ(geo::pointInOval(200, 100, {480, 320}, false, {681, 320}), -1);
    // The flag stands the long axis upright: 199 above the centre is still inside, while 101 to
    // the right is outside the short axis of 100.
    EXPECT_EQ(geo::pointInOval(200, 100, {480, 320}, true, {480, 519}), 1);
    EXPECT_EQ(geo::pointInOval(200, 100, {480, 320}, true, {581, 320}), -1);
    // a < b: the same ellipse as with the axes named the other way round.
    for (Vec2 p : {Vec2{480, 519}, Vec2{480, 521}, Vec2{579, 320}, Vec2{581, 320}, Vec2{550, 450}})
        EXPECT_EQ(geo::pointInOval(100, 200, {480, 320}, false, p), geo::pointInOval(200, 100, {480, 320}, true, p));
}

// The second argument is a point known to be inside. The tested point counts as inside when the
// segment between the two meets no side, so a wrong reference point would spoil the answer.
TEST(Geometry, InsideAnOutlineByTheCrossingTest) {
    // The first corner is repeated at the end. The outline is not closed automatically, as the
    // open version below shows.
    std::vector<Vec2> square{{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};
    EXPECT_TRUE(geo::isPointInArea(square, {50, 50}, {60, 60}));
    EXPECT_FALSE(geo::isPointInArea(square, {50, 50}, {150, 50}));
    std::vector<Vec2> open(square.begin(), square.end() - 1);
    EXPECT_TRUE(geo::isPointInArea(open, {50, 50}, {-50, 50})) << "the left side is missing";
    EXPECT_FALSE(geo::isPointInArea(square, {50, 50}, {100, 50})) << "a touch on the border crosses it";

    EXPECT_TRUE(geo::segmentIntersect({0, 0}, {10, 10}, {0, 10}, {10, 0}));
    EXPECT_TRUE(geo::segmentIntersect({0, 0}, {10, 0}, {10, 0}, {20, 5})) << "touching ends count";
    EXPECT_TRUE(geo::segmentIntersect({0, 0}, {10, 0}, {5, 0}, {20, 0})) << "overlapping on one line";
    // Both segments lie on one line with a gap from 10 to 11, so being collinear is not enough:
    // their ranges must overlap.
    EXPECT_FALSE(geo::segmentIntersect({0, 0}, {10, 0}, {11, 0}, {20, 0}));
    // Parallel lines one unit apart never meet, even though their bounding boxes overlap.
    EXPECT_FALSE(geo::segmentIntersect({0, 0}, {10, 10}, {0, 1}, {9, 10}));
}

// ---------------------------------------------------------------- particles and small tools

class Burst : public ZemlikGame {
protected:
    void SetUp() override { start(); }
};

// Each round uses its own parent node, so the child count is the number of emitters from that
// burst alone.
TEST_F(Burst, TwoToFiveButterfliesWithinAFifthOfASecond) {
    std::set<int> counts;
    for (int round = 0; round < 12; ++round) {
        auto parent = engine::Node::make<engine::Node>();
        parent->to(*h.scene(), 10);
        h.audio().clear();
        zemlik::ZParticle::loadParticle(300, 200, *parent);
        EXPECT_EQ(played(zemlik::ZParticle::kTouchSound), 1);
        // The highest child count stands for the total, which holds because no emitter leaves
        // before the last one has arrived. The first and last frames with a rise measure the
        // spread of the burst.
        int seen = 0, firstFrame = -1, lastFrame = -1;
        for (int f = 0; f < 30; ++f) {
            h.frames(1);
            int now = int(parent->childCount());
            if (now > seen) {
                if (firstFrame < 0) firstFrame = f;
                lastFrame = f;
                seen = now;
            }
        }
        EXPECT_GE(seen, 2);
        EXPECT_LE(seen, 5);
        // At 60 frames a second, 12 frames are 0.2 s.
        EXPECT_LE(lastFrame - firstFrame, 12) << "the last at most 0.2 s after the first";
        counts.insert(seen);
        auto* first = dynamic_cast<zemlik::MyParticle*>(parent->children().front().get());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->localZ(), 500);
        EXPECT_EQ(first->position(), Vec2(300, 200));
        EXPECT_EQ(first->particleParams().imgPrefix, "particle/particleImg/butterfly_");
        EXPECT_DOUBLE_EQ(*first->particleParams().s, 200);
        h.advance(1.2);
        EXPECT_EQ(parent->childCount(), 0u) << "each emitter removes itself after its butterfly";
        parent->remove();
    }
    // Single rounds may repeat a count, so the test asks only for two different values over all
    // twelve.
    EXPECT_GE(counts.size(), 2u) << "the count is drawn at random";
}

// The emitter outlives its particle by a moment: it checks whether it is done only at an emission
// step, so for a short time it is in the scene with no children.
TEST_F(Burst, AnEmitterOfOneLeavesJustAfterItsParticle) {
    zemlik::MyParticleParams p;
    p.imgPrefix = "particle/particleImg/butterfly_";
    p.num = 1;
    p.time = 1;
    auto e = std::make_shared<zemlik::MyParticle>(p);
    e->to(*h.scene(), 10);
    h.frames(2);
    EXPECT_EQ(e->emitted(), 1);
    EXPECT_EQ(e->childCount(), 1u);
    // Two frames have run, one to emit and one to shrink. Over a life of 1 s, one frame takes off
    // a sixtieth of the starting 0.4.
    EXPECT_DOUBLE_EQ(e->children().front()->scaleX(), 0.4 * (1 - 1.0 / 60)) << "shrinking from 0.4";
    // The two frames already run are added, so that t counts from the moment the emitter entered
    // the scene. The tolerance is a frame and a half.
    double t = 2.0 / 60 + secondsUntil([&] { return e->finished() == 1; });
    EXPECT_NEAR(t, 1.0, 1.5 / 60);
    EXPECT_EQ(e->childCount(), 0u);
    EXPECT_TRUE(e->parent());
    h.advance(0.14);
    EXPECT_FALSE(e->parent()) << "removed by the next emission step";

    // With the cycle on, num no longer ends the emission: after 3 s there are more than 2
    // particles alive and the emitter is still in place.
    p.isCycle = true;
    p.num = 2;
    auto forever = std::make_shared<zemlik::MyParticle>(p);
    forever->to(*h.scene(), 10);
    h.advance(3);
    EXPECT_TRUE(forever->parent());
    EXPECT_GT(forever->childCount(), 2u);
    // The prefix is checked in the constructor, so the error comes before any node reaches a
    // scene.
    EXPECT_EQ(message([] { zemlik::MyParticle(zemlik::MyParticleParams{}); }), "MyParticle: imgPrefix is required");
}

TEST_F(Burst, SmallToolsDoNothingWithoutANode) {
    std::shared_ptr<engine::Node> none;
    // The result is always null here, which lets a caller write node = remove(node) and drop its
    // pointer in one step.
    EXPECT_EQ(zemlik::tools::ZTools::remove(none), nullptr);
    EXPECT_EQ(zemlik::tools::ZTools::removeParticle(none, 0.5), nullptr);
    std::optional<int> handle = zemlik::sounds().playEffect("effect/fallDown.mp3");
    // The returned handle is empty, so assigning it back clears the caller's copy and the same
    // sound is not stopped twice.
    handle = zemlik::tools::ZTools::stopSound(handle);
    EXPECT_FALSE(handle);
    std::optional<int> absent = zemlik::tools::ZTools::stopSound(std::nullopt);
    EXPECT_FALSE(absent);

    auto node = engine::Node::make<engine::Node>();
    node->to(*h.scene());
    zemlik::tools::ZTools::removeParticle(node, 0.5);
    // The removal is due at 0.5 s: the node is still there at 0.45 and gone at 0.55.
    h.advance(0.45);
    EXPECT_TRUE(node->parent());
    h.advance(0.1);
    EXPECT_FALSE(node->parent());
    auto gone = engine::Node::make<engine::Node>();
    gone->to(*h.scene());
    // The delayed removal is still pending when the node is taken out by hand. When it falls due
    // it must do nothing and raise no error, although the caller has dropped its pointer.
    zemlik::tools::ZTools::removeParticle(gone, 0.5);
    gone = zemlik::tools::ZTools::remove(gone);
    h.advance(0.6);
    EXPECT_FALSE(gone);
    EXPECT_TRUE(h.errors().empty());
}

}  // namespace
