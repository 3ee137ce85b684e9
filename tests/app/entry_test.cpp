/*
 * Runs app::runEntry on a harness app with the built module archives, then tests the module table
 * behind it. A start-up test fills an EntryOptions (archives, packs, a config hook, a module
 * catalogue), calls runEntry, and judges the outcome by its result (0 when started, 1 when an
 * error ended it), the released log lines and the running scene. Some tests replace one entry of
 * the archive list, so the position of each archive matters. The Modules tests call preload,
 * require and loadArchive directly, without runEntry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/error_trap.h"
#include "app/modules.h"
#include "engine/director.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "framework/framework.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Two packs with different first scenes, "Select" for number and "Home" for zemlik, so a test can
// tell which one was entered. The lambda copies name because the loop variable may be gone by the
// time the definition runs. sceneName is not set here, so the names the tests read were given on
// the way in.
host::PackRegistry packs() {
    host::PackRegistry r;
    for (std::string name : {"number", "zemlik"}) {
        r.add(name, [name](host::PackDef& p) {
            p.firstScene = name == "number" ? "Select" : "Home";
            p.scenes[p.firstScene] = [](const engine::Value&) { return engine::Node::make<engine::Scene>(); };
        });
    }
    return r;
}

// The order counts: index 0 holds engine.init and framework.init, index 1 holds qxframework.init.
// Tests swap a single index to break a known stage of the start-up.
std::vector<std::string> builtArchives() {
    std::string dir = TAPLING_ARCHIVE_DIR;
    return {dir + "/box.bin", dir + "/qx.bin", dir + "/game.bin"};
}

std::vector<std::string> released(host::App& app, const std::string& prefix) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match only at the start of a line, so a prefix that
    // appears further in does not count.
    for (const auto& l : app.engine.log.released())
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

// The standard modules, each noting its name when it runs.
app::ModuleCatalogue recording(const app::EntryOptions& o, std::vector<std::string>& order) {
    auto c = app::standardModules(o);
    for (auto& [name, init] : c) {
        // The captures copy name and init before the assignment replaces the entry, so the wrapper
        // calls the former init and not itself. The name is noted before the call, so a module
        // that raises is noted too. order is held by reference and must outlive the catalogue's
        // use.
        init = [name = name, init = init, &order](host::App& a) {
            order.push_back(name);
            init(a);
        };
    }
    return c;
}

class Entry : public ::testing::Test {
protected:
    Entry() : registry(packs()) {}
    // EntryOptions takes the registry by pointer, so it lives in the fixture, which outlasts
    // everything local to a test body.
    host::PackRegistry registry;
};

TEST_F(Entry, StartsThroughTheArchivesInOrderAndEntersTheFirstScene) {
    Harness h(registry);
    auto& app = h.app();
    std::vector<std::string> order;
    app::EntryOptions o;
    o.packs = &registry;
    o.archives = builtArchives();
    // The recorder does not note config, so the hook does it; otherwise order would lack an entry
    // that startupModules() lists.
    o.loadConfig = [&](host::App&) { order.push_back("config"); };
    o.catalogue = recording(o, order);

    EXPECT_EQ(app::runEntry(app, o), 0);
    h.frames(1);

    EXPECT_EQ(order, app::startupModules());
    EXPECT_EQ(app.engine.files().searchPaths(), (std::vector<std::string>{"src/", "res/"}));
    EXPECT_FALSE(app.engine.files().notFoundNotice());
    EXPECT_EQ(app.engine.files().archiveCount(), 3u);
    ASSERT_NE(h.scene(), nullptr);
    EXPECT_EQ(h.scene()->sceneName, "Select");
    EXPECT_TRUE(released(app, "LUA ERROR").empty());
    // The trap is the engine's from now on.
    app.engine.guard([] { engine::raise("later"); });
    EXPECT_EQ(released(app, "LUA ERROR: later\n").size(), 1u);
}

TEST_F(Entry, ABadConfigFileEndsTheStartUpThroughTheTrap) {
    for (bool crashReporter : {false, true}) {
        SCOPED_TRACE(crashReporter ? "with a crash reporter" : "without a crash reporter");
        auto s = Harness::testSettings();
        s.crashReporter = crashReporter;
        Harness h(registry, s);
        auto& app = h.app();
        std::vector<std::string> order;
        app::EntryOptions o;
        o.packs = &registry;
        o.archives = builtArchives();
        o.loadConfig = [](host::App&) { engine::raise("config: line 1: not a setting"); };
        o.catalogue = recording(o, order);

        EXPECT_EQ(app::runEntry(app, o), 1);
        h.frames(5);

        EXPECT_TRUE(order.empty()) << "nothing after config runs";
        EXPECT_EQ(h.scene(), nullptr);
        const auto& lines = app.engine.log.released();
        auto rule = app::trapRuleLine();
        auto first = std::find(lines.begin(), lines.end(), rule);
        ASSERT_NE(first, lines.end());
        // Makes first[1] to first[3] valid to read: a report is a rule, the error, its trace and
        // the rule again.
        ASSERT_GE(lines.end() - first, 4);
        EXPECT_EQ(first[1], "LUA ERROR: config: line 1: not a setting\n");
        EXPECT_EQ(first[3], rule);
        // The scene framework is not loaded yet when the config fails, so the crash text carries
        // the [nullScene] tag.
        EXPECT_EQ(released(app, "[crash report] [nullScene]config: line 1").size(), crashReporter ? 1u : 0u);
        EXPECT_EQ(app.nv.count("caughtScriptError"), 0);
    }
}

// Every error the trap reports is counted from the first: a settings file that ends the start-up, a
// broken file met while the first scene is built (reported, not raised), and any later one.
TEST_F(Entry, EveryTrappedErrorIsCountedFromTheFirst) {
    struct Case {
        const char* name;
        bool badConfig;
        int atStart;  // counted once the entry is done
    } cases[] = {{"a broken file in the first scene", false, 1}, {"a bad settings file", true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host::PackRegistry broken;
        broken.add("number", [](host::PackDef& p) {
            p.firstScene = "Select";
            p.scenes["Select"] = [](const engine::Value&) {
                auto scene = engine::Node::make<engine::Scene>();
                // The missing picture is reported while create still returns, so the scene is
                // completed and runEntry gives 0 with one error counted.
                scene->addChild(engine::Sprite::create("no/such/picture.png"));
                return scene;
            };
        });
        Harness h(broken);
        int counted = 0;
        app::EntryOptions o;
        o.packs = &broken;
        o.archives = builtArchives();
        if (c.badConfig) o.loadConfig = [](host::App&) { engine::raise("config: line 1: not a setting"); };
        o.onTrapped = [&counted] { ++counted; };
        EXPECT_EQ(app::runEntry(h.app(), o), c.badConfig ? 1 : 0);
        EXPECT_EQ(counted, c.atStart);
        // An error after the start goes through the same hook: the count rises from 1 to 2, and
        // the log must then hold two error lines.
        h.app().engine.guard([] { engine::raise("later"); });
        EXPECT_EQ(counted, c.atStart + 1);
        EXPECT_EQ(released(h.app(), "LUA ERROR: ").size(), size_t(counted));
    }
}

TEST_F(Entry, AMissingArchiveIsLoggedAndItsModulesFailInsideTheProtectedCall) {
    Harness h(registry);
    auto& app = h.app();
    app::EntryOptions o;
    o.packs = &registry;
    o.archives = builtArchives();
    o.archives[1] = (std::filesystem::path(h.dataDir()) / "qx.bin").string();

    EXPECT_EQ(app::runEntry(app, o), 1);
    h.frames(2);

    // The missing archive does not stop the start by itself. It is logged, framework.init from the
    // first archive still loads, and the error comes when qxframework.init is required; game is
    // not reached.
    auto notLoaded = released(app, "module archive " + o.archives[1] + " not loaded");
    EXPECT_EQ(notLoaded.size(), 1u);
    EXPECT_EQ(released(app, "LUA ERROR: module 'qxframework.init' not found").size(), 1u);
    EXPECT_TRUE(app::modules(app).isLoaded("framework.init"));
    EXPECT_FALSE(app::modules(app).isLoaded("game"));
    EXPECT_EQ(h.scene(), nullptr);
}

TEST_F(Entry, AnArchiveOfGarbageIsReportedAndNothingCrashes) {
    Harness h(registry);
    auto& app = h.app();
    auto garbage = (std::filesystem::path(h.dataDir()) / "box.bin").string();
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before runEntry opens the file.
    std::ofstream(garbage, std::ios::binary) << "\x89\x01garbage\xff\xfe not a zip";
    app::EntryOptions o;
    o.archives = builtArchives();
    o.archives[0] = garbage;

    EXPECT_EQ(app::runEntry(app, o), 1);
    EXPECT_EQ(released(app, "module archive " + garbage + " not loaded").size(), 1u);
    EXPECT_EQ(released(app, "LUA ERROR: module 'engine.init' not found").size(), 1u);
}

// A byte flipped inside the (compressed) module list of a built archive: the archive and its
// member are named, not a module that seems to be missing.
TEST_F(Entry, AFlippedArchiveMemberIsNamedWithItsArchive) {
    Harness h(registry);
    auto& app = h.app();
    std::ifstream in(builtArchives()[0], std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    // The member's data follows its local header (30 bytes, its name and its extra field); its
    // compressed size is in the central directory.
    ASSERT_GT(bytes.size(), 30u);
    // Reads two bytes, low one first: 0x34 0x12 gives 0x1234. The uint8_t cast keeps bytes above
    // 0x7F from turning negative where char is signed.
    auto le16 = [&](size_t i) { return size_t(uint8_t(bytes[i])) | size_t(uint8_t(bytes[i + 1])) << 8; };
    const std::string central = "PK\x01\x02";
    auto dir = std::search(bytes.begin(), bytes.end(), central.begin(), central.end());
    ASSERT_NE(dir, bytes.end());
    // Offsets 26 and 28 of the local header hold the name and extra field lengths; offset 20 of
    // the central entry holds the compressed size, of which the low 16 bits are read. With the
    // 15-byte name modules/box.txt and no extra field, the data starts at 45.
    const size_t data = 30 + le16(26) + le16(28), size = le16(size_t(dir - bytes.begin()) + 20);
    ASSERT_GT(size, 4u);
    ASSERT_LE(data + size, bytes.size());
    // Flips one bit in the middle of the compressed data. The headers stay intact, so the damage
    // shows only when the member is read.
    bytes[data + size / 2] ^= 0x10;
    auto flipped = (std::filesystem::path(h.dataDir()) / "box.bin").string();
    std::ofstream(flipped, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    app::EntryOptions o;
    o.archives = builtArchives();
    o.archives[0] = flipped;

    EXPECT_EQ(app::runEntry(app, o), 1);
    auto lines = released(app, "module archive " + flipped + " not loaded");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("archive " + flipped + ": member modules/box.txt"), std::string::npos) << lines[0];
}

TEST_F(Entry, TheConfigMayChooseAnotherPackAndAnUnknownOneIsAStartUpError) {
    struct Case {
        std::string pack;
        int result;
        std::string scene;
    };
    for (const auto& c : {Case{"zemlik", 0, "Home"}, Case{"nope", 1, ""}}) {
        SCOPED_TRACE(c.pack);
        auto s = Harness::testSettings();
        // These differ from the config's values, so the size checks below hold only if 1920 by
        // 1080 was applied.
        s.width = 1000, s.height = 1000;
        Harness h(registry, s);
        auto& app = h.app();
        app::EntryOptions o;
        o.packs = &registry;
        o.archives = builtArchives();
        o.loadConfig = [&](host::App& a) {
            a.settings.pack = c.pack;
            a.settings.width = 1920, a.settings.height = 1080;
            a.settings.platform = "ios";
        };
        EXPECT_EQ(app::runEntry(app, o), c.result);
        h.frames(1);
        // Checked for the refused pack too, so the settings take effect before the pack is looked
        // up. 1920 by 1080 comes out as 960 and 540, half each way.
        EXPECT_EQ(app.engine.director().screen.width, 960) << "the screen follows the settings file";
        EXPECT_EQ(app.globals.V_h, 540);
        EXPECT_TRUE(qx::isios());
        if (c.result == 0) {
            ASSERT_NE(h.scene(), nullptr);
            EXPECT_EQ(h.scene()->sceneName, c.scene);
        } else {
            EXPECT_EQ(released(app, "LUA ERROR: unknown pack: nope").size(), 1u);
            EXPECT_EQ(h.scene(), nullptr);
        }
    }
}

TEST(Modules, ManifestLinesAndRequireOnce) {
    // Comment and blank lines are dropped, and the carriage return and outer spaces are trimmed,
    // which leaves two names.
    EXPECT_EQ(app::Modules::parseManifest("# held here\nengine.init\r\n\n  framework.init  \n"),
              (std::vector<std::string>{"engine.init", "framework.init"}));
    EXPECT_EQ(app::Modules::manifestName("res/game.bin"), "modules/game.txt");

    host::PackRegistry r = packs();
    Harness h(r);
    app::Modules m;
    int runs = 0;
    m.preload("a", [&](host::App&) { ++runs; });
    m.require(h.app(), "a");
    m.require(h.app(), "a");
    EXPECT_EQ(runs, 1);
    EXPECT_THROW(m.require(h.app(), "b"), engine::ScriptError);

    // A module that raised is not loaded and may be tried again; one that requires itself is an error.
    int tries = 0;
    // The first require makes tries 1 and raises, leaving the module unloaded; the next runs the
    // function again, tries becomes 2 and it returns.
    m.preload("flaky", [&](host::App&) {
        if (++tries == 1) engine::raise("first time");
    });
    EXPECT_THROW(m.require(h.app(), "flaky"), engine::ScriptError);
    EXPECT_FALSE(m.isLoaded("flaky"));
    m.require(h.app(), "flaky");
    EXPECT_TRUE(m.isLoaded("flaky"));
    // The inner require arrives while self is still being run. It has to raise, since running the
    // function again would recurse without end.
    m.preload("self", [&](host::App& a) { m.require(a, "self"); });
    EXPECT_THROW(m.require(h.app(), "self"), engine::ScriptError);
}

TEST(Modules, AnArchiveRegistersOnlyTheModulesItNames) {
    host::PackRegistry r = packs();
    Harness h(r);
    app::Modules m;
    // Null functions are enough because loading an archive registers modules without running them.
    // box.bin also lists framework.init, which has no entry here: loadArchive still succeeds and
    // names it in why.
    app::ModuleCatalogue code = {{"engine.init", nullptr}, {"qxframework.init", nullptr}};
    std::string why;
    ASSERT_TRUE(m.loadArchive(h.app(), std::string(TAPLING_ARCHIVE_DIR) + "/box.bin", code, &why));
    EXPECT_TRUE(m.isRegistered("engine.init"));
    EXPECT_FALSE(m.isRegistered("qxframework.init")) << "held by another archive";
    EXPECT_NE(why.find("framework.init"), std::string::npos) << "named without code: " << why;
}

}  // namespace
