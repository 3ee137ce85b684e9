/*
 * Exercises the error trap: an error raised inside engine.guard, or in a callback the engine runs,
 * becomes a log report of a rule, the error line, a stack trace and the rule again. A native hook
 * and a crash reporter may receive the same error, with a tag for the running scene that the log
 * leaves out. Most tests first install the trap and set up the scene, then clear the log, and only
 * then raise, because they check lines by position. The last suite checks that failing touch,
 * timer and action callbacks leave the frame loop running.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/error_trap.h"
#include "app/modules.h"
#include "engine/action.h"
#include "engine/director.h"
#include "engine/error.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// A minimal pack to build a Harness with. The tests here do not go through runEntry; those that
// need a scene hand their own to the director.
host::PackRegistry onePack() {
    host::PackRegistry r;
    r.add("number", [](host::PackDef& p) {
        p.firstScene = "Select";
        p.scenes["Select"] = [](const engine::Value&) { return engine::Node::make<engine::Scene>(); };
    });
    return r;
}

// Loads the scene framework module the way the entry does, so that D and NV count as defined.
void loadFramework(host::App& app) {
    auto code = app::standardModules({});
    // The module has to be registered under its name before the require, which raises for a name
    // it does not know.
    app::modules(app).preload("qxframework.init", code["qxframework.init"]);
    app::require(app, "qxframework.init");
}

// The trap installed, the scene framework loaded and a scene named "Select" running.
auto trappedSelectScene(Harness& h) {
    app::installErrorTrap(h.app());
    loadFramework(h.app());
    auto scene = engine::Node::make<engine::Scene>();
    // The scene goes straight to the director, so its name is set by hand; the trap's tag is built
    // from it.
    scene->sceneName = "Select";
    h.app().engine.director().runWithScene(scene);
    h.frames(1);
    return scene;
}

// The two arguments of one crash reporter call, kept so they can be checked after the guard
// returns.
struct CrashCall {
    std::string text, trace;
};

// One row of the table below. platform to crashHook describe the state of the app when the error
// is raised; tag and nativeCalled are what the trap must make of it.
struct TrapCase {
    const char* label;
    const char* platform;
    bool framework;
    std::optional<std::string> scene;  // none: no running scene; "": a scene without a name
    std::optional<std::string> module;
    bool crashHook;
    std::string tag;
    bool nativeCalled;
};
// GoogleTest finds this overload by argument type and prints the label in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const TrapCase& c, std::ostream* os) { *os << c.label; }

class TrapCases : public ::testing::TestWithParam<TrapCase> {};

TEST_P(TrapCases, TagLinesAndHooks) {
    const auto& c = GetParam();
    auto settings = Harness::testSettings();
    settings.platform = c.platform;
    settings.nativeErrorHook = true;  // offered on Android too: the platform alone decides
    Harness h(onePack(), settings);
    auto& app = h.app();
    app::installErrorTrap(app);
    if (c.framework) loadFramework(app);
    if (c.scene) {
        auto s = engine::Node::make<engine::Scene>();
        s->sceneName = *c.scene;
        app.engine.director().runWithScene(s);
        h.frames(1);
    }
    app.globals.QX_CURRENT_UPDATE_MODULE = c.module;
    std::vector<CrashCall> crashes;
    if (c.crashHook)
        app.globals.crashReportScriptException = [&](const std::string& t, const std::string& tr) {
            crashes.push_back({t, tr});
        };
    // Drops what the set-up logged and called, so that lines[0] is the opening rule and the native
    // call count starts at zero.
    app.engine.log.clear();
    app.nv.clear();

    app.engine.guard([] { engine::raise("bad thing"); });

    EXPECT_EQ(app::sceneTag(app), c.tag);
    const auto& lines = app.engine.log.released();
    // Four lines make up the report; a crash reporter adds a fifth, checked at the end.
    ASSERT_EQ(lines.size(), c.crashHook ? 5u : 4u);
    EXPECT_EQ(lines[0], "logcat-error———————————————");
    std::string dashes;
    // The same rule spelled out in bytes, 15 dashes of three bytes each, so the check does not
    // rest on how this source file is encoded.
    for (int i = 0; i < 15; ++i) dashes += "\xE2\x80\x94";  // U+2014
    EXPECT_EQ(lines[0], "logcat-error" + dashes);
    EXPECT_EQ(lines[1], "LUA ERROR: bad thing\n");
    // Taken with an empty message: a blank line, then the trace.
    EXPECT_EQ(lines[2].rfind("\nstack traceback:\n", 0), 0u) << lines[2];
    EXPECT_EQ(lines[3], lines[0]);
    for (const auto& l : lines) EXPECT_EQ(l.find(c.tag), std::string::npos) << "the tag is not logged";

    ASSERT_EQ(app.nv.count("caughtScriptError"), c.nativeCalled ? 1 : 0);
    if (c.nativeCalled) {
        auto text = app.nv.calls().back().args.asString();
        // The native text puts another pair of brackets around the tag, so [Select] arrives as
        // "[[Select]]bad thing". lines[2] begins with a line break of its own, which leaves a
        // blank line before the trace.
        EXPECT_EQ(text, "[" + c.tag + "]bad thing\n" + lines[2]);
    }
    ASSERT_EQ(crashes.size(), c.crashHook ? 1u : 0u);
    if (c.crashHook) {
        // The crash reporter gets the tag without the extra brackets and the message without a
        // line break: "[Select]bad thing".
        EXPECT_EQ(crashes[0].text, c.tag + "bad thing");
        EXPECT_EQ(crashes[0].trace.rfind("stack traceback:\n", 0), 0u) << "taken without a message";
        EXPECT_EQ(lines[4], "---------crashReportScriptException-----------------");
    }
}

// The rows fix these rules. Before the framework is loaded the tag is [nullScene] even with a
// scene and a module set, and the native hook is not called, though the crash reporter is. The
// module prefix is also dropped when no scene runs. With the framework loaded, the native hook is
// called on ios and not on android.
INSTANTIATE_TEST_SUITE_P(
    ErrorTrap, TrapCases,
    ::testing::Values(
        TrapCase{"BeforeTheFramework", "ios", false, "Select", std::string("number"), true, "[nullScene]", false},
        TrapCase{"NoSceneWithModule", "android", true, std::nullopt, std::string("number"), false, "[nullScene]",
                 false},
        TrapCase{"UnnamedScene", "android", true, std::string(""), std::nullopt, false, "[noNameScene]", false},
        TrapCase{"NamedScene", "android", true, std::string("Select"), std::nullopt, true, "[Select]", false},
        TrapCase{"NamedSceneWithModule", "android", true, std::string("Select"), std::string("number"), true,
                 "(number)[Select]", false},
        TrapCase{"IosHookDoublesTheBrackets", "ios", true, std::string("Select"), std::nullopt, true, "[Select]",
                 true},
        TrapCase{"IosModuleTag", "ios", true, std::string("Select"), std::string("number"), false,
                 "(number)[Select]", true},
        TrapCase{"IosWithoutScene", "ios", true, std::nullopt, std::nullopt, false, "[nullScene]", true}),
    [](const auto& info) { return std::string(info.param.label); });

// Calls trackbackValue directly with values that are not strings and with an empty trace. Each
// call logs four lines, so the two error lines are at 1 and 4 + 1 = 5.
TEST(ErrorTrap, AnyErrorValueIsTurnedIntoText) {
    Harness h(onePack());
    auto& app = h.app();
    app.engine.log.clear();
    app::trackbackValue(app, engine::Value{}, "");
    app::trackbackValue(app, engine::Value(2.5), "");
    const auto& lines = app.engine.log.released();
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[1], "LUA ERROR: nil\n");
    EXPECT_EQ(lines[5], "LUA ERROR: 2.5\n");
    EXPECT_EQ(lines[2].rfind("\nstack traceback:\n", 0), 0u) << "a trace is taken when none came with the error";
}

// An error repeating a huge value from outside (a 10 kB scene argument) keeps its start, in the log
// line and in what the native hook and the crash reporter are given.
TEST(ErrorTrap, AHugeErrorTextIsCutEverywhereItGoes) {
    auto settings = Harness::testSettings();
    settings.platform = "ios";
    settings.nativeErrorHook = true;
    Harness h(onePack(), settings);
    auto& app = h.app();
    trappedSelectScene(h);
    std::vector<CrashCall> crashes;
    app.globals.crashReportScriptException = [&](const std::string& t, const std::string& tr) {
        crashes.push_back({t, tr});
    };
    app.engine.log.clear();
    app.nv.clear();

    const std::string start = "no pile layout for the kind \"";
    app.engine.guard([&] { engine::raise(start + std::string(10000, 'k') + "\""); });

    const auto& lines = app.engine.log.released();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1].rfind("LUA ERROR: " + start + "kkk", 0), 0u) << lines[1];
    // The raised text is over 10000 characters long; the logged line has to stay below 500 and end
    // in "..." to show the cut.
    EXPECT_LT(lines[1].size(), 500u);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 4), "...\n");
    ASSERT_EQ(app.nv.count("caughtScriptError"), 1);
    // "LUA ERROR: " is 11 characters, so substr(11) is the cut message with its line break. This
    // proves the hook gets the same shortened text as the log.
    EXPECT_EQ(app.nv.calls().back().args.asString(), "[[Select]]" + lines[1].substr(11) + lines[2]);
    ASSERT_EQ(crashes.size(), 1u);
    // The length is 12 less than the line: 11 for the prefix and 1 for the line break, which the
    // crash reporter is not given.
    EXPECT_EQ(crashes[0].text, "[Select]" + lines[1].substr(11, lines[1].size() - 12));
}

TEST(ErrorTrap, AFailingCrashReporterDoesNotEscape) {
    Harness h(onePack());
    auto& app = h.app();
    app::installErrorTrap(app);
    // Throws a plain runtime_error and not a script error, so the trap has to stop other exception
    // types as well. The second guard shows that it still reports after the reporter has failed
    // once.
    app.globals.crashReportScriptException = [](const std::string&, const std::string&) {
        throw std::runtime_error("reporter down");
    };
    app.engine.guard([] { engine::raise("first"); });
    app.engine.guard([] { engine::raise("second"); });
    int reported = 0;
    for (const auto& l : app.engine.log.released()) reported += l.rfind("LUA ERROR: ", 0) == 0;
    EXPECT_EQ(reported, 2);
}

// A node that throws from its touch handler, a timer that throws and an action step that throws:
// each error reaches the trap and the frame loop goes on.
struct BoundaryCase {
    const char* label;
    std::function<void(Harness&, engine::Scene&)> arrange;
    std::function<void(Harness&)> trigger;
};
void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.label; }

class CallbackBoundaries : public ::testing::TestWithParam<BoundaryCase> {};

TEST_P(CallbackBoundaries, ErrorsReachTheTrapAndTheAppKeepsRunning) {
    Harness h(onePack());
    auto& app = h.app();
    auto scene = trappedSelectScene(h);
    int heartbeats = 0;
    // With interval 0 this timer fires once a frame, so it serves as a count of the frames that
    // really ran.
    app.engine.scheduler().open([&](double) { ++heartbeats; }, 0);
    GetParam().arrange(h, *scene);
    app.engine.log.clear();

    GetParam().trigger(h);
    h.frames(3);

    std::vector<std::string> errors;
    for (const auto& l : app.engine.log.released())
        if (l.rfind("LUA ERROR: ", 0) == 0) errors.push_back(l);
    // Exactly one error is expected, so each arranged callback must fail only once over the
    // trigger and the three frames after it.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "LUA ERROR: oops from " + std::string(GetParam().label) + "\n");
    // Read after the failure, so only the two frames that follow are compared.
    int before = heartbeats;
    h.frames(2);
    EXPECT_EQ(heartbeats, before + 2) << "the frame loop still runs";
    EXPECT_EQ(h.scene(), scene.get());
}

INSTANTIATE_TEST_SUITE_P(
    ErrorTrap, CallbackBoundaries,
    ::testing::Values(
        BoundaryCase{"touch",
                     [](Harness&, engine::Scene& s) {
                         auto n = engine::Node::make<engine::Node>();
                         n->setContentSize({100, 100});
                         s.addChild(n);
                         // The return type is spelled out because the body only raises; without a
                         // return statement it would be deduced as void.
                         n->bindTouch({}, {[](double, double) -> engine::TouchClaim {
                                               engine::raise("oops from touch");
                                           },
                                           nullptr, nullptr});
                     },
                     [](Harness& h) { h.tap(50, 50); }},
        BoundaryCase{"timer",
                     [](Harness& h, engine::Scene&) {
                         // The callback needs the handle to close itself, but the handle is known
                         // only once open returns. The shared int is captured first and filled
                         // afterwards.
                         auto handle = std::make_shared<int>();
                         *handle = h.engine().scheduler().open(
                             [handle, &h](double) {
                                 // Has to come before the raise, which leaves the callback at
                                 // once; a timer left open would fire again and log more errors.
                                 h.engine().scheduler().close(*handle);
                                 engine::raise("oops from timer");
                             },
                             0.05);
                     },
                     [](Harness& h) { h.frames(5); }},
        BoundaryCase{"action",
                     [](Harness&, engine::Scene& s) {
                         // The delay puts the raise in a later frame, so it comes from the running
                         // action and not from arrange.
                         s.line({engine::ValueList{"delay", 0.02},
                                 engine::ValueList{"fn", engine::ValueFn([] { engine::raise("oops from action"); })}});
                     },
                     [](Harness& h) { h.frames(3); }}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
