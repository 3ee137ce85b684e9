// Command-line and config-file options, and scripted touch files.
#include <gtest/gtest.h>

#include <map>

#include "app/options.h"

using app::AppOptions;

namespace {

// Splits on the space character alone and drops the empty pieces between runs of spaces, so "a  b"
// gives two words and "" gives an empty list. An argument that is empty or holds a space cannot be
// written this way; a test that needs one builds its vector by hand.
std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ' ') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    // The last word has no space after it to trigger the push in the loop, so without this line
    // "--headless --mute" would lose "--mute".
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Config files the cases may name.
std::optional<std::string> fakeFiles(const std::string& path, std::string& why) {
    static const std::map<std::string, std::string> files = {
        {"good.cfg", "# start-up settings\npack = monster\nlang = ru   # comment\nsize = 1280x720\nmute = yes\n"
                     "seed = 7\nscreenshot-every = 10 shots\n\n"},
        {"headless.cfg", "headless = true\nframes = 30\n"},
        {"unknown.cfg", "pack = number\ncolour = blue\n"},
        {"badvalue.cfg", "\nplatform = windows\n"},
        {"noequals.cfg", "fullscreen\n"},
        {"badbool.cfg", "mute = maybe\n"},
        {"nested.cfg", "config = other.cfg\n"},
        {"bom.cfg", "\xEF\xBB\xBFlang = ru\n"},
        {"optionvalue.cfg", "screenshot = --headless\n"},
        {"twice.cfg", "mute = yes\nmute = no\npack = zemlik\npack = monster\n"},
        {"hex.cfg", "seconds = 0x10\n"},
    };
    auto it = files.find(path);
    // Any name outside the table fails with a reason, as a missing file would. The "missing.cfg"
    // and "folder/" cases rely on this.
    if (it == files.end()) {
        why = "no such file";
        return std::nullopt;
    }
    return it->second;
}

// One accepted command line, its words parted by spaces, with the checks to make on the parsed
// options. A null check turns the case round: the line must then be refused.
struct GoodCase {
    const char* args;
    std::function<void(const AppOptions&)> check;
};

