// The program as a user starts it: bad inputs are refused with a clear message and status 2, a
// settings file acts exactly as the command line, and a headless run that met an error exits 1.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/image_io.h"
#include "support/broken_tree.h"
#include "support/program.h"
#include "support/test_folder.h"

namespace fs = std::filesystem;
using testing_support::runProgram;
using testing_support::runProgramAt;

namespace {

class Program : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }
    // Runs with its own data folder.
    testing_support::ProgramRun run(const std::vector<std::string>& args, std::vector<std::string> env = {}) {
        env.push_back("XDG_DATA_HOME=" + dir_.string());
        return runProgram(args, env, dir_.string());
    }
    testing_support::TestFolder dir_{"program"};
};

struct BadInput {
    std::vector<std::string> args;
    int status;
    const char* says;
};

}  // namespace

TEST_F(Program, BadInputsAreRefusedWithAReason) {
    const std::vector<BadInput> cases = {
        {{"--headless", "--frames", "1", "--touches", "/dev/zero"}, 2, "larger than"},
        {{"--headless", "--frames", "1", "--touches", "/tmp"}, 2, "folder"},
        // A settings file is read inside the start-up: its error reaches the trap and the run reports it.
        {{"--headless", "--frames", "1", "--config", "/dev/zero"}, 1, "larger than"},
        {{"--headless", "--frames", "1", "--config", "/tmp"}, 1, "folder"},
        {{"--screenshot-every", "5", "--headless", "--frames", "1"}, 2, "not the option '--headless'"},
        {{"--headless", "--frames", "1", "--scene", "goods", "--scene-args", R"("\ud800")"}, 2, "surrogate"},
        {{"--headless", "--seconds", "0x10"}, 2, "--seconds: '0x10' is not"},
        {{"--headless", "--frames"}, 2, "--frames: 1 required N missing"},
        {{"--headless", "--frames", "1", "--colour", "blue"}, 2, "unknown option '--colour'"},
    };
    for (const auto& c : cases) {
        auto r = run(c.args);
        SCOPED_TRACE(c.args.back());
        EXPECT_EQ(r.status, c.status) << r.output;
        EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    }
    EXPECT_FALSE(fs::exists(path("--headless")));
}

TEST_F(Program, AHugeGoodsNumberIsATrappedErrorAndExitsOne) {
    auto r = run({"--headless", "--frames", "3", "--scene", "goods", "--scene-args",
                  R"({"goodsData": {"sceneName": "chicken", "kind": "egg", "number": 1e20}})"});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("LUA ERROR: goods: goodsData is not a"), std::string::npos) << r.output;
}

// A huge value in the scene's arguments reaches the error line cut, not whole.
TEST_F(Program, AHugeSceneArgumentGivesAShortErrorLine) {
    const std::string kind(10000, 'k');
    auto r = run({"--headless", "--frames", "3", "--scene", "goods", "--scene-args",
                  R"({"goodsData": {"sceneName": "chicken", "kind": ")" + kind + R"(", "number": 3}})"});
    EXPECT_EQ(r.status, 1) << r.output.substr(0, 2000);
    EXPECT_NE(r.output.find("LUA ERROR: "), std::string::npos);
    std::istringstream lines(r.output);
    for (std::string line; std::getline(lines, line);) EXPECT_LT(line.size(), 500u) << line.substr(0, 100);
}

// A broken file met while the start scene is built counts as any later error: the error names it,
// the run goes on to its last frame, and it exits 1.
TEST_F(Program, ABrokenFileInTheStartSceneExitsOne) {
    struct Case {
        const char* scene;
        const char* file;
        testing_support::Damage damage;
    } cases[] = {
        {"cow", "armature/cow/littlecow.xml", testing_support::Damage::Garbage},
        {"cow", "armature/cow/bigcow.xml", testing_support::Damage::Missing},
        {"chicken", "armature/chicken/lT2.xml", testing_support::Damage::Empty},
        {"select", "select/bg.png", testing_support::Damage::Garbage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        testing_support::BrokenTree tree(c.file, c.damage);
        auto r = runProgramAt(tree.program(), {"--headless", "--frames", "3", "--scene", c.scene, "--screenshot", "last.png"},
                              {"XDG_DATA_HOME=" + dir_.string()}, dir_.string());
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find("LUA ERROR: "), std::string::npos) << r.output;
        EXPECT_NE(r.output.find(c.file), std::string::npos) << r.output;
        EXPECT_TRUE(fs::exists(path("last.png"))) << "the run stopped at the error";
        fs::remove(path("last.png"));
    }
}

