// The robot child plays every scene of every pack the program knows, found in the registries, so a
// game that lands later is played without a change here. Each case starts the app on the scene
// (with the arguments it needs), plays a span of simulated time, then takes the way out until the
// pack's first scene runs. It fails on any trapped error, a clock or scene that stops, a blank or
// frozen screen, or a scene with no way back; the counting games it has moves for are played to
// their end. TAPLING_ROBOT_SECONDS makes each case play longer (a soak), TAPLING_ROBOT_SEED plays
// other games. Each pack's first scene must lead into another.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/packs.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/goods/config/GoodsKinds.h"
#include "support/game_moves.h"
#include "support/harness.h"
#include "support/robot.h"
#include "support/screenshots.h"
#include "support/way_back.h"

namespace {

using testing_support::Harness;
using testing_support::Robot;

struct RobotCase {
    std::string pack, scene, label;
    engine::Value args;
    bool ownMoves = false;  // mixes the game's own moves into the play, to its end
    bool noGames = false;   // the page of a pack whose games are not in this build
};

// The feelings and number-writing packs show a page without games in this build.
bool withoutGames(const std::string& pack) { return pack == "feeling" || pack == "vendrapo"; }

void PrintTo(const RobotCase& c, std::ostream* os) { *os << c.pack << "/" << c.label; }

// The goods scene is started with a record for every kind and every count: each fish kind takes
// two of the counts 1 to 10, each other kind one of 1 to 5, handed over by the game it comes from.
std::vector<RobotCase> goodsCases() {
    std::vector<RobotCase> out;
    const auto& kinds = number::goods::goodsKinds();
    int fish = 0, other = 0;
    for (const auto& kind : kinds) {
        const bool isFish = number::goods::goodsFamily(kind) == number::goods::GoodsFamily::Fish;
        std::string from = isFish ? "fish" : kind == "milk" ? "cow" : kind == "egg" ? "chicken" : "plant";
        std::vector<int> counts = isFish ? std::vector<int>{1 + fish, 6 + fish} : std::vector<int>{1 + other};
        (isFish ? fish : other) += 1;
        for (int n : counts)
            out.push_back({"number", "goods", "goods_" + kind + "_" + std::to_string(n),
                           number::goodsSceneParams(number::goodsData(from, kind, n)), true});
    }
    return out;
}

std::vector<RobotCase> allCases() {
    std::vector<RobotCase> out;
    auto registry = app::allPacks();
    for (const auto& pack : registry.names()) {
        host::PackDef def = registry.build(pack);
        for (const auto& [scene, factory] : def.scenes) {
            if (pack == "number" && scene == "goods") {
                auto goods = goodsCases();
                out.insert(out.end(), goods.begin(), goods.end());
                continue;
            }
            const bool ownMoves = pack == "number" && (scene == "chicken" || scene == "cow" || scene == "fish");
            out.push_back({pack, scene, scene, engine::Value{}, ownMoves, withoutGames(pack)});
        }
    }
    return out;
}

std::string sceneName(Harness& h) { return h.scene() ? h.scene()->sceneName : ""; }

class RobotChild : public ::testing::TestWithParam<RobotCase> {};

TEST_P(RobotChild, PlaysTheSceneAndFindsTheWayBack) {
    const RobotCase& c = GetParam();
    auto settings = Harness::testSettings();
    settings.pack = c.pack;
    Harness h(app::allPacks(), settings);
    h.engine().files().addSearchPath(std::string(TAPLING_ARCHIVE_DIR) + "/");
    h.app().game.startScene = c.scene;
    h.app().game.startSceneArgs = c.args;
    h.start();
    ASSERT_TRUE(h.errors().empty()) << h.errors().front();
    const std::string first = h.app().pack.firstScene;

    Robot robot(h, Robot::seedFor(c.pack + "/" + c.label));
    robot.probeTouches(!c.noGames);
    const auto nearWayOut = [&h](engine::Vec2 p) { return testing_support::nearWayOut(h, p); };
    robot.probeKeepOff(nearWayOut);
    bool ended = false;
    Robot::Moves moves;
    if (c.ownMoves) {
        moves = testing_support::gameMoves(h, robot, c.scene, ended);
        robot.keepOff(nearWayOut);
    }
    const double seconds = Robot::span(30);
    EXPECT_TRUE(robot.play(seconds, moves)) << robot.why() << " in " << sceneName(h);
    if (c.ownMoves) {
        EXPECT_TRUE(ended) << "the " << c.scene << " game was not played to its end";
    }
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    std::string played;
    for (auto& s : robot.scenesSeen()) played += (played.empty() ? "" : ", ") + s;
    {
        // What the child left on the screen, to look at.
        EXPECT_TRUE(h.screenshot(testing_support::screenshotPath("robot/" + c.pack + "_" + c.label + ".png")));
    }
    // The way out, hop by hop, until the pack's first scene runs.
    const auto back = testing_support::goBack(h, robot, first);
    ASSERT_TRUE(back.why.empty()) << back.why << " on the way back: " << back.road;
    EXPECT_TRUE(back.home) << "no way back from " << c.scene << ": " << back.road;
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    std::printf("robot child: %s/%s: %ld touches, %.1f s simulated, played in %s; way back %s\n", c.pack.c_str(),
                c.label.c_str(), robot.touches(), h.engine().time(), played.c_str(), back.road.c_str());
}

// From a pack's first scene, as the program starts it, its touch targets lead into its games.
class RobotFirstScene : public ::testing::TestWithParam<std::string> {};

TEST_P(RobotFirstScene, LeadsIntoAnotherScene) {
    const std::string pack = GetParam();
    auto settings = Harness::testSettings();
    settings.pack = pack;
    Harness h(app::allPacks(), settings);
    h.engine().files().addSearchPath(std::string(TAPLING_ARCHIVE_DIR) + "/");
    h.start();
    const std::string first = h.app().pack.firstScene;
    Robot robot(h, Robot::seedFor(pack));
    std::string where;
    int leading = 0;
    for (const auto& lead : robot.leads([&](Robot& r) { return testing_support::goBack(h, r, first).home; })) {
        char at[32];
        std::snprintf(at, sizeof at, "%.0f,%.0f", lead.at.x, lead.at.y);
        where += std::string(where.empty() ? "" : ", ") + at + " > " + (lead.into.empty() ? "(stays)" : lead.into);
        leading += !lead.into.empty();
    }
    EXPECT_TRUE(robot.why().empty()) << robot.why() << " after " << where;
    EXPECT_GT(leading, 0) << "the first scene of " << pack << " leads nowhere: " << where;
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    std::printf("robot child: %s first scene: %s\n", pack.c_str(), where.c_str());
}

std::vector<std::string> packsWithGames() {
    std::vector<std::string> out;
    for (const auto& pack : app::allPacks().names())
        if (!withoutGames(pack)) out.push_back(pack);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryPack, RobotFirstScene, ::testing::ValuesIn(packsWithGames()),
                         [](const auto& info) { return info.param; });

INSTANTIATE_TEST_SUITE_P(EveryScene, RobotChild, ::testing::ValuesIn(allCases()), [](const auto& info) {
    std::string name = info.param.pack + "_" + info.param.label;
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
