// The monster pack's level tables and segment points, as case tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/packs.h"
#include "engine/error.h"
#include "packs/monster/app/common/p_data.h"
#include "packs/monster/app/common/pos_tools.h"
#include "support/harness.h"

namespace {

using engine::Vec2;
using testing_support::Harness;
namespace pd = monster::p_data;

host::Settings monsterSettings(int width = 960, int height = 540) {
    auto s = Harness::testSettings();
    s.pack = "monster";
    s.width = width;
    s.height = height;
    return s;
}

void expectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.y, b.y, 1e-9);
}

TEST(MonsterPData, LayoutsByCountAndLevel) {
    Harness h(app::allPacks(), monsterSettings());
    struct Case {
        int sum, level;
        std::optional<size_t> size;
        Vec2 first;
    };
    const Case cases[] = {
        {5, 1, 5, {466, 270}},  {6, 2, 6, {476, 270}},  {8, 3, 8, {626, 270}},   {9, 4, 9, {588, 401}},
        {10, 13, 10, {830, 246}}, {5, 14, 10, {830, 246}}, {10, 14, 10, {830, 246}}, {7, 2, std::nullopt, {}},
        {14, 2, std::nullopt, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "getPoints(" << c.sum << ", " << c.level << ")");
        auto l = pd::getPoints(c.sum, c.level);
        ASSERT_EQ(l.has_value(), c.size.has_value());
        if (!l) continue;
        EXPECT_EQ(l->size(), *c.size);
        expectNear(l->front(), c.first);
    }
    EXPECT_EQ(pd::getPoints(10, 13)->at(1).y, 401);
    // Key 14 is key 10 with places 2 to 7 and 9 moved 100 to the left.
    auto ten = *pd::getPoints(10, 1), fourteen = *pd::getPoints(5, 14);
    for (size_t i = 0; i < 10; ++i) {
        double dx = (i >= 1 && i <= 6) || i == 8 ? 100 : 0;
        expectNear(fourteen[i], ten[i] - Vec2{dx, 0});
    }
}

TEST(MonsterPData, LayoutsKeepTheFactorsOfTheirFirstUse) {
    Harness h(app::allPacks(), monsterSettings(1280, 540));  // X_OFFSET 160
    auto& g = h.app().globals;
    ASSERT_DOUBLE_EQ(g.X_OFFSET, 160);
    expectNear(pd::getPoints(5, 1)->front(), {626, 270});
    g.X_OFFSET = 0;
    expectNear(pd::getPoints(5, 1)->front(), {626, 270});
    EXPECT_DOUBLE_EQ(pd::getLocusPos(1)->front().x, 260);  // road points follow the offset of the call
    Harness tall(app::allPacks(), monsterSettings(960, 720));  // a new app builds its own
    EXPECT_DOUBLE_EQ(tall.app().globals.Y_FACTOR, 720.0 / 540);
    expectNear(pd::getPoints(5, 1)->front(), {466, 120 + 150 * 720.0 / 540});
}

TEST(MonsterPData, MakeupFramesDelaysAndOrnaments) {
    Harness h(app::allPacks(), monsterSettings());
    struct Row {
        int level;
        std::optional<pd::Makeup> row;
    };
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
    EXPECT_FALSE(pd::getAnimate(2, 1, "sneeze"));
    // Every expression with delays has frames for every shape.
    for (const auto& [name, delays] : pd::getAnimateTime())
        for (int shape = 1; shape <= 3; ++shape) EXPECT_TRUE(pd::getAnimate(shape, 1, name)) << name << shape;
    EXPECT_DOUBLE_EQ(pd::getAnimateTime().at("depressed")[1], 0.16);
    const auto& orn = pd::getOrnamentPos();
    EXPECT_EQ(orn.at("amazing")[0], orn.at("happy")[0]);
    EXPECT_EQ(orn.at("amazing")[2][0], (Vec2{86, 43}));
    EXPECT_EQ(orn.at("funnyface")[2][5], (Vec2{56, 120}));
    EXPECT_EQ(orn.at("depressed")[2][4], (Vec2{75, 175}));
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
    const Game games[] = {{1, 27, {4, 8, 12, 16, 20, 23, 27}, {260, 415}},
                          {2, 22, {4, 10, 14, 18, 22}, {300, 435}},
                          {3, 15, {3, 7, 10, 15}, {280, 430}}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.index);
        auto flags = *pd::getIdentity(g.index);
        EXPECT_EQ(flags.size(), g.points);
        EXPECT_EQ(pd::getLocusPos(g.index)->size(), g.points);
        EXPECT_EQ(*pd::getStation(g.index), g.stations);
        EXPECT_EQ(size_t(std::count(flags.begin(), flags.end(), 1)), g.stations.size());
        for (int s : g.stations) EXPECT_EQ(flags[size_t(s - 1)], 1);
        EXPECT_EQ(size_t(g.stations.back()), g.points);
        EXPECT_EQ(pd::getLocusPos(g.index)->front(), g.first);
        EXPECT_EQ(*pd::getHeroName(g.index), "reward/badge" + std::to_string(g.index) + ".png");
    }
    for (int bad : {0, 4}) {
        EXPECT_FALSE(pd::getHeroName(bad));
        EXPECT_FALSE(pd::getIdentity(bad));
        EXPECT_FALSE(pd::getStation(bad));
        EXPECT_FALSE(pd::getLocusPos(bad));
    }
}

TEST(MonsterPData, ShapeOutsideTheTablesIsAScriptError) {
    Harness h(app::allPacks(), monsterSettings());
    for (int shape : {0, 4}) EXPECT_THROW(pd::getAnimate(shape, 1, "happy"), engine::ScriptError);
}

TEST(MonsterPosTools, SegmentCases) {
    struct Case {
        Vec2 from, to;
        std::vector<Vec2> points;
    };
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
        ASSERT_EQ(got.size(), c.points.size());
        for (size_t i = 0; i < got.size(); ++i) expectNear(got[i], c.points[i]);
    }
}

TEST(MonsterPosTools, NonFiniteInputIsAScriptError) {
    EXPECT_THROW(monster::pos_tools::getSegment({0, NAN}, {1, 1}), engine::ScriptError);
    EXPECT_THROW(monster::pos_tools::getSegment({0, 0}, {INFINITY, 1}), engine::ScriptError);
}

}  // namespace