TEST(Options, AcceptedCommandLines) {
    const std::vector<GoodCase> cases = {
        {"", [](const AppOptions& o) {
             EXPECT_EQ(o.pack, "number");
             EXPECT_EQ(o.lang, "en");
             EXPECT_EQ(o.platform, "android");
             EXPECT_EQ(o.width, 960);
             EXPECT_EQ(o.height, 540);
             // With no arguments the four switches must all be off; a failure here does not tell
             // which one was on.
             EXPECT_FALSE(o.headless || o.mute || o.fullscreen || o.help);
             EXPECT_FALSE(o.seed);
             // Without --frames or --seconds there is no limit at all, which differs from a limit
             // of 0.
             EXPECT_FALSE(o.frameLimit());
             EXPECT_EQ(o.logLevel, engine::LogLevel::Info);
         }},
        {"--pack vendrapo --lang pt-BR --platform ios --channel store.east-2", [](const AppOptions& o) {
             EXPECT_EQ(o.pack, "vendrapo");
             EXPECT_EQ(o.lang, "pt-BR");
             EXPECT_EQ(o.platform, "ios");
             EXPECT_EQ(o.channel, "store.east-2");
         }},
        {"--size 1280X800 --fullscreen --mute --seed 4294967295", [](const AppOptions& o) {
             // The capital X in "1280X800" must part the two numbers as a small x does.
             EXPECT_EQ(o.width, 1280);
             EXPECT_EQ(o.height, 800);
             EXPECT_TRUE(o.fullscreen && o.mute);
             // The largest value 32 bits hold. One more, 4294967296, stands among the rejected
             // lines, so the two cases pin the upper edge of the range.
             EXPECT_EQ(o.seed, 4294967295u);
         }},
        {"--headless --frames 30 --screenshot /tmp/h.png", [](const AppOptions& o) {
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.frameLimit(), 30);
             EXPECT_EQ(o.screenshot, "/tmp/h.png");
         }},
        {"--headless --seconds 2.5", [](const AppOptions& o) { EXPECT_EQ(o.frameLimit(), 150); }},
        {"--seconds 0.01", [](const AppOptions& o) { EXPECT_EQ(o.frameLimit(), 1); }},
        {"--screenshot-every 5 out/shots --touches t.txt", [](const AppOptions& o) {
             EXPECT_EQ(o.screenshotEvery, 5);
             EXPECT_EQ(o.screenshotDir, "out/shots");
             EXPECT_EQ(o.touchesFile, "t.txt");
         }},
        {"--scene quiz --scene-args {\"level\":3}", [](const AppOptions& o) {
             EXPECT_EQ(o.scene, "quiz");
             EXPECT_EQ(o.sceneArgs, "{\"level\":3}");
         }},
        {"--log-level=debug --pack=zemlik", [](const AppOptions& o) {
             // Options that take a value accept it after "=" as well as in the next word.
             EXPECT_EQ(o.logLevel, engine::LogLevel::Debug);
             EXPECT_EQ(o.pack, "zemlik");
         }},
        {"--pack feeling --pack monster", [](const AppOptions& o) { EXPECT_EQ(o.pack, "monster"); }},
        {"--help --pack nonsense-is-still-checked-first", nullptr},
        {"--headless --help", [](const AppOptions& o) { EXPECT_TRUE(o.help); }},
        {"--config good.cfg", [](const AppOptions& o) {
             EXPECT_EQ(o.pack, "monster");
             // The line in good.cfg is "lang = ru   # comment", so both the remark and the spaces
             // before it must be gone from the value.
             EXPECT_EQ(o.lang, "ru");
             EXPECT_EQ(o.width, 1280);
             EXPECT_TRUE(o.mute);
             EXPECT_EQ(o.seed, 7u);
             // This option takes two values. In the file they share one line, "10 shots", which
             // must come apart into the number and the folder.
             EXPECT_EQ(o.screenshotEvery, 10);
             EXPECT_EQ(o.screenshotDir, "shots");
         }},
        // The command line wins over the file, wherever --config stands.
        {"--pack feeling --config good.cfg --lang de", [](const AppOptions& o) {
             EXPECT_EQ(o.pack, "feeling");
             EXPECT_EQ(o.lang, "de");
             // The command line names no size here, so the file's value stays: options override
             // the file key by key, not as a whole.
             EXPECT_EQ(o.width, 1280);
         }},
        {"--config bom.cfg", [](const AppOptions& o) { EXPECT_EQ(o.lang, "ru"); }},
        // A key given again in the file counts as its last line, as an option given again does.
        {"--config twice.cfg", [](const AppOptions& o) {
             EXPECT_FALSE(o.mute);
             EXPECT_EQ(o.pack, "monster");
         }},
        {"--config headless.cfg", [](const AppOptions& o) {
             // The file supplies both headless and its frame count, so the rule that --headless
             // needs a limit must count values from the file too.
             EXPECT_TRUE(o.headless);
             EXPECT_EQ(o.frameLimit(), 30);
         }},
    };
    for (auto& c : cases) {
        auto r = app::parseOptions(split(c.args), fakeFiles);
        // The null case is "--help" beside an unknown pack: asking for help does not stop the
        // other values from being checked.
        if (!c.check) {
            EXPECT_TRUE(std::holds_alternative<std::string>(r)) << c.args;
            continue;
        }
        // The message part is evaluated only when the assertion fails. That matters because
        // std::get<std::string> throws when the result holds options instead.
        ASSERT_TRUE(std::holds_alternative<AppOptions>(r)) << c.args << ": " << std::get<std::string>(r);
        // The check functions do not know which command line they belong to; the trace adds it to
        // any failure they report.
        SCOPED_TRACE(c.args);
        c.check(std::get<AppOptions>(r));
    }
}

// One command line that must be refused. The expected text is matched as a part of the message, so
// cases that give only an option's name leave the rest of the wording free.
struct BadCase {
    const char* args;
    const char* mentions;  // the message must say this
};

