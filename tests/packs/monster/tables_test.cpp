// The monster pack's level tables and segment points, as case tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "app/packs.h"
#include "engine/error.h"
#include "packs/monster/app/common/p_data.h"
#include "packs/monster/app/common/pos_tools.h"
#include "support/harness.h"

namespace {

using engine::Vec2;
using testing_support::Harness;
namespace pd = monster::p_data;

// The size decides the layout factors: 960x540 gives X_OFFSET 0 and Y_FACTOR 1, a width of 1280
// gives an offset of 160, and a height of 720 a factor of 4/3.
host::Settings monsterSettings(int width = 960, int height = 540) {
    auto s = Harness::testSettings();
    s.pack = "monster";
    s.width = width;
    s.height = height;
    return s;
}

// Scaled places and segment points are computed in floating point, so they are compared within a
// small tolerance instead of exactly.
void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

// The monster count picks the layout, except at level 14, which has a layout of its own whatever
// the count.
TEST(MonsterPData, LayoutsByCountAndLevel) {
    Harness h(app::allPacks(), monsterSettings());
    struct Case {
        int sum, level;
        std::optional<size_t> size;
        Vec2 first;
    };
    // An empty size means that no layout is expected, and the first place is then ignored. Count 5
    // at level 14 gives ten places, while a count of 14 at level 2 gives none: the layout with key
    // 14 is reached by level, not by count.
    const Case cases[] = {
        {5, 1, 5, {466, 270}},  {6, 2, 6, {476, 270}},  {8, 3, 8, {626, 270}},   {9, 4, 9, {588, 401}},
        {10, 13, 10, {830, 246}}, {5, 14, 10, {830, 246}}, {10, 14, 10, {830, 246}}, {7, 2, std::nullopt, {}},
        {14, 2, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "getPoints(" << c.sum << ", " << c.level << ")");
        auto l = pd::getPoints(c.sum, c.level);
        // Both sides must agree on whether a layout exists before either is dereferenced; the
        // cases without one end at the next line.
        ASSERT_EQ(l.has_value(), c.size.has_value());
        if (!l) continue;
        EXPECT_EQ(l->size(), *c.size);
        expectNear(l->front(), c.first);
    }
    EXPECT_EQ(pd::getPoints(10, 13)->at(1).y, 401);
    // Key 14 is key 10 with places 2 to 7 and 9 moved 100 to the left.
    auto ten = *pd::getPoints(10, 1), fourteen = *pd::getPoints(5, 14);
    // The index is one below the place, so 1 to 6 and 8 stand for places 2 to 7 and 9. Place 2,
    // for example, goes from x 588 to 488, while place 8 stays at 180.
    for (size_t i = 0; i < 10; ++i) {
        double dx = (i >= 1 && i <= 6) || i == 8 ? 100 : 0;
        expectNear(fourteen[i], ten[i] - Vec2{dx, 0});
    }
}

// Layouts are built once per app with the offset and factor of that moment, while road points are
// worked out anew on each call. Code that changes the globals later moves the roads but not the
// monsters.
TEST(MonsterPData, LayoutsKeepTheFactorsOfTheirFirstUse) {
    Harness h(app::allPacks(), monsterSettings(1280, 540));  // X_OFFSET 160
    auto& g = h.app().globals;
    ASSERT_DOUBLE_EQ(g.X_OFFSET, 160);
    // The first use fixes the offset in the layout: 466 + 160 = 626. Clearing X_OFFSET afterwards
    // must leave this value as it is.
    expectNear(pd::getPoints(5, 1)->front(), {626, 270});
    g.X_OFFSET = 0;
    expectNear(pd::getPoints(5, 1)->front(), {626, 270});
    EXPECT_DOUBLE_EQ(pd::getLocusPos(1)->front().x, 260);  // road points follow the offset of the call
    Harness tall(app::allPacks(), monsterSettings(960, 720));  // a new app builds its own
    EXPECT_DOUBLE_EQ(tall.app().globals.Y_FACTOR, 720.0 / 540);
    // The width is 960 again, so x has no offset. The height stretches only the part above the
    // base: 120 + 150 * 4/3 = 320, against 270 at a factor of 1.
    expectNear(pd::getPoints(5, 1)->front(), {466, 120 + 150 * 720.0 / 540});
}

TEST(MonsterPData, MakeupFramesDelaysAndOrnaments) {
    Harness h(app::allPacks(), monsterSettings());
    struct Row {
        int level;
        std::optional<pd::Makeup> row;
    };
    // Levels 1 to 18 have a row; 0 and 19 lie just outside and give an empty result.
    const Row rows[] = {{1, pd::Makeup{1, 1, 1, 1, 1, 1}}, {2, pd::Makeup{1, 1, 2, 2, 3, 3}},
                        {5, pd::Makeup{1, 1, 1, 2, 1, 3}}, {13, pd::Makeup{1, 1, 2, 1, 3, 1}},
                        {18, pd::Makeup{1, 1, 1, 1, 1, 1}}, {0, std::nullopt},
                        {19, std::nullopt}};
    for (const auto& r : rows) EXPECT_EQ(pd::getInitData(r.level), r.row) << "level " << r.level;

    struct Anim {
        int shape, color;
        const char* name;
        size_t count;
        const char* first;
        const char* last;
    };
    // Samples across the three shapes, checked by count and both ends. "down" starts at up6
    // because it plays pictures of "up" backwards, and "up" climbs to picture 10 and returns,
    // which makes 19 frames.
    const Anim anims[] = {
        {1, 2, "down", 6, "findme/shape1/color2/up6.png", "findme/shape1/color2/up1.png"},
        {1, 1, "up", 19, "findme/shape1/color1/up1.png", "findme/shape1/color1/up1.png"},
        {1, 3, "happy", 8, "findme/shape1/color3/happy1.png", "findme/shape1/color3/happy3.png"},
        {1, 1, "depressed", 12, "findme/shape1/color1/depressed1.png", "findme/shape1/color1/depressed7.png"},
        {2, 1, "breath", 4, "findme/shape2/color1/breath1.png", "findme/shape2/color1/breath2.png"},
        {3, 2, "struggle", 4, "findme/shape3/color2/struggle1.png", "findme/shape3/color2/struggle4.png"},
        {3, 3, "funnyface", 3, "findme/shape3/color3/funnyface1.png", "findme/shape3/color3/funnyface3.png"},
    };
    for (const auto& a : anims) {
        SCOPED_TRACE(a.name);
        auto frames = pd::getAnimate(a.shape, a.color, a.name);
        ASSERT_TRUE(frames);
        EXPECT_EQ(frames->size(), a.count);
        EXPECT_EQ(frames->front(), a.first);
        EXPECT_EQ(frames->back(), a.last);
    }
    // An unknown expression gives an empty result, whereas a shape outside the tables throws.
    EXPECT_FALSE(pd::getAnimate(2, 1, "sneeze"));
    // Every expression with delays has frames for every shape.
    for (const auto& [name, delays] : pd::getAnimateTime())
        for (int shape = 1; shape <= 3; ++shape) EXPECT_TRUE(pd::getAnimate(shape, 1, name)) << name << shape;
    // The middle one of three delays, which differs from the 0.15 on either side of it.
    EXPECT_DOUBLE_EQ(pd::getAnimateTime().at("depressed")[1], 0.16);
    const auto& orn = pd::getOrnamentPos();
    // "amazing" shares its first two rows with "happy"; just the third row has places of its own.
    EXPECT_EQ(orn.at("amazing")[0], orn.at("happy")[0]);
    EXPECT_EQ(orn.at("amazing")[2][0], (Vec2{86, 43}));
    EXPECT_EQ(orn.at("funnyface")[2][5], (Vec2{56, 120}));
    EXPECT_EQ(orn.at("depressed")[2][4], (Vec2{75, 175}));
    // Slot values count from 1 while the array is indexed from 0. The three probes take the first
    // slot, one in between and the last of the 14.
    EXPECT_EQ(pd::getPosIndex()[0], 1);
    EXPECT_EQ(pd::getPosIndex()[4], 2);
    EXPECT_EQ(pd::getPosIndex()[13], 6);
}

TEST(MonsterPData, RoadsPerGame) {
    Harness h(app::allPacks(), monsterSettings());
    struct Game {
        int index;
        size_t points;
        std::vector<int> stations;
        Vec2 first;
    };
    // Stations are places counted from 1, and the last of them is also the number of points, so
    // each road ends at a station.
    const Game games[] = {{1, 27, {4, 8, 12, 16, 20, 23, 27}, {260, 415}},
                          {2, 22, {4, 10, 14, 18, 22}, {300, 435}},
                          {3, 15, {3, 7, 10, 15}, {280, 430}}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.index);
        auto flags = *pd::getIdentity(g.index);
        EXPECT_EQ(flags.size(), g.points);
        EXPECT_EQ(pd::getLocusPos(g.index)->size(), g.points);
        EXPECT_EQ(*pd::getStation(g.index), g.stations);
        // Together with the check of each station below, the equal count proves that no other
        // point carries a flag.
        EXPECT_EQ(size_t(std::count(flags.begin(), flags.end(), 1)), g.stations.size());
        for (int s : g.stations) EXPECT_EQ(flags[size_t(s - 1)], 1);
        EXPECT_EQ(size_t(g.stations.back()), g.points);
        EXPECT_EQ(pd::getLocusPos(g.index)->front(), g.first);
        EXPECT_EQ(*pd::getHeroName(g.index), "reward/badge" + std::to_string(g.index) + ".png");
    }
    // The numbers just outside games 1 to 3 give empty results from all four lookups, without a
    // throw.
    for (int bad : {0, 4}) {
        EXPECT_FALSE(pd::getHeroName(bad));
        EXPECT_FALSE(pd::getIdentity(bad));
        EXPECT_FALSE(pd::getStation(bad));
        EXPECT_FALSE(pd::getLocusPos(bad));
    }
}

