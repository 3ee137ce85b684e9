// The garden's rules one at a time: the announcement by language, the tool pool over builds, the
// round count, where a dropped tool serves, the tools' alpha test, the fruit touch, the growth
// sounds, a pulse right after the choice, and the builds that fail part-way.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/log.h"
#include "engine/particles.h"
#include "support/program.h"
#include "plant_fixture.h"

namespace plant_test {
namespace {

// One and a half frames at 60 a second, 0.025 s: an event may be noticed one frame late, but not
// two.
constexpr double kTol = 1.5 / 60;

// ---- the announcement after sowing, by device language (N = 3) ----

struct Announcement {
    const char* lang;
    const char* kind;
    // The voice depends on the language as well as the kind: tomato is 008015 in zh and 008095 in
    // zht.
    const char* name;    // the kind's name voice
    bool announces;      // the count and the name after sowing
    // Counted from T, the moment the seed bags are gone, not from the tap on the bag.
    double toolsAfterT;  // when the tools are made
};
// GoogleTest finds this by argument-dependent lookup and prints a readable case instead of the raw
// bytes of the struct. It has to stay in the namespace of the type.
void PrintTo(const Announcement& a, std::ostream* os) { *os << a.lang << " " << a.kind; }

class PlantAnnouncement : public PlantGame, public ::testing::WithParamInterface<Announcement> {
protected:
    // The parameter may be used this early because GoogleTest sets it before it makes the fixture,
    // and GetParam is static, so it does not need the second base to be constructed.
    PlantAnnouncement() : PlantGame(plantSettings(GetParam().lang)) {}
};

// Walks through the events in the order they happen, since each wait starts where the last one
// ended. With N = 3 the count is spoken at 3 + 0.7 * 3 = 5.1 s and the name at 6.1 s. Without the
// announcement the tools come at 5.1 s, when the count would have been spoken.
TEST_P(PlantAnnouncement, SaysTheCountAndTheNameBeforeTheTools) {
    const auto a = GetParam();
    enterPlant(3);
    h.advance(0.6);
    chooseBag(a.kind);
    // This first playing comes from the choice of the bag, so the announcement further down is the
    // second one and waits for a count of 2.
    EXPECT_EQ(played(a.name), 1) << "the bag says the name";
    ASSERT_GT(waitFor([&] { return layer()->seedBagVector().empty(); }, 1), 0);
    double T = now();
    ASSERT_GT(waitFor([&] { return sent("PlantAll") == 1; }), 0);
    if (a.announces) {
        ASSERT_GT(waitFor([&] { return played("008047") == 1; }), 0);
        EXPECT_NEAR(now() - T, 3 + 0.7 * 3, kTol);
        ASSERT_GT(waitFor([&] { return played(a.name) == 2; }), 0);
        EXPECT_NEAR(now() - T, 3 + 0.7 * 3 + 1, kTol);
    }
    ASSERT_GT(waitFor([&] { return !layer()->toolVector().empty(); }), 0);
    EXPECT_NEAR(now() - T, a.toolsAfterT, kTol);
    EXPECT_EQ(played("008047"), a.announces ? 1 : 0);
    // The message after << is built only when the check fails, so front() is not reached while the
    // list is empty.
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The name voices last 0.8 s: the tools follow 1 s + 0.8 s + 0.2 s after the count.
INSTANTIATE_TEST_SUITE_P(Languages, PlantAnnouncement,
                         ::testing::Values(Announcement{"en", "eggplant", "008014", false, 5.1},
                                           Announcement{"zh", "eggplant", "008014", true, 7.1},
                                           Announcement{"zht", "tomato", "008095", true, 7.1},
                                           Announcement{"zh", "tomato", "008015", true, 7.1}),
                         [](const auto& info) { return std::string(info.param.lang) + "_" + info.param.kind; });

// ---- data over builds ----

TEST_F(PlantGame, ToolsComeInPairsOverBuildsWhetherPlayedOrNot) {
    // No tool is touched in this test, so the draws come from building the garden alone. Each two
    // builds in a row must use both tools, which means the pool is emptied before it is filled
    // again and outlives the scene.
    enterPlant(2);
    std::vector<std::string> tools{layer()->toolName()};
    for (int i = 0; i < 5; ++i) {
        h.app().game.enterScene("plant");
        // Gives the scene change time to happen before the new layer is asked for.
        h.frames(2);
        ASSERT_TRUE(layer());
        tools.push_back(layer()->toolName());
        // Entering the scene again does not move the round on.
        EXPECT_EQ(layer()->count(), 2);
    }
    // Steps through the pairs (0, 1), (2, 3) and (4, 5); six entries keep i + 1 in range. Sets are
    // compared because the order within a pair is free: sun, kettle, kettle, sun is fine.
    for (size_t i = 0; i < tools.size(); i += 2)
        EXPECT_EQ((std::set<std::string>{tools[i], tools[i + 1]}), (std::set<std::string>{"sun", "kettle"})) << i;
}

// A round number, the count of mounds it must give, and whether the log must mention it.
struct Round {
    int cycle;
    int n;
    bool warns;
};
void PrintTo(const Round& r, std::ostream* os) { *os << "cycle " << r.cycle << " count " << r.n; }

class PlantRound : public PlantGame, public ::testing::WithParamInterface<Round> {};

// Rounds 1 to 5 are used as they are. Round 0 becomes 1 and round 7 becomes 5, each with a log
// line naming CYCLE_SCENE_COUNT, but without an error.
TEST_P(PlantRound, TheCountFollowsTheRoundClampedToOneToFive) {
    const auto r = GetParam();
    enterPlant(r.cycle);
    EXPECT_EQ(layer()->count(), r.n);
    EXPECT_EQ(int(layer()->mounds().size()), r.n);
    bool warned = false;
    for (auto& line : h.engine().log.printed()) warned = warned || line.find("CYCLE_SCENE_COUNT") != std::string::npos;
    EXPECT_EQ(warned, r.warns);
    if (r.n == 5) {
        std::vector<int> orders;
        for (auto& m : layer()->mounds()) orders.push_back(m->localZ());
        // The middle mound has the lowest z and the outer ones the highest, so where neighbours
        // overlap the outer one is drawn in front.
        EXPECT_EQ(orders, (std::vector<int>{3, 2, 1, 2, 3}));
        // The exact value is 341.666...; an integer division would give 325 + 16 = 341 and miss
        // the tolerance by far.
        EXPECT_NEAR(layer()->getJumpEndPiont(1).x, 325 + 100.0 / 6, 1e-9) << "divided in doubles";
    }
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The two ends of the range, and one value outside it on each side.
INSTANTIATE_TEST_SUITE_P(Cycles, PlantRound,
                         ::testing::Values(Round{0, 1, true}, Round{1, 1, false}, Round{5, 5, false}, Round{7, 5, true}),
                         [](const auto& info) { return "cycle" + std::to_string(info.param.cycle); });

// ---- where a dropped tool serves (N = 1: the plant's foot at (480, 114)) ----

struct Drop {
    // Also used as the test's name, so it may hold only letters, digits and underscores, and must
    // be unique in the list.
    const char* what;
    double dx, dy;        // from the plant's foot; dx is taken from its left edge when fromLeftEdge
    bool fromLeftEdge;
    bool serves;
};
void PrintTo(const Drop& d, std::ostream* os) { *os << d.what; }

class PlantDrop : public PlantGame, public ::testing::WithParamInterface<Drop> {};

// Three rules must hold together at the drop point: above the foot, right of the plant's left
// edge, and less than 200 from the foot. An offset of (100, 100) is about 141 away and serves;
// (150, 150) is about 212 away and does not; exactly 200 is already too far. (100, -10) is near
// enough but below the foot.
TEST_P(PlantDrop, ServesOnlyAboveTheFootRightOfTheLeftEdgeAndNearer200) {
    const auto d = GetParam();
    enterPlant(1);
    playToTools("corn");
    auto plant = layer()->plantVector().front();
    auto tool = layer()->toolVector().front();
    engine::Vec2 foot = plant->position();
    // The plant's x is its middle, so half its width leads to the left edge; the edge cases lie 5
    // to either side of it.
    double x = d.fromLeftEdge ? foot.x - plant->cw() / 2 + d.dx : foot.x + d.dx;
    h.drag(tool->position(), {x, foot.y + d.dy});
    // Serving moves the plant from one list to the other during the drop itself, so this is
    // checked before time moves on.
    EXPECT_EQ(layer()->plantVector().empty(), d.serves);
    EXPECT_EQ(layer()->plantGrowVector().size(), d.serves ? 1u : 0u);
    // Long enough for a refused tool to travel back to its starting place.
    h.advance(0.25);
    if (!d.serves) {
        EXPECT_LT((tool->position() - tool->pointStart()).length(), 1e-6) << "back at its place";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, PlantDrop,
    ::testing::Values(Drop{"diagonal141", 100, 100, false, true}, Drop{"below199", 0, 199, false, true},
                      Drop{"at200", 0, 200, false, false}, Drop{"lowerThanFoot", 100, -10, false, false},
                      Drop{"leftOfLeftEdge", -5, 60, true, false}, Drop{"rightOfLeftEdge", 5, 60, true, true},
                      Drop{"far212", 150, 150, false, false}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- touches on tools and plants ----

TEST_F(PlantGame, APressOnAToolsTransparentCornerMovesNothing) {
    enterPlant(2);
    playToTools("tomato");
    auto tool = layer()->toolVector().front();
    // Two points inside the top left corner of the tool's box, y pointing up. The point is within
    // the box, so only a look at the picture's alpha can refuse the touch.
    engine::Vec2 corner = tool->position() + engine::Vec2{-tool->cw() / 2 + 2, tool->ch() / 2 - 2};
    engine::Vec2 start = tool->position();
    // The target would serve, about 141 from the foot, so an unchanged plant list shows that the
    // tool was never picked up.
    h.drag(corner, layer()->plantVector().front()->position() + engine::Vec2{100, 100});
    EXPECT_EQ(tool->position(), start);
    EXPECT_EQ(layer()->plantVector().size(), 2u);
    EXPECT_EQ(layer()->number(), 0);
    // The same drag from the opaque middle serves.
    h.drag(tool->position(), layer()->plantVector().front()->position() + engine::Vec2{100, 100});
    EXPECT_EQ(layer()->plantVector().size(), 1u);
}

// Picking is decided by where the finger goes down, not by where it comes up: a press on the stem
// does nothing, while a press on the fruit counts even when it is released far away.
TEST_F(PlantGame, AFruitPicksOnceWhereverItIsLiftedAndTheRestOfThePlantDoesNothing) {
    enterPlant(1);
    playToTools("eggplant");
    serveAll();
    auto plant = layer()->plantGrowVector().front();
    auto stem = plant->_armature->getBone("stem")->displayWorldBox();
    engine::Vec2 offFruit{stem.midX(), stem.midY()};
    h.tap(offFruit.x, offFruit.y);
    h.advance(0.1);
    EXPECT_TRUE(plant->canFruit());
    EXPECT_EQ(layer()->number(), 0);

    // Taken before the pick, so that the later tap lands on the same spot.
    auto fruit = fruitOf(*plant);
    h.down(fruit.x, fruit.y);
    h.frames(1);
    h.move(120, 420);
    h.frames(1);
    h.up(120, 420);
    EXPECT_FALSE(plant->canFruit());
    EXPECT_EQ(layer()->number(), 1);
    EXPECT_EQ(plant->moveId(), plant->moves().standbyD);
    // A second tap on the picked spot, with time for its effects to show, must neither count again
    // nor make another flying fruit.
    h.tap(fruit.x, fruit.y);
    h.advance(0.6);
    EXPECT_EQ(layer()->number(), 1);
    EXPECT_EQ(h.findAll([](engine::Node& n) { return n.name() == "plantFruit"; }).size(), 1u);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- the growth after each tool (N = 1) ----

struct Growth {
    const char* tool;
    const char* kind;
    const char* sound;
    // Seconds from the tap on the tool to the sound, so the tool's way to the plant is included.
    double afterServe;  // when the growth sound plays
};
void PrintTo(const Growth& g, std::ostream* os) { *os << g.tool << " " << g.kind; }

class PlantGrowth : public PlantGame, public ::testing::WithParamInterface<Growth> {};

// The growth sound depends on tool and kind together: eggplant has 00804005 after the kettle but
// 00804004 after the sun, and tomato has 00804006 after the kettle.
TEST_P(PlantGrowth, TheToolsActionThenTheGrowthSound) {
    const auto g = GetParam();
    // Must come before the garden is entered, because the tool is drawn while the layer is built.
    // It refills the pool and takes the other tool out, leaving a single choice.
    nextTool(g.tool);
    enterPlant(1);
    ASSERT_EQ(layer()->toolName(), g.tool);
    playToTools(g.kind);
    auto plant = layer()->plantVector().front();
    auto tool = layer()->toolVector().front();
    EXPECT_EQ(plant->moveId(), plant->moves().standbyA) << "the sprout idles once it has sprouted";
    tapTool(*tool);
    EXPECT_EQ(tool->touchState(), engine::TouchState::Off) << "untouchable on its way to the plant";
    double served = now();
    ASSERT_GT(waitFor([&] { return played(g.sound) == 1; }), 0);
    EXPECT_NEAR(now() - served, g.afterServe, kTol);
    EXPECT_EQ(plant->moveId(), plant->moves().growupB);
    // Compared as strings, since two char pointers would be compared by address and not by
    // content.
    for (const char* other : {"00804004", "00804005", "00804006"})
        if (std::string(other) != g.sound) {
            EXPECT_EQ(played(other), 0) << other;
        }
    // The growth movement plays once and then passes into the idle of the new stage.
    EXPECT_GT(waitFor([&] { return plant->moveId() == plant->moves().standbyB; }, 3), 0);
}

INSTANTIATE_TEST_SUITE_P(Tools, PlantGrowth,
                         ::testing::Values(Growth{"kettle", "eggplant", "00804005", 2.3},
                                           Growth{"kettle", "tomato", "00804006", 2.3},
                                           Growth{"sun", "eggplant", "00804004", 3.3}),
                         [](const auto& info) { return std::string(info.param.tool) + "_" + info.param.kind; });

TEST_F(PlantGame, TheSunsBeamsSwingFromTheirStartAndTheCanPoursBelowItself) {
    nextTool("sun");
    enterPlant(1);
    playToTools("corn");
    auto sun = layer()->toolVector().front();
    tapTool(*sun);
    // The first beam appearing marks the start of the sun's action, from which the times below are
    // counted.
    ASSERT_GT(waitFor([&] { return sun->childByName("sunBeam1") != nullptr; }, 1), 0);
    EXPECT_EQ(played("00804003"), 1);
    h.advance(0.5);
    EXPECT_TRUE(h.screenshot(screenshotPath("plant_sun.png")));
    // Each beam turns 25 degrees a second from its own start, the first three in the positive
    // direction and the last three in the negative. After 0.5 s the first stands at 0 + 12.5 and
    // the fourth at 50 - 12.5 = 37.5.
    const double starts[] = {0, 20, 40, 50, 70, 90};
    const int dirs[] = {1, 1, 1, -1, -1, -1};
    for (int i = 0; i < 6; ++i) {
        auto beam = sun->childByName("sunBeam" + std::to_string(i + 1));
        ASSERT_TRUE(beam);
        EXPECT_LT(beam->localZ(), 0) << "behind the sun";
        EXPECT_NEAR(beam->rotation(), starts[i] + dirs[i] * 25 * 0.5, 1.0) << i;
    }
    // 0.5 + 2.2 = 2.7 s after the start, just past the 2.5 s. The local pointer keeps the sun
    // readable once it has left the scene.
    h.advance(2.2);
    EXPECT_EQ(sun->parent(), nullptr) << "the sun leaves 2.5 s after its action starts";

    // The same layer type is built a second time in this test, so the pool has to be set again
    // before the scene is entered.
    nextTool("kettle");
    h.app().game.enterScene("plant");
    h.frames(2);
    playToTools("corn");
    auto can = layer()->toolVector().front();
    tapTool(*can);
    h.advance(0.3 + 0.8);
    EXPECT_NEAR(can->rotation(), -30, 1e-6);
    EXPECT_EQ(played("00804002"), 1);
    auto drop = h.find("kettleDrop");
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->position(), can->position() + engine::Vec2(-80, -20));
    // One z below the can, so the drops are drawn behind it.
    EXPECT_EQ(drop->localZ(), can->localZ() - 1);
}

// A pulse of the chosen bag in the 0.2 s after the choice does not cancel the sowing.
TEST_F(PlantGame, APulseRightAfterTheChoiceLeavesTheSowing) {
    enterPlant(2);
    h.advance(0.6);
    auto chosen = bag("corn");
    chooseBag("corn");
    // Three frames are 0.05 s, well inside the 0.2 s in which the sowing is still to come.
    h.frames(3);
    // Were the pulse to stop every action on the bag, the pending sowing would go with it: the
    // bags would stay and PlantCorn would not be sent.
    chosen->fnForShake();
    ASSERT_GT(waitFor([&] { return layer()->seedBagVector().empty(); }, 0.5), 0);
    ASSERT_GT(waitFor([&] { return sent("PlantCorn") == 1; }, 1.5), 0);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- builds that fail part-way, and odd scene arguments ----

TEST_F(PlantGame, JunkSceneArgumentsPlayAsUsual) {
    // Each value has a type that does not fit its name, such as text under "number". The count
    // must still come from the round: two plants and two tools.
    engine::ValueMap junk{{"goodsData", 5}, {"kind", engine::ValueList{1, "x"}}, {"number", "three"}};
    enterPlant(2, engine::Value(junk));
    playToTools("tomato");
    EXPECT_EQ(layer()->plantVector().size(), 2u);
    EXPECT_EQ(layer()->toolVector().size(), 2u);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

struct Missing {
    // The path inside the placeholder tree; it must also appear in the error report.
    const char* file;
};
void PrintTo(const Missing& m, std::ostream* os) { *os << m.file; }

class PlantBrokenBuild : public PlantGame, public ::testing::WithParamInterface<Missing> {
protected:
    // The file is left out of a copy of the tree, so the tree shared with other tests stays
    // complete.
    PlantBrokenBuild() : PlantGame(plantSettings(), {GetParam().file}) {}
};

// A picture that cannot be loaded stands in as a labelled box: one report naming it, and the
// rest of the garden is built and played.
TEST_P(PlantBrokenBuild, ReportsOnceBuildsTheRestAndTheBackButtonStillWorks) {
    enterPlant(3);
    // A fatal check, because front() below needs an entry to read.
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors().front().find(GetParam().file), std::string::npos) << h.errors().front();
    EXPECT_FALSE(layer()->isBroken());
    playToTools("corn");
    EXPECT_EQ(layer()->plantVector().size(), 3u);
    EXPECT_EQ(h.errors().size(), 1u) << "reported once; the frames go on";
    auto back = number::buttonLayerOf(*layer()).backButton();
    ASSERT_TRUE(back);
    auto c = centreOf(*back);
    h.tap(c.x, c.y);
    EXPECT_GT(waitFor([&] { return sceneName() == "select"; }, 2), 0);
}

// Test names may not contain slashes or dots, so a short name is chosen by the first letter of the
// path: "plant/..." gives background, the other one panel. A further file would need its own name
// here.
INSTANTIATE_TEST_SUITE_P(Files, PlantBrokenBuild,
                         ::testing::Values(Missing{"plant/bg.png"}, Missing{"common/panel/panel.png"}),
                         [](const auto& info) { return std::string(info.param.file[0] == 'p' ? "background" : "panel"); });

// ---- the program, headless ----

TEST(PlantProgram, HeadlessDrawsTheGardenAndItsThreeBags) {
    // Starts the built program itself instead of the harness, lets it run for 4 s and reads back
    // the picture it leaves.
    auto r = testing_support::runHeadlessShot({"--pack", "number", "--headless", "--seconds", "4", "--scene", "plant"});
    EXPECT_EQ(r.run.status, 0) << r.run.output;
    ASSERT_TRUE(r.image) << r.run.output;
    const auto& img = r.image;
    auto garden = img->at(100, 270);
    // The bags' middles, 79 above the bottom: each differs from the garden around them.
    for (int x : {250, 480, 710}) {
        // Image rows count from the top, so the height less 79 gives the row 79 above the bottom
        // edge.
        auto c = img->at(x, img->height - 79);
        EXPECT_TRUE(c.r != garden.r || c.g != garden.g || c.b != garden.b) << x;
    }
}

}  // namespace
}  // namespace plant_test
