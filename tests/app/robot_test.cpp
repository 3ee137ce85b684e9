// The robot child plays every scene of every pack the program knows, found in the registries, so a
// game that lands later is played without a change here. Each case starts the app on the scene
// (with the arguments it needs), plays a span of simulated time, then takes the way out until the
// pack's first scene runs. It fails on any trapped error, a clock or scene that stops, or a scene
// with no way back. TAPLING_ROBOT_SECONDS makes each case play longer (a soak), TAPLING_ROBOT_SEED
// plays other games.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/packs.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "packs/feeling/app/common/node/ReturnButton.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/goods/config/GoodsKinds.h"
#include "support/goods_moves.h"
#include "support/harness.h"
#include "support/robot.h"

namespace {

using testing_support::Harness;
using testing_support::Robot;

struct RobotCase {
    std::string pack, scene, label;
    engine::Value args;
    bool goodsMoves = false;  // mixes the goods game's own moves into the play
    bool noGames = false;     // the page of a pack whose games are not in this build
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
            out.push_back({pack, scene, scene, engine::Value{}, false, withoutGames(pack)});
        }
    }
    return out;
}

std::string sceneName(Harness& h) { return h.scene() ? h.scene()->sceneName : ""; }

bool shown(const engine::Node& n) {
    for (const engine::Node* p = &n; p; p = p->parent())
        if (!p->isVisible()) return false;
    return true;
}

// The way out of the running scene: its back button, whichever pack it is from, or the button
// that moves a wheel of shape scenes on.
std::shared_ptr<engine::Node> wayOut(Harness& h) {
    for (const char* name : {"backButton", "btnBack", "btnNext"})
        for (auto& n : h.findAll([&](engine::Node& x) { return x.name() == name && shown(x); })) return n;
    auto returns = h.findAll([](engine::Node& x) { return dynamic_cast<feeling::ReturnButton*>(&x) && shown(x); });
    return returns.empty() ? nullptr : returns.front();
}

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
    Robot::Moves moves;
    bool goodsEnded = false;
    if (c.goodsMoves) {
        moves = [&](Robot& r) { return testing_support::playGoodsMove(h, r); };
        testing_support::watchGoodsEnd(h, robot, goodsEnded);
        robot.keepOff([&h](engine::Vec2 p) {
            auto out = wayOut(h);
            if (!out) return false;
            auto box = out->worldBoundingBox();
            return p.x > box.minX() - 40 && p.x < box.maxX() + 40 && p.y > box.minY() - 40 && p.y < box.maxY() + 40;
        });
    }
    const double seconds = Robot::span(30);
    EXPECT_TRUE(robot.play(seconds, moves)) << robot.why() << " in " << sceneName(h);
    if (c.goodsMoves) {
        EXPECT_TRUE(goodsEnded) << "the goods game was not played to its end";
    }
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    std::string played;
    for (auto& s : robot.scenesSeen()) played += (played.empty() ? "" : ", ") + s;
    {
        // What the child left on the screen, to look at.
        auto dir = std::filesystem::path(TAPLING_ARCHIVE_DIR).parent_path() / "screenshots" / "robot";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(h.screenshot((dir / (c.pack + "_" + c.label + ".png")).string()));
    }
    // Its hands off for a moment: what its last touches started comes to rest.
    ASSERT_TRUE(robot.frames(60 * 3)) << robot.why();

    // The way out, hop by hop, until the pack's first scene runs.
    std::vector<std::string> road{sceneName(h)};
    for (int hop = 0; hop < 8 && sceneName(h) != first; ++hop) {
        const std::string at = sceneName(h);
        if (auto out = wayOut(h)) {
            auto box = out->worldBoundingBox();
            robot.tap({box.midX(), box.midY()});
        } else {
            // No button: a stand-in page leaves on a touch anywhere.
            auto screen = h.engine().director().screen;
            robot.tap({screen.width / 2, screen.height / 2});
        }
        for (int i = 0; i < 60 * 4 && sceneName(h) == at; ++i) ASSERT_TRUE(robot.frames(1)) << robot.why();
        road.push_back(sceneName(h));
    }
    ASSERT_TRUE(robot.frames(60)) << robot.why();
    std::string seen;
    for (auto& s : road) seen += (seen.empty() ? "" : " > ") + s;
    EXPECT_EQ(sceneName(h), first) << "no way back from " << c.scene << ": " << seen;
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    std::printf("robot child: %s/%s: %ld touches, %.1f s simulated, played in %s; way back %s\n", c.pack.c_str(),
                c.label.c_str(), robot.touches(), h.engine().time(), played.c_str(), seen.c_str());
}

// From a pack's first scene, as the program starts it, its touch targets lead into its games.
class RobotFirstScene : public ::testing::TestWithParam<std::string> {};

TEST_P(RobotFirstScene, LeadsIntoAnotherScene) {
    const std::string pack = GetParam();
    auto fresh = [&] {
        auto settings = Harness::testSettings();
        settings.pack = pack;
        auto h = std::make_unique<Harness>(app::allPacks(), settings);
        h->engine().files().addSearchPath(std::string(TAPLING_ARCHIVE_DIR) + "/");
        h->start();
        return h;
    };
    std::string where;
    int leading = 0;
    for (const auto& lead : Robot::leads(fresh)) {
        char at[32];
        std::snprintf(at, sizeof at, "%.0f,%.0f", lead.at.x, lead.at.y);
        where += std::string(where.empty() ? "" : ", ") + at + " > " + (lead.into.empty() ? "(stays)" : lead.into);
        leading += !lead.into.empty();
        EXPECT_TRUE(lead.error.empty()) << lead.error;
    }
    EXPECT_GT(leading, 0) << "the first scene of " << pack << " leads nowhere: " << where;
    std::printf("robot child: %s first scene: %s\n", pack.c_str(), where.c_str());
}

std::vector<std::string> packsWithGames() {
    std::vector<std::string> out;
    for (const auto& pack : app::allPacks().names())
        if (!withoutGames(pack)) out.push_back(pack);
    return out;
}

INSTANTIATE_TEST_SUITE_P(EveryPack, RobotFirstScene, ::testing::ValuesIn(packsWithGames()));

INSTANTIATE_TEST_SUITE_P(EveryScene, RobotChild, ::testing::ValuesIn(allCases()), [](const auto& info) {
    std::string name = info.param.pack + "_" + info.param.label;
    for (auto& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

}  // namespace