// Every row of the tables, literally; 960x540, so X_OFFSET 0 and Y_FACTOR 1 (y = b + 150, * b + 100).
TEST(MonsterPData, EveryLayoutPlace) {
    // The offset of 0 and factor of 1 leave whole numbers, so the places can be compared exactly.
    Harness h(app::allPacks(), monsterSettings());
    const std::vector<Vec2> eight = {{626, 270}, {809, 149}, {800, 417}, {469, 125},
                                     {434, 418}, {287, 261}, {196, 110}, {100, 385}};
    const std::vector<Vec2> nine = {{588, 401}, {840, 96}, {858, 402}, {648, 205}, {418, 87},
                                    {369, 265}, {184, 106}, {235, 437}, {106, 296}};
    const std::vector<Vec2> ten = {{830, 246}, {588, 401}, {840, 96},  {850, 410}, {620, 190},
                                   {418, 87},  {369, 265}, {180, 106}, {220, 437}, {106, 296}};
    // Written out rather than derived from the ten places, so a wrong change to both layouts at
    // once is still caught.
    const std::vector<Vec2> fourteen = {{830, 246}, {488, 401}, {740, 96},  {750, 410}, {520, 190},
                                        {318, 87},  {269, 265}, {180, 106}, {120, 437}, {106, 296}};
    std::vector<Vec2> five, six;
    // The layouts for five and six are the first places of the eight, moved left by 160 and 150:
    // the first x of 626 becomes 466 and 476.
    for (size_t i = 0; i < 5; ++i) five.push_back(eight[i] - Vec2{160, 0});
    for (size_t i = 0; i < 6; ++i) six.push_back(eight[i] - Vec2{150, 0});
    const std::pair<int, const std::vector<Vec2>*> keys[] = {{5, &five}, {6, &six}, {8, &eight}, {9, &nine}, {10, &ten}};
    for (auto [sum, want] : keys) {
        SCOPED_TRACE(sum);
        auto got = pd::getPoints(sum, 1);
        ASSERT_TRUE(got);
        ASSERT_EQ(got->size(), want->size());
        for (size_t i = 0; i < want->size(); ++i) EXPECT_EQ(got->at(i), want->at(i)) << "place " << i + 1;
    }
    // The count of 8 has a layout of its own, but level 14 overrides it and gives ten places.
    auto got = *pd::getPoints(8, 14);
    ASSERT_EQ(got.size(), fourteen.size());
    for (size_t i = 0; i < fourteen.size(); ++i) EXPECT_EQ(got[i], fourteen[i]) << "level 14 place " << i + 1;
}

