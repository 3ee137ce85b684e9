// The robot child on a copy of the asset tree with one file broken (missing, empty, garbage, a
// skeleton without its movements): every skeleton of each counting game and a background, a touch
// target and a decoration of every game. Each case plays a few seconds (the robot's own checks:
// frames, a running scene, no blank or frozen screen), must have met the file (a log line or
// trapped error names it) and takes the way back to the pack's first scene. The games the robot has moves for are played to their end: the
// hub's buildings all lead into their games, the feeding and fish games hand over to the goods
// game, which ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "app/packs.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/common/scene/NumberScene.h"
#include "support/broken_tree.h"
#include "support/game_moves.h"
#include "support/harness.h"
#include "support/robot.h"
#include "support/screenshots.h"
#include "support/way_back.h"

namespace {

using testing_support::BrokenTree;
using testing_support::Damage;
using testing_support::Harness;
using testing_support::Robot;

struct FileCase {
    const char* pack;
    const char* scene;
    const char* file;
    bool toItsEnd = false;       // played by its own moves to its end
    uint32_t appSeed = 0;        // the app's seed, when the file is met only in some games (the shopper)
    const char* plantKind = "";  // the garden's seed bag to choose (its plant's skeleton)
    const char* off = "";        // why the file's cases are off for now
    const char* offStripped = "";  // why the case without movements is off for now
    bool strip = true;           // a skeleton also stripped of its movements

