// One file of the generated res/ broken at a time (missing, empty, cut short, garbage, or another
// kind's bytes) for every kind of asset: the error names the file, the rest of the scene is built,
// and its way out still works.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/packs.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/common/scene/NumberScene.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "packs/number/app/select/node/BuildingNode.h"
#include "support/broken_tree.h"
#include "support/goods_moves.h"
#include "support/harness.h"
#include "support/robot.h"

namespace {

namespace fs = std::filesystem;
using testing_support::BrokenTree;
using testing_support::Damage;
using testing_support::damageName;
using testing_support::Harness;
const Damage kDamages[] = {Damage::Missing, Damage::Empty, Damage::Cut, Damage::Garbage, Damage::OtherKind};

host::Settings numberSettings() {
    auto s = Harness::testSettings();
    s.pack = "number";
    return s;
}

std::string sceneName(Harness& h) { return h.scene() ? h.scene()->sceneName : ""; }

engine::Vec2 centreOf(const engine::Node& n) {
    auto box = n.worldBoundingBox();
    return {box.midX(), box.midY()};
}

bool waitScene(Harness& h, const std::string& name, double seconds) {
    for (int i = 0; i < int(seconds * 60) && sceneName(h) != name; ++i) h.frames(1);
    return sceneName(h) == name;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (auto& l : lines) out += l + "\n";
    return out;
}

bool anyNames(const std::vector<std::string>& lines, const std::string& file) {
    for (auto& l : lines)
        if (l.find(file) != std::string::npos) return true;
    return false;
}

struct HubCase {
    const char* kind;
    const char* file;
    bool mayBeMissing = false;  // a missing picture leaves an empty touch box, by design, unsaid
};
void PrintTo(const HubCase& c, std::ostream* os) { *os << c.file; }

struct HubBroken : ::testing::TestWithParam<std::tuple<HubCase, Damage>> {};

// The hub with a broken picture, atlas or skeleton (or the back button's picture): every building
// is there, the broken one leads to its game, and the game's back button, in sight, leads home.
TEST_P(HubBroken, TheErrorNamesTheFileAndTheHubIsBuiltAndLeadsOn) {
    const auto& [c, damage] = GetParam();
    std::size_t intactBuildings = 0;
    {
        Harness intact(app::allPacks(), numberSettings());
        intact.engine().files().addSearchPath(std::string(TAPLING_ARCHIVE_DIR) + "/");
        intact.start();
        intact.advance(1.05);
        auto hub = intact.findType<number::select::Main>();
        ASSERT_TRUE(hub);
        intactBuildings = hub->buildings().size();
        ASSERT_TRUE(intact.errors().empty()) << intact.errors().front();
    }
    BrokenTree tree(c.file, damage);
    Harness h(app::allPacks(), numberSettings());
    h.engine().files().addSearchPath(tree.root());
    h.start();
    h.advance(1.05);
    auto hub = h.findType<number::select::Main>();
    ASSERT_TRUE(hub);
    EXPECT_EQ(hub->buildings().size(), intactBuildings);
    if (damage == Damage::Garbage) {
        // The picture to look at: the hub with the stand-in in its place.
        auto dir = fs::path(TAPLING_ARCHIVE_DIR).parent_path() / "screenshots";
        fs::create_directories(dir);
        EXPECT_TRUE(h.screenshot((dir / ("broken_hub_" + std::string(c.kind) + ".png")).string()));
    }

    auto shop = hub->buildings().at("shopping");
    auto at = centreOf(*shop);
    h.tap(at.x, at.y);
    ASSERT_TRUE(waitScene(h, "shopping", 3)) << "the shopping building leads nowhere; in " << sceneName(h);
    h.advance(1);
    const bool silent = c.mayBeMissing && damage == Damage::Missing;
    if (silent) {
        EXPECT_TRUE(h.errors().empty()) << joined(h.errors());
    } else {
        ASSERT_FALSE(h.errors().empty()) << "nothing said about " << c.file;
        EXPECT_TRUE(anyNames(h.errors(), c.file)) << joined(h.errors());
    }
    const std::vector<std::string> said = h.errors();
    auto& buttons = static_cast<number::NumberScene&>(*h.scene()).getButtonLayer();
    ASSERT_TRUE(buttons.backButton());
    if (!silent) {
        EXPECT_TRUE(buttons.backButton()->hasPicture()) << "the way out is out of sight";
    }
    at = centreOf(*buttons.backButton());
    h.tap(at.x, at.y);
    EXPECT_TRUE(waitScene(h, "select", 3)) << "the back button leads nowhere; in " << sceneName(h);
    h.advance(1.05);
    // Entered again, the hub says the same again, and nothing else.
    for (size_t i = said.size(); i < h.errors().size(); ++i)
        EXPECT_NE(std::find(said.begin(), said.end(), h.errors()[i]), said.end()) << h.errors()[i];
}

INSTANTIATE_TEST_SUITE_P(Files, HubBroken,
                         ::testing::Combine(::testing::Values(HubCase{"Picture", "select/bg.png"},
                                                              HubCase{"Building", "select/building/shopping2.png"},
                                                              HubCase{"BackButton", "common/button/back.png", true},
                                                              HubCase{"AtlasPicture", "armature/select/hen.png"},
                                                              HubCase{"Atlas", "armature/select/hen.plist"},
                                                              HubCase{"Skeleton", "armature/select/hen.xml"}),
                                            ::testing::ValuesIn(kDamages)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).kind) + damageName(std::get<1>(info.param));
                         });