TEST(MonsterPData, EveryMakeupRow) {
    Harness h(app::allPacks(), monsterSettings());
    // Read each row as three pairs. "same" repeats 1, 1; "shape" changes the second number of each
    // pair, "colour" the first, and "both" changes the two together.
    const pd::Makeup same{1, 1, 1, 1, 1, 1}, both{1, 1, 2, 2, 3, 3}, shape{1, 1, 1, 2, 1, 3}, colour{1, 1, 2, 1, 3, 1};
    // Index 0 is level 1. Levels 7 to 13 use the colour row, and 14 to 18 return to the row of
    // level 1.
    const pd::Makeup rows[18] = {same,   both,   shape,  both,   shape,  shape,  colour, colour, colour,
                                 colour, colour, colour, colour, same,   same,   same,   same,   same};
    for (int level = 1; level <= 18; ++level) EXPECT_EQ(pd::getInitData(level), rows[level - 1]) << "level " << level;
}

TEST(MonsterPData, ShapeOneFramesDelaysOrnamentsAndSlots) {
    Harness h(app::allPacks(), monsterSettings());
    // Takes the short names by value and expands them in place: "happy1" becomes
    // "findme/shape1/color2/happy1.png".
    auto names = [](std::vector<std::string> frames) {
        for (auto& f : frames) f = "findme/shape1/color2/" + f + ".png";
        return frames;
    };
    EXPECT_EQ(*pd::getAnimate(1, 2, "happy"),
              names({"happy1", "happy3", "happy6", "happy3", "happy6", "happy3", "happy6", "happy3"}));
    // Picture 10 appears once at the turn, so the way up and back is 10 + 9 = 19 frames.
    EXPECT_EQ(*pd::getAnimate(1, 2, "up"), names({"up1", "up2", "up3", "up4", "up5", "up6", "up7", "up8", "up9", "up10",
                                                 "up9", "up8", "up7", "up6", "up5", "up4", "up3", "up2", "up1"}));
    EXPECT_EQ(*pd::getAnimate(1, 2, "down"), names({"up6", "up5", "up4", "up3", "up2", "up1"}));
    // The last picture is listed six times, which holds it on screen: six different frames plus
    // six equal ones make 12.
    EXPECT_EQ(*pd::getAnimate(1, 2, "depressed"),
              names({"depressed1", "depressed2", "depressed3", "depressed4", "depressed5", "depressed6", "depressed7",
                     "depressed7", "depressed7", "depressed7", "depressed7", "depressed7"}));
    EXPECT_EQ(*pd::getAnimate(1, 2, "amazing"),
              names({"amazing1", "amazing2", "amazing3", "amazing4", "amazing3", "amazing2", "amazing1"}));

    // The whole map is compared, so a missing or an extra name fails as well. "up" and "down" have
    // frames but no delays here.
    const std::map<std::string, std::array<double, 3>> delays = {
        {"happy", {0.1, 0.1, 0.1}},       {"depressed", {0.15, 0.16, 0.15}}, {"struggle", {0.05, 0.05, 0.05}},
        {"amazing", {0.1, 0.1, 0.1}},     {"funnyface", {0.1, 0.1, 0.1}},    {"breath", {0.15, 0.15, 0.15}}};
    EXPECT_EQ(pd::getAnimateTime(), delays);

    using O = pd::Ornaments;
    // Three rows of six places each; the tables for the other expressions have the same form.
    const O happy = {{{{{73, 40}, {65, 130}, {65, 127}, {65, 140}, {70, 150}, {65, 127}}},
                      {{{80, 32}, {74, 120}, {65, 120}, {78, 125}, {80, 145}, {65, 120}}},
                      {{{75, 40}, {70, 117}, {68, 125}, {75, 137}, {75, 159}, {65, 120}}}}};
    const O depressed = {{{{{73, 40}, {65, 130}, {65, 127}, {65, 139}, {70, 150}, {65, 127}}},
                          {{{80, 42}, {74, 133}, {65, 130}, {78, 139}, {80, 155}, {65, 120}}},
                          {{{75, 54}, {70, 133}, {68, 140}, {75, 153}, {75, 175}, {65, 120}}}}};
    const O struggle = {{{{{106, 39}, {98, 129}, {98, 126}, {98, 139}, {103, 150}, {65, 127}}},
                         {{{80, 32}, {92, 121}, {83, 122}, {97, 127}, {100, 145}, {65, 120}}},
                         {{{81, 39}, {76, 116}, {74, 125}, {81, 137}, {82, 158}, {65, 120}}}}};
    // Built from the rows of "happy", so a change to its first two rows must reach "amazing" too.
    const O amazing = {{happy[0], happy[1], {{{86, 43}, {83, 120}, {80, 128}, {88, 142}, {87, 163}, {65, 120}}}}};
    const O funnyface = {{{{{73, 39}, {65, 129}, {65, 127}, {65, 139}, {70, 150}, {65, 127}}},
                          {{{80, 52}, {74, 140}, {65, 139}, {78, 143}, {79, 164}, {65, 120}}},
                          {{{74, 40}, {70, 117}, {68, 125}, {75, 137}, {74, 160}, {56, 120}}}}};
    // "breath" has no table of its own here and expects the places of "happy".
    const std::map<std::string, O> ornaments = {{"breath", happy},     {"happy", happy},     {"depressed", depressed},
                                                {"struggle", struggle}, {"amazing", amazing}, {"funnyface", funnyface}};
    EXPECT_EQ(pd::getOrnamentPos(), ornaments);
    const std::array<int, 14> slots = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6};
    EXPECT_EQ(pd::getPosIndex(), slots);
}

