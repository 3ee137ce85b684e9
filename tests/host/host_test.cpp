/*
 * Runs the host with a small made-up pack through the harness: start-up, scene switches, module
 * lookup, language tags, screen factors and the native bridge. The pack's scenes store their
 * params as a property, so a test can see what arrived. Making a harness sets the pack up for use,
 * start() runs its init and enters the first scene, and later switches take effect when a frame
 * runs. Unknown names raise a ScriptError.
 */
#include <gtest/gtest.h>

#include "engine/director.h"
#include "engine/error.h"
#include "engine/scene.h"
#include "framework/registry.h"
#include "host/globals.h"
#include "host/settings.h"
#include "host/unative.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// A pack of two scenes that remember the params they were built with.
host::PackRegistry twoScenePack(int* inits) {
    host::PackRegistry r;
    r.add("test", [inits](host::PackDef& p) {
        p.firstScene = "Home";
        p.init = [inits](host::App&) { ++*inits; };
        for (std::string name : {"Home", "Game"}) {
            p.scenes[name] = [](const engine::Value& params) {
                auto s = engine::Node::make<engine::Scene>();
                // Kept on the scene so that a test can read back what enterScene passed.
                s->setProperty("params", params);
                return s;
            };
        }
        p.modules["app.common.scene.Wrapped"] = [](const engine::Value&) { return engine::Node::make<engine::Scene>(); };
        // A module that exists but builds a plain node, so wrapScene has something to refuse that
        // is not merely missing.
        p.modules["app.common.node.NotAScene"] = [](const engine::Value&) { return engine::Node::make<engine::Node>(); };
    });
    return r;
}

host::Settings testPackSettings() {
    auto s = Harness::testSettings();
    s.pack = "test";
    return s;
}

TEST(Host, StartupRunsThePackSetUpAndEntersItsFirstScene) {
    int inits = 0;
    Harness h(twoScenePack(&inits), testPackSettings());
    h.start();
    EXPECT_EQ(inits, 1);
    ASSERT_NE(h.scene(), nullptr);
    EXPECT_EQ(h.scene()->sceneName, "Home");
    EXPECT_EQ(h.scene()->name(), "Home");
}

TEST(Host, TheStartedPackIsTheCurrentModuleUntilAnotherPackIsUsed) {
    int inits = 0;
    Harness h(twoScenePack(&inits), testPackSettings());
    EXPECT_FALSE(h.app().globals.QX_CURRENT_UPDATE_MODULE);
    h.start();
    EXPECT_EQ(h.app().globals.QX_CURRENT_UPDATE_MODULE, std::optional<std::string>("test"));
    // Switching packs clears the current module at once, even though the new pack has the same
    // name.
    h.app().usePack(twoScenePack(&inits).build("test"));
    EXPECT_FALSE(h.app().globals.QX_CURRENT_UPDATE_MODULE) << "a pack not started yet is not running";

    // A pack whose start-up fails is not running either.
    auto broken = twoScenePack(&inits).build("test");
    // Replaces the counting init with one that raises, so start-up fails partway.
    broken.init = [](host::App&) { engine::raise("set-up failed"); };
    h.app().usePack(broken);
    EXPECT_THROW(h.app().game.startup(), engine::ScriptError);
    EXPECT_FALSE(h.app().globals.QX_CURRENT_UPDATE_MODULE);
}