TEST(Options, RejectedCommandLinesSayWhy) {
    const std::vector<BadCase> cases = {
        {"--pack chess", "--pack: 'chess'"},
        {"--platform windows", "ios|android"},
        {"--lang e", "--lang"},
        {"--lang english", "--lang"},
        {"--channel a/b", "--channel"},
        {"--size 960", "WIDTHxHEIGHT"},
        {"--size 960x", "WIDTHxHEIGHT"},
        {"--size 10x10", "out of range"},
        {"--size -960x540", "--size"},
        {"--seed -1", "--seed"},
        {"--seed 4294967296", "--seed"},
        {"--seed 12abc", "--seed"},
        {"--frames 0", "--frames"},
        {"--frames", "--frames: 1 required N missing"},
        {"--seconds nan", "--seconds"},
        {"--seconds -2", "--seconds"},
        {"--frames 10 --seconds 1", "cannot be used together"},
        {"--headless", "--headless needs --frames"},
        {"--screenshot-every 5", "--screenshot-every: 2 required K DIR missing"},
        {"--screenshot-every x dir", "--screenshot-every"},
        {"--scene-args {}", "--scene-args needs --scene"},
        {"--log-level loud", "debug|info|warn|error"},
        {"--colour blue", "unknown option '--colour'"},
        {"pack", "unexpected argument 'pack'"},
        {"--mute=yes", "mute was given a disallowed flag override"},
        {"--config missing.cfg", "cannot read 'missing.cfg'"},
        {"--config unknown.cfg", "unknown.cfg:2: unknown key 'colour'"},
        {"--config badvalue.cfg", "badvalue.cfg:2: --platform"},
        {"--config noequals.cfg", "noequals.cfg:1: expected 'key = value'"},
        {"--config badbool.cfg", "badbool.cfg:1: mute"},
        {"--config nested.cfg", "unknown key 'config'"},
        {"--screenshot-every 5 --headless", "not the option '--headless'"},
        {"--screenshot --frames 3", "not the option '--frames'"},
        {"--pack --mute", "not the option '--mute'"},
        {"--config optionvalue.cfg", "optionvalue.cfg:1: --screenshot needs a value, not the option"},
        {"--config folder/", "cannot read 'folder/'"},
    };
    for (auto& c : cases) {
        auto r = app::parseOptions(split(c.args), fakeFiles);
        // Stops the test before the std::get below, which would throw if the line had been
        // accepted.
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << c.args;
        EXPECT_NE(std::get<std::string>(r).find(c.mentions), std::string::npos)
            << c.args << " -> " << std::get<std::string>(r);
    }
}

// Numbers in options are decimal only, whatever reads them: no base prefix, no '+', no spaces.
TEST(Options, NumbersAreDecimalOnly) {
    for (const char* option : {"--seconds", "--frames", "--seed", "--screenshot-every"}) {
        for (const char* number : {"0x10", "0X10", "0b1", "0o17", "+16", " 16", "16 ", "1_6"}) {
            // Built by hand because " 16" and "16 " would lose their spaces in split().
            std::vector<std::string> args = {"--headless", option, number};
            // This option needs a folder after its number; without one the line would be refused
            // for the missing value and the number would go untested.
            if (std::string(option) == "--screenshot-every") args.push_back("shots");
            // --headless needs a limit, so options that set none get a valid one, leaving the
            // number under test as the only fault. --seconds is left out because it cannot stand
            // together with --frames.
            if (std::string(option) != "--frames" && std::string(option) != "--seconds") args.push_back("--frames=1");
            auto r = app::parseOptions(args, fakeFiles);
            ASSERT_TRUE(std::holds_alternative<std::string>(r)) << option << " " << number;
            EXPECT_NE(std::get<std::string>(r).find(option), std::string::npos) << std::get<std::string>(r);
        }
    }
    auto hex = app::parseOptions({"--config", "hex.cfg"}, fakeFiles);
    ASSERT_TRUE(std::holds_alternative<std::string>(hex));
    // A value from a file meets the same number check. The message gives the file and line, and
    // names the option form "--seconds" although the key is written "seconds".
    EXPECT_NE(std::get<std::string>(hex).find("hex.cfg:1: --seconds: '0x10'"), std::string::npos)
        << std::get<std::string>(hex);
    auto decimal = app::parseOptions({"--headless", "--seconds", "1e1"}, fakeFiles);
    ASSERT_TRUE(std::holds_alternative<AppOptions>(decimal));
    // Decimal does not rule out an exponent: 1e1 is 10 seconds, and at 60 frames a second that
    // makes 600 frames.
    EXPECT_EQ(std::get<AppOptions>(decimal).frameLimit(), 600);
}

