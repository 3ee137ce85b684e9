// The level map on a host node of the test's own: hops, lamps and stations, the background change,
// the close delays with the native-ad flag, the callback's arguments; and the error paths of the
// map, the window and the tables, each a script error at the call while the frame loop goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/error.h"
#include "engine/scene.h"
#include "host/app.h"
#include "packs/monster/app/common/locusPoint.h"
#include "packs/monster/app/common/mapLayer.h"
#include "packs/monster/app/common/mapMonster.h"
#include "packs/monster/app/common/p_data.h"
#include "packs/monster/app/common/popup.h"
#include "packs/monster/app/common/winMonster.h"
#include "monster_fixture.h"

namespace {

using monster::mapLayer;
using monster_test::MonsterGame;
// Counting this sound is how the tests find the frame in which the monster arrives.
constexpr const char* kArrive = "sound/monster/effect/reward/jumpto.mp3";

// Keeps the levels in call order, so a test can check both which changes came and how many.
class RecordingBackground : public monster::MapBackground {
public:
    void changeBg(int level) override { levels.push_back(level); }
    std::vector<int> levels;
};

// The map reaches its background through its parent, so the parent must implement MapParent. The
// pointer handed out is to a member and lives as long as this node.
class MapHost : public engine::Node, public monster::MapParent {
public:
    monster::MapBackground* _background() override { return &bg; }
    RecordingBackground bg;
};

class Map : public MonsterGame {
protected:
    explicit Map(host::Settings s = monster_test::settings()) : MonsterGame(std::move(s)), bare(startBare()) {
        host = std::make_shared<MapHost>();
        bare->addChild(host);
    }
    // Goes through the pack's module table, as the program does, so the properties arrive as a
    // ValueMap. Each call adds one more map under the same host; earlier ones stay.
    std::shared_ptr<mapLayer> makeMap(int game, int level = 0) {
        auto node = h.app().pack.modules.at("app.common.mapLayer")(engine::ValueMap{{"index", game}, {"level", level}});
        auto map = std::dynamic_pointer_cast<mapLayer>(node);
        host->addChild(map);
        return map;
    }
    // Runs the map to a level; gives the seconds from the arrival to the callback and its arguments.
    double runToEnd(const std::shared_ptr<mapLayer>& map, int level, engine::Value flag, engine::ValueList* args = nullptr) {
        bool called = false;
        // Taken before turnOn(), so arrivals of earlier runs are not counted as this one's.
        int arrived = countPlayed(kArrive);
        map->turnOn(level, [&called, args](const engine::ValueList& a) {
            called = true;
            if (args) *args = a;
        }, flag);
        EXPECT_GT(framesUntil([&] { return countPlayed(kArrive) > arrived; }, 15), 0);
        // The count starts at the arrival, so the hops, which differ in number between levels, are
        // not part of the result.
        int f = framesUntil([&] { return called; }, 4);
        return f / 60.0;
    }
    std::shared_ptr<engine::Scene> bare;
    std::shared_ptr<MapHost> host;
};

TEST_F(Map, FirstLevelOfSortMe) {
    auto map = makeMap(3);
    EXPECT_EQ(map->monster()->position(), (engine::Vec2{180, 460}));
    EXPECT_EQ(map->locusPoints().size(), 15u);
    EXPECT_EQ(map->monster()->localZ(), mapLayer::kMonsterZ);
    // A null callback is allowed: the map still runs and closes.
    map->turnOn(1, nullptr);
    int arrival = framesUntil([&] { return countPlayed(kArrive) == 1; }, 3);
    // Three hops of 0.45 s each.
    EXPECT_NEAR(arrival / 60.0, 1.35, 1.5 / 60);
    EXPECT_EQ(countPlayed("sound/monster/effect/reward/jump.mp3"), 3);
    // The two points passed on the way are lit; the third, where the monster stops, is the
    // station.
    for (size_t i : {0u, 1u}) EXPECT_TRUE(std::dynamic_pointer_cast<monster::locusPoint>(map->locusPoints()[i])->isLit());
    EXPECT_TRUE(map->locusPoints()[2]->isInAction());  // the station flickers
    EXPECT_TRUE(map->monster()->isInAction());         // the dance
    EXPECT_EQ(host->bg.levels, std::vector<int>{1});   // at the arrival, before the wait
    EXPECT_TRUE(map->isVisible());
    // Just past the 2.4 s between arrival and callback, so the closing shrink has finished.
    h.advance(2.5);
    EXPECT_FALSE(map->isVisible());
    EXPECT_EQ(map->scale(), 0);

    // A second run goes on from the point after the last one reached.
    int jumps = countPlayed("sound/monster/effect/reward/jump.mp3");
    // The first run ended on the third point, so four more hops bring the monster to the seventh.
    runToEnd(map, 2, {});
    EXPECT_EQ(countPlayed("sound/monster/effect/reward/jump.mp3") - jumps, 4);
    EXPECT_EQ(host->bg.levels, (std::vector<int>{1, 2}));
    expectNoErrors();
}

// A 1280 x 540 screen: X_OFFSET 160 moves the road, the start and every road point, not y.
class WideMap : public Map {
protected:
    WideMap() : Map(monster_test::settings(1280, 540)) {}
};

TEST_F(WideMap, BuildPlacesTheRoadAndItsPointsFromTheTables) {
    ASSERT_EQ(h.app().globals.X_OFFSET, 160);
    auto map = makeMap(1);
    // Gives an empty string for a node that is no sprite or has no texture, so the check fails
    // with a message instead of crashing. Keys are compared by their ending, whatever folder comes
    // before it.
    auto imageOf = [](engine::Node* n) {
        auto* s = dynamic_cast<engine::Sprite*>(n);
        return s && s->texture() ? s->texture()->key() : std::string();
    };
    auto road = map->childByName("mapRoad");
    ASSERT_TRUE(road);
    // With the offset, 480 becomes 640, the middle of the 1280 wide screen.
    EXPECT_EQ(road->position(), (engine::Vec2{640, 265}));
    EXPECT_EQ(road->anchor(), (engine::Vec2{0.5, 0.5}));
    EXPECT_THAT(imageOf(road.get()), ::testing::EndsWith("reward/road1.png"));
    EXPECT_THAT(imageOf(map->childByName("mapBg").get()), ::testing::EndsWith("reward/bg1.png"));
    EXPECT_EQ(map->childByName("startpoint")->position(), (engine::Vec2{370, 455}));
    auto monster = map->monster();
    EXPECT_EQ(monster->position(), (engine::Vec2{370, 455}));
    EXPECT_EQ(monster->anchor(), (engine::Vec2{0.5, 0}));
    EXPECT_EQ(monster->localZ(), 10);
    EXPECT_THAT(imageOf(monster.get()), ::testing::EndsWith("reward/badge1.png"));

    struct Point {
        size_t i;  // 1-based road point
        engine::Vec2 at;
        const char* image;
        engine::Vec2 anchor;
    };
    // A sample of each kind: plain points, stations and the end marker, which alone has an anchor
    // off its centre.
    const Point points[] = {
        {1, {420, 415}, "reward/btn_black.png", {0.5, 0.5}},   {4, {620, 440}, "reward/station1.png", {0.5, 0.5}},
        {13, {668, 195}, "reward/btn_black.png", {0.5, 0.5}},  {23, {606, 70}, "reward/station1.png", {0.5, 0.5}},
        {26, {860, 115}, "reward/btn_black.png", {0.5, 0.5}},  {27, {950, 110}, "reward/endPoint1.png", {0.38, 0.2}},
    };
    ASSERT_EQ(map->locusPoints().size(), 27u);
    for (const auto& p : points) {
        // The table counts road points from 1, the vector from 0.
        auto& node = map->locusPoints()[p.i - 1];
        EXPECT_EQ(node->position(), p.at) << p.i;
        EXPECT_THAT(imageOf(node.get()), ::testing::EndsWith(p.image)) << p.i;
        EXPECT_EQ(node->anchor(), p.anchor) << p.i;
        // The monster has to be drawn above the points it hops over.
        EXPECT_LT(node->localZ(), monster->localZ()) << p.i;
    }
    int stations = 0;
    for (auto& n : map->locusPoints()) stations += imageOf(n.get()).ends_with("reward/station1.png");
    EXPECT_EQ(stations, 6);  // the seventh is the end marker
}

TEST_F(Map, CloseDelaysWithTheNativeAdFlag) {
    auto& g = h.app().globals;
    struct Case {
        bool flag;
        double counterAfter;
        double seconds;  // arrival to callback: the delay, the shrink and the pause
    };
    g.SHOW_NATIVE_AD_IMAGE = true;
    g.IS_ADD_SCREEN_AD = 0;
    // The order matters, since all runs share one counter. With the flag set it goes up by one
    // each time and the third run closes early, after 0.7 s; the fourth waits 2.4 s again. With
    // the flag off the counter stays at 4.
    const Case cases[] = {{true, 1, 2.4}, {true, 2, 2.4}, {true, 3, 0.7}, {true, 4, 2.4}, {false, 4, 2.4}};
    for (const auto& c : cases) {
        g.SHOW_NATIVE_AD_IMAGE = c.flag;
        // A fresh map each time, so every run starts from the first point.
        EXPECT_NEAR(runToEnd(makeMap(2), 1, {}), c.seconds, 1.5 / 60);
        EXPECT_EQ(g.IS_ADD_SCREEN_AD, c.counterAfter);
    }
}

TEST_F(Map, TheCallbackGetsThePromptFlagOnlyWhenSet) {
    struct Case {
        engine::Value flag;
        size_t args;
    };
    const Case cases[] = {{true, 2}, {engine::Value{}, 0}, {false, 0}, {"prompt", 2}};
    for (const auto& c : cases) {
        // The filler makes the empty case visible: the list drops to size 0 only if the callback
        // ran and passed nothing.
        engine::ValueList args{"untouched"};
        runToEnd(makeMap(1), 1, c.flag, &args);
        // Stops the test here on a wrong size, before args[0] and args[1] are read.
        ASSERT_EQ(args.size(), c.args) << c.flag.toString();
        if (c.args) {
            EXPECT_EQ(args[0].asNumber(), 0);
            // The flag comes back as it was given: "prompt" is still a string and is not turned
            // into true.
            EXPECT_EQ(args[1], c.flag);
        }
    }
}

TEST_F(Map, ErrorPathsAreScriptErrorsAtTheCallAndTheLoopGoesOn) {
    auto map1 = makeMap(1);
    // Built directly rather than with makeMap(), which would put it under the host that does have
    // a background.
    auto loose = std::make_shared<mapLayer>(engine::ValueMap{{"index", 2}});
    bare->addChild(loose);  // a parent without a background
    struct Case {
        const char* what;
        std::function<void()> call;
    };
    const Case cases[] = {
        {"map of game 4", [] { mapLayer(engine::ValueMap{{"index", 4}}); }},
        {"map without a game", [] { mapLayer(engine::ValueMap{}); }},
        {"window of game 4", [] { monster::popup::create(100, nullptr, 4, 2); }},
        {"window of a score beyond the counter", [] { monster::popup::create(10000, nullptr, 1, 2); }},
        {"win monster of game 4", [] { monster::winMonster(engine::ValueMap{{"index", 4}}); }},
        {"turnOn level 0 in game 1", [&] { map1->turnOn(0, nullptr); }},
        {"turnOn level 8 in game 1", [&] { map1->turnOn(8, nullptr); }},
        {"turnOn without a background", [&] { loose->turnOn(1, nullptr); }},
        {"getAnimate shape 4", [] { monster::p_data::getAnimate(4, 1, "happy"); }},
    };
    // A plain node on a half-second move, there to show that actions keep running while the errors
    // happen.
    auto probe = std::make_shared<engine::Node>();
    bare->addChild(probe);
    probe->one(engine::ValueList{"moveTo", 0.5, engine::Vec2{100, 0}});
    size_t errors = 0;
    for (const auto& c : cases) {
        // Each call is made twice: once to see it throw, and once under guard(), which must record
        // exactly one more error. The frame after it shows that the loop still turns.
        EXPECT_THROW(c.call(), engine::ScriptError) << c.what;
        h.engine().guard(c.call);
        EXPECT_EQ(h.errors().size(), ++errors) << c.what;
        h.frames(1);
    }
    // The failed window calls must not leave a half-built window in the tree.
    EXPECT_EQ(countNamed("popup"), 0);
    EXPECT_EQ(map1->correntStation(), 1);  // nothing started
    // With the frames already run in the loop, this completes the probe's move.
    h.advance(0.5);
    EXPECT_NEAR(probe->position().x, 100, 1e-9);
    // Uses the map whose turnOn() failed twice. Level 7 is the last of game 1, so this run also
    // covers the whole road.
    EXPECT_NEAR(runToEnd(map1, 7, {}), 2.4, 1.5 / 60);  // the map still runs, to its end marker
    EXPECT_EQ(h.errors().size(), errors);
}

}  // namespace