TEST(Host, LanguageTagsMapToTheCodesTheAppKnows) {
    struct Case {
        const char* tag;
        const char* code;
        bool noted;
    };
    // A code the app knows passes without a note, and any mapping leaves one. For Chinese, the
    // script or region picks between zh and zht. A language the app lacks is handed on as it came,
    // so "it-IT" keeps its region, while "en-US" is cut to "en".
    const Case cases[] = {
        {"zh", "zh", false},         {"zht", "zht", false},      {"en", "en", false},
        {"zh-Hans", "zh", true},     {"zh-CN", "zh", true},      {"zh-SG", "zh", true},
        {"zh_cn", "zh", true},       {"zh-Hans-CN", "zh", true}, {"zh-Hant", "zht", true},
        {"zh-TW", "zht", true},      {"zh-HK", "zht", true},     {"zh-MO", "zht", true},
        {"zh-Hant-HK", "zht", true}, {"en-US", "en", true},      {"pt-BR", "pt", true},
        {"FR", "fr", true},          {"it", "it", true},         {"it-IT", "it-IT", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        auto choice = host::languageFromTag(c.tag);
        EXPECT_EQ(choice.code, c.code);
        EXPECT_EQ(!choice.note.empty(), c.noted) << choice.note;
    }
    // The note for an unknown language lists the codes that may be used, in this order.
    EXPECT_NE(host::languageFromTag("it").note.find("zh, zht, en, ja, ko, fr, es, de, ru, pt, ar, vi, id"),
              std::string::npos);
}

TEST(Host, EnterSceneHandsParamsAndTheFirstPendingSwitchWins) {
    int inits = 0;
    Harness h(twoScenePack(&inits), testPackSettings());
    h.start();
    engine::Value params;
    params["level"] = 3;
    h.app().game.enterScene("Game", params);
    h.app().game.enterScene("Home");  // ignored: a switch is pending
    // enterScene only books the switch; the old scene stays current until the next frame.
    EXPECT_EQ(h.scene()->sceneName, "Home");
    h.frames(1);
    EXPECT_EQ(h.scene()->sceneName, "Game");
    EXPECT_EQ(h.scene()->getProperty("params")["level"].asInt(), 3);
}

TEST(Host, UnknownScenesAndModulesAreScriptErrors) {
    int inits = 0;
    Harness h(twoScenePack(&inits), testPackSettings());
    h.start();
    EXPECT_THROW(h.app().game.enterScene("game"), engine::ScriptError);  // names are case-sensitive
    EXPECT_THROW(h.app().game.wrapScene("app.missing"), engine::ScriptError);
    // The name is found here; the error comes from the type of what the module built.
    EXPECT_THROW(h.app().game.wrapScene("app.common.node.NotAScene"), engine::ScriptError);
    auto wrapped = h.app().game.wrapScene("app.common.scene.Wrapped");
    ASSERT_NE(wrapped, nullptr);
    EXPECT_FALSE(wrapped->isRunning());  // built, not shown
}

TEST(Host, ScreenFactorsFollowTheWindowShape) {
    struct Case {
        int w, h;
        double vw, vh, xOffset, yFactor;
    };
    // The view never gets smaller than 960 x 540, and the longer side grows. 2400 x 1080 is scaled
    // by 2 to 1200 x 540, and half of the extra 240 is the offset 120. 1024 x 768 keeps the width
    // 960 and becomes 720 high, a factor of 720 / 540.
    for (auto c : {Case{960, 540, 960, 540, 0, 1}, Case{1920, 1080, 960, 540, 0, 1},
                   Case{2400, 1080, 1200, 540, 120, 1}, Case{1024, 768, 960, 720, 0, 720.0 / 540}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        host::Globals g;
        g.setScreen(c.w, c.h);
        EXPECT_NEAR(g.V_w, c.vw, 1e-9);
        EXPECT_NEAR(g.V_h, c.vh, 1e-9);
        EXPECT_NEAR(g.X_OFFSET, c.xOffset, 1e-9);
        EXPECT_NEAR(g.Y_FACTOR, c.yFactor, 1e-9);
    }
}

TEST(Host, NativeBridgeRecordsCallsAndOffersTheErrorHookOnIos) {
    int inits = 0;
    for (std::string platform : {"android", "ios"}) {
        auto s = testPackSettings();
        s.platform = platform;
        // Made inside the loop, so the first app is gone before the one for the other platform
        // starts.
        Harness h(twoScenePack(&inits), s);
        EXPECT_EQ(h.app().nv.hasCaughtScriptError(), platform == "ios");
        h.app().nv.addAd(host::AD_LAYOUT_TOP_CENTER);
        // The static call must reach the same bridge as app().nv, so both names land in one record
        // in call order.
        qx::UNative::removeAd();
        EXPECT_EQ(h.app().nv.callNames(), (std::vector<std::string>{"addAd", "removeAd"}));
        // A sound that can't be found gives the fallback passed in, here 3.
        EXPECT_EQ(h.app().nv.soundDuration("no/such.mp3", 3), 3);
    }
}

}  // namespace

namespace {

TEST(Host, CreateNodeBuildsThePacksModulesByName) {
    int inits = 0;
    Harness h(twoScenePack(&inits), testPackSettings());
    // Works without h.start(): the pack's modules can be built as soon as the app exists.
    EXPECT_NE(qx::createNode("app.common.node.NotAScene"), nullptr);
    EXPECT_THROW(qx::createNode("app.common.node.Missing"), engine::ScriptError);
}

}  // namespace
