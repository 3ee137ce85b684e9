/*
 * Covers two edges of the app's life: a start that fails must leave neither an app nor a context
 * current, and the native bridge must follow the settings as they are now, not as they were at
 * construction.
 */
#include <gtest/gtest.h>

#include "engine/context.h"
#include "engine/error.h"
#include "host/app.h"
#include "support/harness.h"

namespace {

TEST(HostEdgeCases, AnAppThatFailsToStartIsNotLeftCurrent) {
    host::PackRegistry none;
    auto s = testing_support::Harness::testSettings();
    s.pack = "missing";
    EXPECT_THROW(host::App(s, none), engine::ScriptError);
    EXPECT_EQ(host::App::currentOrNull(), nullptr);
    EXPECT_FALSE(engine::Context::hasCurrent());
}

// The start-up's settings file may change the settings after the app was made.
TEST(HostEdgeCases, TheNativeBridgeFollowsSettingsChangedAfterStart) {
    host::PackRegistry r;
    r.add("empty", [](host::PackDef&) {});
    auto s = testing_support::Harness::testSettings();
    s.pack = "empty";
    testing_support::Harness h(r, s);
    auto& app = h.app();
    // The starting state is asserted first, so the later answers can come only from the two
    // changes below.
    ASSERT_FALSE(app.nv.hasCaughtScriptError());
    ASSERT_FALSE(app.nv.hasGetChannelConfig());
    app.settings.platform = "ios";
    app.settings.channelConfig["ads"] = "off";
    EXPECT_TRUE(app.nv.hasCaughtScriptError());
    EXPECT_TRUE(app.nv.hasGetChannelConfig());
    EXPECT_EQ(app.nv.getChannelConfig("ads").toString(), "off");
    // Overrides the settings: the map still holds "ads", yet the bridge stops offering it.
    app.nv.setChannelConfigOffered(false);  // a test may still take the answer map away
    EXPECT_FALSE(app.nv.hasGetChannelConfig());
}

}  // namespace