TEST(MonsterPData, EveryRoadPointAndFlag) {
    Harness h(app::allPacks(), monsterSettings());
    // With X_OFFSET 0 and Y_FACTOR 1 the expected points are the plain table values. The lists
    // hold 27, 22 and 15 points, and comparing whole vectors checks order and length too.
    const std::vector<Vec2> roads[3] = {
        {{260, 415}, {320, 403}, {380, 405}, {460, 440}, {550, 459}, {623, 457}, {685, 430}, {740, 390}, {755, 330},
         {730, 270}, {679, 221}, {596, 200}, {508, 195}, {447, 230}, {390, 275}, {305, 305}, {220, 285}, {180, 255},
         {160, 206}, {170, 130}, {250, 85},  {336, 70},  {446, 70},  {550, 80},  {624, 100}, {700, 115}, {790, 110}},
        {{300, 435}, {370, 445}, {460, 450}, {560, 450}, {660, 430}, {725, 410}, {775, 370}, {740, 310},
         {670, 280}, {590, 265}, {483, 260}, {400, 255}, {315, 245}, {220, 220}, {155, 170}, {201, 110},
         {277, 85},  {373, 70},  {468, 60},  {557, 65},  {641, 70},  {730, 100}},
        {{280, 430}, {383, 420}, {500, 405}, {600, 375}, {690, 330}, {640, 275}, {545, 235}, {440, 188},
         {350, 162}, {240, 130}, {330, 70},  {432, 50},  {529, 47},  {632, 56},  {745, 90}}};
    const std::vector<int> stations[3] = {{4, 8, 12, 16, 20, 23, 27}, {4, 10, 14, 18, 22}, {3, 7, 10, 15}};
    for (int g = 1; g <= 3; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(*pd::getLocusPos(g), roads[g - 1]);
        // Rebuilds the flags from the station list: all zero, then a 1 at each station. Place 4
        // sets index 3, because places count from 1.
        std::vector<int> flags(roads[g - 1].size(), 0);
        for (int s : stations[g - 1]) flags[size_t(s - 1)] = 1;
        EXPECT_EQ(*pd::getIdentity(g), flags);
    }
}