struct GoodsCase {
    const char* kind;
    const char* file;
    bool trapped;  // a sound is only logged: it never stops a game
};
void PrintTo(const GoodsCase& c, std::ostream* os) { *os << c.file; }

struct GoodsBroken : ::testing::TestWithParam<std::tuple<GoodsCase, Damage>> {};

// The goods game with a broken particle file or sound, played to its end by its own moves: the
// file is named once, and the game ends and hands back to the hub as usual.
TEST_P(GoodsBroken, TheFileIsNamedOnceAndTheGameIsPlayedToItsEnd) {
    const auto& [c, damage] = GetParam();
    BrokenTree tree(c.file, damage);
    Harness h(app::allPacks(), numberSettings());
    h.engine().files().addSearchPath(tree.root());
    h.app().game.startScene = "goods";
    h.app().game.startSceneArgs = number::goodsSceneParams(number::goodsData("plant", "corn", 3));
    h.start();
    testing_support::Robot robot(h, 3);
    bool ended = false;
    testing_support::watchGoodsEnd(h, robot, ended);
    for (int i = 0; i < 400 && !ended; ++i)
        if (!testing_support::playGoodsMove(h, robot)) {
            ASSERT_TRUE(robot.frames(6)) << robot.why();
        }
    EXPECT_TRUE(ended) << "the goods game did not reach its end";
    EXPECT_TRUE(waitScene(h, "select", 10)) << "no hand-back to the hub; in " << sceneName(h);
    // The sound is looked for in the language's folder first: it is missed under that name.
    const std::string file = c.trapped ? c.file : std::string(c.file).substr(std::string(c.file).rfind('/'));
    int naming = 0;
    for (auto& l : c.trapped ? h.errors() : h.engine().log.printed()) naming += l.find(file) != std::string::npos;
    if (c.trapped) {
        EXPECT_EQ(naming, 1) << joined(h.errors());
        EXPECT_EQ(h.errors().size(), 1u) << joined(h.errors());
    } else {
        EXPECT_TRUE(h.errors().empty()) << joined(h.errors());
        // Only a missing sound can be told here: the test build's audio does not decode.
        if (damage == Damage::Missing) {
            EXPECT_EQ(naming, 1) << joined(h.engine().log.printed());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, GoodsBroken,
    ::testing::Combine(::testing::Values(GoodsCase{"Particle", "common/particle/boom.plist", true},
                                         GoodsCase{"Sound", "sound/number/common/effect/00802004.mp3", false}),
                       ::testing::ValuesIn(kDamages)),
    [](const auto& info) { return std::string(std::get<0>(info.param).kind) + damageName(std::get<1>(info.param)); });

struct ArchiveBroken : ::testing::TestWithParam<Damage> {};

// The archive with the packs' data broken: the start-up names it and fails, nothing crashes.
TEST_P(ArchiveBroken, TheStartUpNamesTheArchive) {
    BrokenTree tree("game.bin", GetParam());
    auto registry = app::allPacks();
    Harness h(registry, numberSettings());
    app::EntryOptions o;
    o.packs = &registry;
    const std::string dir = TAPLING_ARCHIVE_DIR;
    o.archives = {dir + "/box.bin", dir + "/qx.bin", tree.root() + "game.bin"};
    EXPECT_EQ(app::runEntry(h.app(), o), 1);
    h.frames(2);
    int naming = 0;
    for (auto& l : h.engine().log.released()) naming += l.rfind("module archive " + o.archives[2] + " not loaded", 0) == 0;
    EXPECT_EQ(naming, 1) << joined(h.engine().log.released());
}

INSTANTIATE_TEST_SUITE_P(Files, ArchiveBroken, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(damageName(info.param)); });

}  // namespace