TEST(Options, MessagesQuoteAtMostAboutTwoHundredCharacters) {
    for (const char* option : {"--pack", "--scene", "--lang"}) {
        auto r = app::parseOptions({option, std::string(100000, 'x')}, fakeFiles);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << option;
        // The value is 100000 characters long, so the message stays under 300 only if the quoted
        // part is cut; the margin above two hundred is for the words around it.
        EXPECT_LT(std::get<std::string>(r).size(), 300u) << option;
    }
}

TEST(Options, FilesFromDiskAreCappedAndFoldersRefused) {
    // /dev/zero has no end, so the read must stop by its own limit for this test to finish. The
    // paths assume a Unix-like system.
    for (const char* path : {"/dev/zero", "/tmp", "/nonexistent/file"}) {
        // A fresh string for each path, so that a reason left by an earlier one cannot satisfy the
        // check.
        std::string why;
        EXPECT_FALSE(app::readFileFromDisk(path, why)) << path;
        EXPECT_FALSE(why.empty()) << path;
    }
    std::string why;
    app::readFileFromDisk("/dev/zero", why);
    EXPECT_NE(why.find("larger than"), std::string::npos) << why;
    app::readFileFromDisk("/tmp", why);
    EXPECT_NE(why.find("folder"), std::string::npos) << why;
}

TEST(Options, HelpListsEveryOption) {
    std::string help = app::usageText();
    // The space after "--screenshot " and "--scene " is needed: without it the longer
    // "--screenshot-every" and "--scene-args" would match and hide a missing entry.
    for (const char* name : {"--pack", "--lang", "--platform", "--channel", "--size", "--fullscreen", "--mute",
                             "--config", "--seed", "--headless", "--frames", "--seconds", "--touches",
                             "--screenshot ", "--screenshot-every", "--scene ", "--scene-args", "--log-level",
                             "--help"})
        EXPECT_NE(help.find(name), std::string::npos) << name;
}

TEST(Options, TouchFilesParseInTimeOrder) {
    // The times come as 0.5, 0.6, 0.2, 0.6 and must end up as 0.2, 0.5, 0.6, 0.6.
    auto r = app::parseTouches("# a drag\n0.5 100 200 down\n0.6 120.5 210 move  # half way\n\n0.2 5 5 down\n"
                               "0.6 130 220 up\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<app::TouchEvent>>(r)) << std::get<std::string>(r);
    auto& e = std::get<std::vector<app::TouchEvent>>(r);
    // Six lines give four events, as the remark line and the empty line add none. The assertion
    // also guards the indexing below.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_DOUBLE_EQ(e[0].time, 0.2);
    EXPECT_DOUBLE_EQ(e[1].x, 100);
    EXPECT_DOUBLE_EQ(e[2].x, 120.5);
    EXPECT_EQ(e[2].phase, app::TouchEvent::Phase::Move);  // equal times keep file order
    EXPECT_EQ(e[3].phase, app::TouchEvent::Phase::Up);
}

TEST(Options, BadTouchLinesAreNamed) {
    // Lines are counted from 1, and a well-formed first line does not save the file: one bad line
    // refuses the whole text. "-1" reads as a number but is still no valid time.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"0 1 2 down\n1 2 tap\n", "line 2"},
        {"x 1 2 down\n", "not a time"},
        {"-1 1 2 down\n", "not a time"},
        {"0 a 2 down\n", "not a position"},
        {"0 1 2 press\n", "'press'"},
    };
    for (auto& [text, mentions] : cases) {
        auto r = app::parseTouches(text);
        ASSERT_TRUE(std::holds_alternative<std::string>(r)) << text;
        EXPECT_NE(std::get<std::string>(r).find(mentions), std::string::npos) << std::get<std::string>(r);
    }
}

}  // namespace