    constexpr FileCase toEnd() const { return with([](FileCase& c) { c.toItsEnd = true; }); }
    constexpr FileCase seed(uint32_t s) const { return with([s](FileCase& c) { c.appSeed = s; }); }
    constexpr FileCase plant(const char* kind) const { return with([kind](FileCase& c) { c.plantKind = kind; }); }
    constexpr FileCase waits(const char* why) const { return with([why](FileCase& c) { c.off = why; }); }
    constexpr FileCase strippedWaits(const char* why) const { return with([why](FileCase& c) { c.offStripped = why; }); }
    // Its movements play only when a round is won, which a few seconds of play do not reach.
    constexpr FileCase movesOnlyAtAWin() const { return with([](FileCase& c) { c.strip = false; }); }

private:
    template <class Fn>
    constexpr FileCase with(Fn fn) const {
        FileCase c = *this;
        fn(c);
        return c;
    }
};
void PrintTo(const FileCase& c, std::ostream* os) { *os << c.pack << "/" << c.scene << " " << c.file; }
constexpr FileCase F(const char* pack, const char* scene, const char* file) { return {pack, scene, file}; }

// Each game's skeletons and a background, a touch target and a decoration. The shoppers come by
// the app's seed: nuvanuva 1, monkey 2, dobo 3, walima 6.
const FileCase kCases[] = {
    // The hub: its skeletons, the background, a building, a signboard.
    F("number", "select", "armature/select/hen.xml").toEnd(),
    F("number", "select", "armature/select/lT.xml").toEnd(),
    F("number", "select", "armature/select/cowxuanze.xml").toEnd(),
    F("number", "select", "armature/select/XZdiaoyu.xml").toEnd(),
    F("number", "select", "armature/select/XZyumi.xml").toEnd(),
    F("number", "select", "select/bg.png").toEnd(),
    F("number", "select", "select/building/chicken2.png").toEnd(),
    F("number", "select", "select/ui/chicken.png").toEnd(),
    F("number", "chicken", "armature/chicken/lT2.xml").toEnd(),
    F("number", "chicken", "armature/chicken/mjdh.xml").toEnd(),
    F("number", "chicken", "chicken/bg.png").toEnd(),
    F("number", "chicken", "chicken/worm.png").toEnd(),
    F("number", "chicken", "chicken/board.png").toEnd(),
    F("number", "cow", "armature/cow/littlecow.xml").toEnd(),
    F("number", "cow", "armature/cow/bigcow.xml").toEnd(),
    F("number", "cow", "cow/bg.png").toEnd(),
    F("number", "cow", "cow/hay.png").toEnd(),
    F("number", "cow", "cow/board.png").toEnd(),
    F("number", "fish", "armature/fish/zuzu/xiongmaodiaoyu.xml").toEnd(),
    F("number", "fish", "armature/fish/fishshadow.xml").toEnd(),
    F("number", "fish", "armature/fish/lightRAY.xml").toEnd(),
    F("number", "fish", "armature/fish/plant/watergarss1.xml").toEnd(),
    F("number", "fish", "armature/fish/plant/watergrass2.xml").toEnd(),
    F("number", "fish", "armature/fish/plant/watergrass3.xml").toEnd(),
    F("number", "fish", "armature/fish/plant/watergrass4.xml").toEnd(),
    F("number", "fish", "armature/fish/fish/betta/douyu.xml").toEnd(),
    F("number", "fish", "armature/fish/fish/puffer/hetunyu2.xml").toEnd(),
    F("number", "fish", "armature/fish/fish/lobster/longxia.xml").toEnd(),
    F("number", "fish", "armature/fish/fish/tropicalfish/redaiyu.xml").toEnd(),
    F("number", "fish", "armature/fish/fish/grouper/shibanyu.xml").toEnd(),
    F("number", "fish", "fish/bg.png").toEnd(),
    F("number", "fish", "fish/fish/clearframe/puffer.png").toEnd(),  // the catch tapped into the bucket
    F("number", "fish", "fish/cloud.png").toEnd(),
    F("number", "goods", "armature/goods/zuzu/bhjm.xml").toEnd(),
    F("number", "goods", "goods/bg/bg.png").toEnd(),
    F("number", "goods", "goods/good/show/corn.png").toEnd(),
    F("number", "goods", "goods/bg/panel.png").toEnd(),
    F("number", "plant", "armature/plant/corn/yumi.xml").plant("corn"),
    F("number", "plant", "armature/plant/eggplant/qzsz.xml").plant("eggplant"),
    F("number", "plant", "armature/plant/tomato/fqsz.xml").plant("tomato"),
    F("number", "plant", "plant/bg.png"),
    F("number", "plant", "plant/select/corn.png"),
    F("number", "plant", "plant/mound.png"),
    F("number", "shopping", "armature/shopping/nuvanuva/nuvnuvshopping.xml").seed(1),
    F("number", "shopping", "armature/shopping/nuvanuva/nv-jldh.xml").seed(1).movesOnlyAtAWin(),
    F("number", "shopping", "armature/shopping/monkey/wdy_tt.xml").seed(2),
    F("number", "shopping", "armature/shopping/monkey/jilimonkey.xml").seed(2).movesOnlyAtAWin(),
    F("number", "shopping", "armature/shopping/dobo/dobogouwu.xml").seed(3),
    F("number", "shopping", "armature/shopping/dobo/db-jldh.xml").seed(3).movesOnlyAtAWin(),
    F("number", "shopping", "armature/shopping/walima/walima.xml").seed(6),
    F("number", "shopping", "armature/shopping/walima/wlm-jldh.xml").seed(6).movesOnlyAtAWin(),
    F("number", "shopping", "shopping/bg.png"),
    F("number", "shopping", "shopping/fish.png"),
    F("number", "shopping", "shopping/frame.png"),
    F("zemlik", "gameplay", "gameplay/bg.png"),
    F("zemlik", "gameplay", "gameplay/play.png"),
    F("zemlik", "gameplay", "gameplay/cloud.png"),
    F("zemlik", "choose", "kpt/item_1.png"),
    F("zemlik", "oval", "kpt/bg/oval_bg.png"),
    F("zemlik", "oval", "kpt/item/oval_1_0.png"),
    F("zemlik", "oval", "kpt/turntable/frame.png"),
    F("zemlik", "circle", "kpt/bg/circle_bg.png"),
    F("zemlik", "circle", "kpt/item/circle_1_0.png"),
    F("zemlik", "circle", "kpt/shape2/item4/honeycomb.png"),
    F("zemlik", "semicircle", "kpt/bg/semicircle_bg.png"),
    F("zemlik", "semicircle", "kpt/item/semicircle_1_0.png"),
    F("zemlik", "semicircle", "kpt/turntable/turntable.png"),
    F("monster", "gameplay", "home/bg.png"),
    F("monster", "gameplay", "findme/shape1/color1/breath1.png"),
    F("monster", "gameplay", "reward/badge1.png"),
    F("monster", "findme", "findme/bg1.png"),
    F("monster", "connectme", "connectme/bg1.png"),
    F("monster", "classme", "classme/bg1.png"),
};

std::unique_ptr<Harness> startOn(const FileCase& c, const std::string& root) {
    auto settings = Harness::testSettings();
    settings.pack = c.pack;
    if (c.appSeed) settings.seed = c.appSeed;
    auto h = std::make_unique<Harness>(app::allPacks(), settings);
    h->engine().files().addSearchPath(root);
    h->app().game.startScene = c.scene;
    if (std::string(c.scene) == "goods")
        h->app().game.startSceneArgs = number::goodsSceneParams(number::goodsData("plant", "corn", 3));
    h->start();
    return h;
}

// The scenes the hub's touch targets lead into, each left by its way back.
std::set<std::string> reached(Harness& h, Robot& robot) {
    std::set<std::string> out;
    const std::string first = h.app().pack.firstScene;
    for (const auto& lead : robot.leads([&](Robot& r) { return testing_support::goBack(h, r, first).home; }))
        if (!lead.into.empty()) out.insert(lead.into);
    EXPECT_TRUE(robot.why().empty()) << robot.why();
    return out;
}

// The name a skeleton file gives its skeleton (and its armature).
std::string skeletonName(const std::string& file) {
    std::ifstream in(std::string(TAPLING_ARCHIVE_DIR) + "/" + file);
    const std::string text(std::istreambuf_iterator<char>(in), {});
    std::smatch m;
    return std::regex_search(text, m, std::regex(R"re(<skeleton name="([^"]+)")re")) ? m[1].str() : file;
}

bool names(const std::vector<std::string>& lines, const std::string& file) {
    for (const auto& l : lines)
        if (l.find(file) != std::string::npos) return true;
    return false;
}

std::string joined(const std::set<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

struct RobotBrokenFile : ::testing::TestWithParam<std::tuple<FileCase, Damage>> {};

TEST_P(RobotBrokenFile, TheGameIsPlayedAndLeftAsIntact) {
    const auto& [c, damage] = GetParam();
    if (*c.off) GTEST_SKIP() << c.off;
    if (damage == Damage::NoMovements && *c.offStripped) GTEST_SKIP() << c.offStripped;
    BrokenTree tree(c.file, damage);
    auto hp = startOn(c, tree.root());
    Harness& h = *hp;
    const std::string first = h.app().pack.firstScene;
    const bool hub = std::string(c.scene) == first;

    Robot robot(h, Robot::seedFor(std::string(c.file) + testing_support::damageName(damage)));
    bool ended = false;
    Robot::Moves moves;
    if (*c.plantKind) {
        // That seed bag first, before a random touch takes another.
        for (int i = 0; i < 60 * 3 && !testing_support::choosePlant(h, robot, c.plantKind); ++i) robot.frames(1);
        moves = [&](Robot& r) { return testing_support::playPlantMove(h, r); };
    }
    if (c.toItsEnd && !hub) moves = testing_support::gameMoves(h, robot, c.scene, ended);
    const auto nearWayOut = [&h](engine::Vec2 p) { return testing_support::nearWayOut(h, p); };
    robot.probeKeepOff(nearWayOut);
    if (moves) robot.keepOff(nearWayOut);
    // A few seconds, or until the game's end.
    const bool toEnd = c.toItsEnd && !hub;
    const double until = h.engine().time() + (toEnd ? 90 : 5);
    bool played = true;
    while (played && h.engine().time() < until && !(toEnd && ended)) played = robot.play(1, moves);
    if (!played) {
        // What the child saw when it stopped, to look at.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = info->name();
        EXPECT_TRUE(h.screenshot(testing_support::screenshotPath("robot_broken/" + name.substr(name.rfind('/') + 1) + ".png")));
    }
    EXPECT_TRUE(played) << robot.why() << " in " << (h.scene() ? h.scene()->sceneName : "");
    if (toEnd) {
        EXPECT_TRUE(ended) << "the " << c.scene << " game was not played to its end";
    }
    std::vector<std::string> said = h.errors();
    for (const auto* lines : {&h.engine().log.printed(), &h.engine().log.released()})
        said.insert(said.end(), lines->begin(), lines->end());
    // A skeleton without its movements is named by its armature when a movement is asked for.
    if (damage == Damage::NoMovements) {
        EXPECT_TRUE(names(h.errors(), skeletonName(c.file))) << "the case never asked " << c.file << " for a movement";
    } else {
        EXPECT_TRUE(names(said, c.file)) << "the case never met " << c.file;
    }

    if (!played) return;
    const auto back = testing_support::goBack(h, robot, first);
    ASSERT_TRUE(back.home) << "no way back from " << c.scene << ": " << back.road << " " << back.why;
    if (c.toItsEnd && hub) {
        // Into every game of the pack but the goods, which only the games hand over to.
        std::set<std::string> games;
        for (const auto& name : number::sceneNames())
            if (name != first && name != "goods") games.insert(name);
        EXPECT_EQ(joined(reached(h, robot)), joined(games)) << "where the hub's buildings lead";
    }
}

// Every file missing, empty and garbage; a skeleton also stripped of its movements.
std::vector<std::tuple<FileCase, Damage>> allCases() {
    std::vector<std::tuple<FileCase, Damage>> out;
    for (const auto& c : kCases) {
        for (Damage d : {Damage::Missing, Damage::Empty, Damage::Garbage}) out.emplace_back(c, d);
        if (c.strip && std::string(c.file).ends_with(".xml")) out.emplace_back(c, Damage::NoMovements);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Files, RobotBrokenFile, ::testing::ValuesIn(allCases()),
                         [](const auto& info) {
                             const FileCase& c = std::get<0>(info.param);
                             std::string name = std::string(c.pack) + "_" + c.scene + "_" + c.file + "_" +
                                                testing_support::damageName(std::get<1>(info.param));
                             for (auto& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

}  // namespace