TEST_F(Program, AHeadlessRunWithoutErrorsExitsZero) {
    auto r = run({"--headless", "--frames", "3"});
    EXPECT_EQ(r.status, 0) << r.output;
}

TEST_F(Program, SettingsFileKeysActAsTheirOptions) {
    write("tapling.cfg", "\xEF\xBB\xBF# every key acts as its option\nheadless = true\nframes = 2\nsize = 480x270\n"
                         "screenshot = shot.png\nscene = select\nlog-level = error\n");
    auto r = run({"--config", "tapling.cfg"});
    ASSERT_EQ(r.status, 0) << r.output;
    std::ifstream in(path("shot.png"), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto image = engine::decodePng(bytes);
    ASSERT_TRUE(image) << "no screenshot written";
    EXPECT_EQ(image->width, 480);
    EXPECT_EQ(image->height, 270);
}

TEST_F(Program, NoDisplayAndNoHeadlessSaysSoAndExitsTwo) {
    auto r = run({"--frames", "1", "--mute"}, {"-DISPLAY", "-WAYLAND_DISPLAY", "-SDL_VIDEODRIVER"});
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("no display"), std::string::npos) << r.output;
}

// A store file of garbage is moved aside at start-up and a fresh one made: the flag the fish game
// writes on entry is in it, and the next run keeps it (nothing is moved aside again).
TEST_F(Program, ADamagedStoreIsMovedAsideAndLaterFlagsAreKept) {
    fs::create_directories(dir_ / "tapling");
    const std::string garbage(3000, '\x5a');
    write("tapling/store.sqlite", garbage);
    auto first = run({"--headless", "--frames", "3", "--scene", "fish"});
    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("was moved aside to"), std::string::npos) << first.output;
    auto run2 = run({"--headless", "--frames", "3"});
    EXPECT_EQ(run2.status, 0) << run2.output;
    EXPECT_EQ(run2.output.find("moved aside"), std::string::npos) << run2.output;
    int aside = 0;
    for (auto& e : fs::directory_iterator(dir_ / "tapling"))
        aside += e.path().filename().string().rfind("store.sqlite.broken-", 0) == 0;
    EXPECT_EQ(aside, 1);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path("tapling/store.sqlite").c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT kind, value FROM kv WHERE key = 'IS_FIRT_ENTER_FISH'", -1, &st, nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_step(st), SQLITE_ROW) << "the fish game's flag was not kept";
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// The host tags the running pack: a script error in a counting-pack scene reaches the native error
// hook (iOS) with the tag (number)[scene], and the run goes on to its last frame.
TEST_F(Program, AScriptErrorInACountingSceneIsTaggedWithThePackAndTheRunGoesOn) {
    auto r = run({"--pack", "number", "--headless", "--seconds", "2", "--platform", "ios", "--log-level", "debug",
                  "--screenshot", "last.png", "--scene", "goods", "--scene-args",
                  R"({"goodsData":{"sceneName":"chicken","kind":"nosuchkind","number":3}})"});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("LUA ERROR: "), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("caughtScriptError [(number)[goods]]"), std::string::npos) << r.output;
    EXPECT_TRUE(fs::exists(path("last.png"))) << "the run stopped at the error";
}

// A region or script tag plays as its language: zh-Hans runs exactly as zh (the mascot's voice from
// the zh folder), with a note saying so; the help lists the codes.
TEST_F(Program, ALanguageTagRunsAsTheCodeItMapsTo) {
    auto goods = [this](const std::string& lang) {
        return run({"--lang", lang, "--headless", "--seconds", "4", "--log-level", "debug", "--seed", "7", "--scene",
                    "goods", "--scene-args", R"({"goodsData":{"sceneName":"chicken","kind":"egg","number":3}})"});
    };
    auto tagged = goods("zh-Hans");
    auto plain = goods("zh");
    ASSERT_EQ(tagged.status, 0) << tagged.output;
    ASSERT_EQ(plain.status, 0) << plain.output;
    const std::string note = "language zh-Hans is taken as zh\n";
    ASSERT_EQ(tagged.output.find(note), 0u) << tagged.output;
    EXPECT_EQ(tagged.output.substr(note.size()), plain.output);
    EXPECT_NE(plain.output.find("sound/number/zh/effect/008011.mp3"), std::string::npos) << plain.output;

    auto help = run({"--help"});
    EXPECT_NE(help.output.find("zh zht en ja ko fr es de ru pt ar vi id"), std::string::npos) << help.output;
}