// A shape is checked more strictly than an expression name or a game number: 0 and 4, on either
// side of the valid 1 to 3, throw instead of giving an empty result.
TEST(MonsterPData, ShapeOutsideTheTablesIsAScriptError) {
    Harness h(app::allPacks(), monsterSettings());
    for (int shape : {0, 4}) EXPECT_THROW(pd::getAnimate(shape, 1, "happy"), engine::ScriptError);
}

TEST(MonsterPosTools, SegmentCases) {
    struct Case {
        Vec2 from, to;
        std::vector<Vec2> points;
    };
    // Points lie 20 apart from the start, and a rest shorter than 20 is dropped. From 0, 0 to 30,
    // 40 the length is 50, so there are points at 0, 20 and 40, the last at 24, 32, and the end
    // itself is missing. Equal ends still give one point, and the vertical cases have no slope to
    // divide by.
    const Case cases[] = {
        {{0, 0}, {100, 0}, {{0, 0}, {20, 0}, {40, 0}, {60, 0}, {80, 0}, {100, 0}}},
        {{100, 0}, {0, 0}, {{100, 0}, {80, 0}, {60, 0}, {40, 0}, {20, 0}, {0, 0}}},
        {{0, 0}, {30, 40}, {{0, 0}, {12, 16}, {24, 32}}},
        {{50, 10}, {50, 75}, {{50, 10}, {50, 30}, {50, 50}, {50, 70}}},
        {{50, 75}, {50, 10}, {{50, 75}, {50, 55}, {50, 35}, {50, 15}}},
        {{7, 9}, {7, 9}, {{7, 9}}},
        // Length 100, a multiple of 20: the end point is the sixth point, both ways.
        {{0, 0}, {28, 96}, {{0, 0}, {5.6, 19.2}, {11.2, 38.4}, {16.8, 57.6}, {22.4, 76.8}, {28, 96}}},
        {{28, 96}, {0, 0}, {{28, 96}, {22.4, 76.8}, {16.8, 57.6}, {11.2, 38.4}, {5.6, 19.2}, {0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << "," << c.to.y
                                          << ")");
        auto got = monster::pos_tools::getSegment(c.from, c.to);
        // The sizes must match before the loop indexes both lists. With lengths such as 100,
        // rounding could otherwise lose the sixth point unnoticed.
        ASSERT_EQ(got.size(), c.points.size());
        for (size_t i = 0; i < got.size(); ++i) expectNear(got[i], c.points[i]);
    }
}

// Each end is tried once, the start with NaN and the target with infinity. Neither gives a finite
// length from which a number of points could be worked out.
TEST(MonsterPosTools, NonFiniteInputIsAScriptError) {
    EXPECT_THROW(monster::pos_tools::getSegment({0, NAN}, {1, 1}), engine::ScriptError);
    EXPECT_THROW(monster::pos_tools::getSegment({0, 0}, {INFINITY, 1}), engine::ScriptError);
}

}  // namespace
