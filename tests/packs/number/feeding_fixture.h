// The feeding games (chicken, cow) on the harness: the whole counting pack from its hub, the
// build's generated placeholder tree, the round number fixed through the game's bag, and helpers
// to read what was played, sent and drawn.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/scene.h"
#include "framework/framework.h"
#include "host/app.h"
#include "packs/number/app/common/layer/FeedLayer.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "packs/number/com/LStatix.h"
#include "packs/number/register.h"
#include "support/harness.h"

namespace feeding_test {

namespace stdfs = std::filesystem;

inline host::PackRegistry numberPack() {
    host::PackRegistry r;
    r.add("number", [](host::PackDef& def) {
        def.name = "number";
        number::registerPack(def);
    });
    return r;
}

inline host::Settings feedingSettings() {
    auto s = testing_support::Harness::testSettings();
    s.pack = "number";
    s.seed = 20261231;
    return s;
}

inline stdfs::path screenshotDir() {
#ifdef TAPLING_ARCHIVE_DIR
    return stdfs::path(TAPLING_ARCHIVE_DIR).parent_path() / "screenshots";
#else
    return stdfs::current_path() / "screenshots";
#endif
}

// A bag that gives n at its next draw.
template <class Bag>
void fixNumber(Bag& bag, int n) {
    auto& b = bag.numer_randomVector;
    b.clear();
    b.refill();
    for (int v = 1; v <= 5; ++v)
        if (v != n) b.remove(v);
}

class FeedingGame : public ::testing::Test {
protected:
    // fixtureDir: a folder of the test's own files, looked up before the generated tree.
    FeedingGame() : h(numberPack(), feedingSettings()) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = stdfs::temp_directory_path() /
               ("tapling_feeding_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
        stdfs::remove_all(dir_);
        stdfs::create_directories(dir_);
    }
    ~FeedingGame() override {
        std::error_code ec;
        stdfs::remove_all(dir_, ec);
    }

    // Search paths: this test's folder first, then the generated tree.
    void useFiles() {
        h.engine().files().addSearchPath(dir_.string() + "/");
#ifdef TAPLING_ARCHIVE_DIR
        h.engine().files().addSearchPath(TAPLING_ARCHIVE_DIR "/");
#endif
        ASSERT_TRUE(h.engine().files().exists("armature/chicken/mjdh.xml")) << "is the asset tree generated?";
    }
    stdfs::path generated(const std::string& rel) const {
#ifdef TAPLING_ARCHIVE_DIR
        return stdfs::path(TAPLING_ARCHIVE_DIR) / rel;
#else
        return rel;
#endif
    }
    // Copies a generated file into this test's folder, changed by edit.
    void override(const std::string& rel, const std::function<std::string(std::string)>& edit) const {
        std::ifstream in(generated(rel), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        stdfs::create_directories((dir_ / rel).parent_path());
        std::ofstream(dir_ / rel, std::ios::binary) << edit(text.str());
    }
    // Copies a generated skeleton (its .png, .plist and .xml) into this test's folder.
    void copySkeleton(const std::string& file) const {
        for (const char* ext : {".png", ".plist"}) {
            stdfs::create_directories((dir_ / file).parent_path());
            stdfs::copy_file(generated(file + ext), dir_ / (file + ext), stdfs::copy_options::overwrite_existing);
        }
    }

    // From the hub into the game of that building.
    void enterFromHub(const std::string& key) {
        h.start();
        ASSERT_EQ(sceneName(), "select");
        h.advance(1.05);
        auto hub = h.findType<number::select::Main>();
        ASSERT_TRUE(hub);
        tapNode(*hub->buildings().at(key));
        for (int i = 0; i < 60 && sceneName() != key; ++i) h.frames(1);
        ASSERT_EQ(sceneName(), key);
    }

    std::string sceneName() const { return h.scene() ? h.scene()->sceneName : ""; }
    static engine::Vec2 centreOf(const engine::Node& n) {
        auto box = n.worldBoundingBox();
        return {box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2};
    }
    void tapNode(const engine::Node& n) {
        auto c = centreOf(n);
        h.tap(c.x, c.y);
    }
    // How often a sound id was played as an effect.
    int played(const std::string& id) const {
        int n = 0;
        for (auto& p : const_cast<testing_support::Harness&>(h).audio().effectsPlayed())
            n += p.find("/" + id + ".mp3") != std::string::npos ? 1 : 0;
        return n;
    }
    // The sound ids played from the given list, in order.
    std::vector<std::string> playedOf(const std::vector<std::string>& ids) const {
        std::vector<std::string> out;
        for (auto& p : const_cast<testing_support::Harness&>(h).audio().effectsPlayed())
            for (auto& id : ids)
                if (p.find("/" + id + ".mp3") != std::string::npos) out.push_back(id);
        return out;
    }
    // The numbers spoken so far, in order.
    std::vector<int> spoken() const {
        std::vector<int> out;
        static const std::regex number(R"(/number/(\d+)\.mp3)");
        for (auto& p : const_cast<testing_support::Harness&>(h).audio().effectsPlayed()) {
            std::smatch m;
            if (std::regex_search(p, m, number)) out.push_back(std::stoi(m[1]));
        }
        return out;
    }
    int statix(const std::string& event) const {
        std::string id;
        for (auto& e : number::statixEvents())
            if (event == e.name) id = e.id;
        int n = 0;
        for (auto& c : qx::fw().analytics.calls()) n += c.name == id ? 1 : 0;
        return n;
    }
    static bool near(engine::Vec2 a, engine::Vec2 b) { return (a - b).length() < 0.01; }
    // The board digit shows k.
    static bool shows(const number::NumberSprite& digit, int k) {
        auto tex = digit.texture();
        std::string tail = "/" + std::to_string(k) + ".png";
        return digit.isVisible() && tex && tex->key().size() >= tail.size() &&
               tex->key().compare(tex->key().size() - tail.size(), tail.size(), tail) == 0;
    }
    // Advances frame by frame until pred holds (at most `seconds`); the time taken.
    double until(const std::function<bool()>& pred, double seconds = 20) {
        int frames = 0;
        while (!pred() && frames < int(seconds * 60)) {
            h.frames(1);
            ++frames;
        }
        return frames / 60.0;
    }
    void screenshot(const std::string& name) {
        auto dir = screenshotDir();
        stdfs::create_directories(dir);
        ASSERT_TRUE(h.screenshot((dir / name).string()));
        std::cout << "screenshot: " << (dir / name).string() << "\n";
    }
    const stdfs::path& dir() const { return dir_; }

    testing_support::Harness h;

private:
    stdfs::path dir_;
};

}  // namespace feeding_test
