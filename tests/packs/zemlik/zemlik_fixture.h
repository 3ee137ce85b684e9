// The drawing pack on the harness: the real registration, the generated placeholder tree, and
// helpers to tap nodes and read the analytics, sounds and page timings a test caused.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/director.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "framework/framework.h"
#include "host/app.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/register.h"
#include "support/harness.h"
#include "support/screenshots.h"

namespace zemlik_test {

namespace stdfs = std::filesystem;

inline host::PackRegistry zemlikPack() {
    host::PackRegistry r;
    r.add("zemlik", zemlik::registerPack);
    return r;
}

inline host::Settings zemlikSettings(const std::string& lang = "en", int width = 960, int height = 540) {
    auto s = testing_support::Harness::testSettings();
    s.pack = "zemlik";
    s.lang = lang;
    s.width = width;
    s.height = height;
    return s;
}

using testing_support::screenshotPath;

// The generated placeholder tree.
inline stdfs::path generatedTree() {
#ifdef TAPLING_ARCHIVE_DIR
    return stdfs::path(TAPLING_ARCHIVE_DIR);
#else
    return stdfs::current_path() / "res";
#endif
}

class ZemlikGame : public ::testing::Test {
protected:
    // files: the folder the app reads its assets from; empty for the generated tree.
    explicit ZemlikGame(host::Settings settings = zemlikSettings(), const stdfs::path& files = {})
        : h(zemlikPack(), std::move(settings)) {
        h.engine().files().addSearchPath((files.empty() ? generatedTree() : files).string() + "/");
        EXPECT_TRUE(h.engine().files().exists("gameplay/bg.png")) << "is the asset tree generated?";
    }

    void start() {
        h.start();
        ASSERT_TRUE(h.errors().empty()) << h.errors().front();
    }
    zemlik::ControllInfo& info() { return zemlik::ControllInfo::get(); }
    std::string sceneName() const { return h.scene() ? h.scene()->sceneName : ""; }

    engine::Vec2 centreOf(const engine::Node& n) const {
        auto box = n.worldBoundingBox();
        return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    }
    void tapNode(const engine::Node& n) {
        auto c = centreOf(n);
        h.tap(c.x, c.y);
    }
    void tapNode(const std::shared_ptr<engine::Node>& n) {
        ASSERT_TRUE(n);
        tapNode(*n);
    }

    // Analytics since the last clear, as "id" for events, "+page" and "-page" for timings.
    std::vector<std::string> analytics() const {
        std::vector<std::string> out;
        for (const auto& c : qx::fw().analytics.calls()) {
            switch (c.kind) {
                case qx::AnalyticsCall::Kind::Event: out.push_back(c.name); break;
                case qx::AnalyticsCall::Kind::PageBegin: out.push_back("+" + c.name); break;
                case qx::AnalyticsCall::Kind::PageEnd: out.push_back("-" + c.name); break;
            }
        }
        return out;
    }
    void clearRecords() {
        qx::fw().analytics.clear();
        h.audio().clear();
        h.app().nv.clear();
    }
    // How often a sound whose path holds `part` was started (effects and music).
    int played(const std::string& part) {
        int n = 0;
        for (const auto& c : h.audio().calls())
            if ((c.op == "effect" || c.op == "music") && c.path.find(part) != std::string::npos) ++n;
        return n;
    }

    // Steps frames until pred holds (at most `limit` seconds); the seconds that took.
    double secondsUntil(const std::function<bool()>& pred, double limit = 5) {
        int n = 0;
        while (!pred() && n < int(limit * 60)) {
            h.frames(1);
            ++n;
        }
        EXPECT_TRUE(pred()) << "not within " << limit << " s";
        return n / 60.0;
    }
    bool sent(const std::string& entry) const {
        auto all = analytics();
        return std::find(all.begin(), all.end(), entry) != all.end();
    }

    testing_support::Harness h;
};

}  // namespace zemlik_test
