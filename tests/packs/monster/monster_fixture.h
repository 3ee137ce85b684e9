// The monster pack played headless through its touch surface: start-up, finding the round and its
// monsters, waiting for a moment of the show, and screenshots under build/screenshots.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/packs.h"
#include "engine/director.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "framework/store.h"
#include "packs/monster/app/common/numberRun.h"
#include "packs/monster/app/common/scene/ButtonLayer.h"
#include "packs/monster/app/common/scene/MonsterScene.h"
#include "packs/monster/app/standin/RoundBackground.h"
#include "packs/monster/app/standin/RoundLayer.h"
#include "packs/monster/app/standin/RoundMonster.h"
#include "support/harness.h"
#include "support/screenshots.h"

namespace monster_test {

inline host::Settings settings(int width = 960, int height = 540) {
    auto s = testing_support::Harness::testSettings();
    s.pack = "monster";
    s.width = width;
    s.height = height;
    return s;
}

using testing_support::screenshotDir;

class MonsterGame : public ::testing::Test {
protected:
    explicit MonsterGame(host::Settings s = settings()) : h(app::allPacks(), std::move(s)) {
#ifdef TAPLING_ARCHIVE_DIR
        h.engine().files().addSearchPath(TAPLING_ARCHIVE_DIR "/");
#endif
        EXPECT_TRUE(h.engine().files().exists("reward/bg1.png")) << "is the asset tree generated?";
    }

    void start() {
        h.start();
        ASSERT_EQ(sceneName(), "gameplay");
    }
    // Starts the pack, then runs an empty scene of the test's own.
    std::shared_ptr<engine::Scene> startBare() {
        start();
        auto bare = std::make_shared<engine::Scene>();
        h.engine().director().replaceScene(bare);
        h.frames(1);
        return bare;
    }
    std::string sceneName() const { return h.scene() ? h.scene()->sceneName : ""; }
    monster::MonsterScene* scene() const { return dynamic_cast<monster::MonsterScene*>(h.scene()); }
    std::shared_ptr<monster::standin::RoundLayer> round() const { return h.findType<monster::standin::RoundLayer>(); }
    // Won levels stored for a game before it starts.
    void setWon(int game, double levels) { qx::ST::setNumber(monster::standin::RoundLayer::storeKey(game), levels); }
    double won(int game) { return qx::ST::getNumber(monster::standin::RoundLayer::storeKey(game), 0); }

    void tapAt(engine::Vec2 p) { h.tap(p.x, p.y); }
    void tapMonster(size_t i) { tapAt(round()->monsters().at(i)->position()); }
    // Taps the round's monsters in order (the round's last tap ends it).
    void tapAllInOrder() {
        size_t n = round()->monsters().size();
        for (size_t i = 0; i < n; ++i) tapMonster(i);
    }
    // Frames until pred holds (checked after each frame); -1 when it never did within the time.
    int framesUntil(const std::function<bool()>& pred, double maxSeconds) {
        int limit = int(maxSeconds * 60 + 0.5);
        for (int f = 1; f <= limit; ++f) {
            h.frames(1);
            if (pred()) return f;
        }
        return -1;
    }
    int countNamed(const std::string& name) const {
        return int(h.findAll([&](engine::Node& n) { return n.name() == name; }).size());
    }
    int countPlayed(const std::string& path) const {
        int n = 0;
        for (const auto& c : const_cast<testing_support::Harness&>(h).audio().calls())
            if (c.op == "effect" && c.path == path) ++n;
        return n;
    }
    void shot(const std::string& name) {
        auto path = screenshotDir() / name;
        ASSERT_TRUE(h.screenshot(path.string())) << path;
        std::cout << "screenshot: " << path.string() << "\n";
    }
    void expectNoErrors() {
        for (const auto& e : h.errors()) ADD_FAILURE() << "script error: " << e;
    }

    testing_support::Harness h;
};

}  // namespace monster_test
