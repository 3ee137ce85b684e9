// The feeding games (chicken, cow) on the harness: the whole counting pack from its hub, the
// build's generated placeholder tree (or a copy without some files), the round number fixed
// through the game's bag, and helpers to read what was played, sent and drawn.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/scene.h"
#include "framework/framework.h"
#include "host/app.h"
#include "packs/number/app/chicken/const/ChickenDataMange.h"
#include "packs/number/app/chicken/layer/MainLayer.h"
#include "packs/number/app/chicken/node/BigChickenArmature.h"
#include "packs/number/app/common/layer/FeedLayer.h"
#include "packs/number/app/common/node/FeedYoungBase.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/cow/const/CowDataMange.h"
#include "packs/number/app/cow/layer/MainLayer.h"
#include "packs/number/app/cow/node/BigCowArmature.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "asset_tree.h"
#include "game_support.h"
#include "support/harness.h"
#include "support/test_folder.h"

namespace feeding_test {

namespace stdfs = std::filesystem;
using number_test::centreOf;

inline host::Settings feedingSettings() {
    auto s = testing_support::Harness::testSettings();
    s.pack = "number";
    s.seed = 20261231;
    return s;
}

using number_test::screenshotPath;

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
    // dir(): a folder of the test's own files, looked up before the generated tree.
    FeedingGame() : h(number_test::wholePack(), feedingSettings()), dir_("feeding") {}

    // Search paths: a copy of the generated tree without the files named, others written anew.
    void useFilesWithout(const std::vector<std::string>& missing, const std::vector<number_test::AssetEdit>& edits = {}) {
        tree_.emplace(h, "feeding", missing, edits);
        for (auto& m : missing) ASSERT_FALSE(h.engine().files().exists(m)) << m;
    }
    // Search paths: this test's folder first, then the generated tree.
    void useFiles() {
        h.engine().files().addSearchPath(dir_.path().string() + "/");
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
        dir_.write(rel, edit(text.str()));
    }
    // Copies a generated skeleton (its .png, .plist and .xml) into this test's folder.
    void copySkeleton(const std::string& file) const {
        for (const char* ext : {".png", ".plist"}) {
            stdfs::create_directories((dir_.path() / file).parent_path());
            stdfs::copy_file(generated(file + ext), dir_.path() / (file + ext), stdfs::copy_options::overwrite_existing);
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
    void tapNode(const engine::Node& n) {
        auto c = centreOf(n);
        h.tap(c.x, c.y);
    }
    // How often a sound id was played as an effect.
    int played(const std::string& id) const { return number_test::timesPlayed(h, id); }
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
    int statix(const std::string& event) const { return number_test::statixSent(event); }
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
        auto path = screenshotPath(name);
        ASSERT_TRUE(h.screenshot(path));
        std::cout << "screenshot: " << path << "\n";
    }
    const stdfs::path& dir() const { return dir_.path(); }

    // From the hub into the game of that building, its number fixed to n.
    template <class Layer, class Bag>
    void enterGame(const std::string& key, int n, bool files, std::shared_ptr<Layer>& layer) {
        if (files) useFiles();
        fixNumber(h.app().state<Bag>(), n);
        enterFromHub(key);
        layer = h.findType<Layer>();
        ASSERT_TRUE(layer);
        ASSERT_EQ(layer->n(), n);
    }

    testing_support::Harness h;

private:
    testing_support::TestFolder dir_;
    std::optional<number_test::AssetTree> tree_;
};

// The chicken game, its number fixed.
struct ChickenGame : FeedingGame {
    // From the hub; files false: the caller has set up the search paths.
    void enter(int n, bool files = true) {
        enterGame<number::chicken::Main, number::chicken::ChickenNumberBag>("chicken", n, files, layer);
    }
    std::vector<std::shared_ptr<engine::Node>> eggs() const {
        return h.findAll([](engine::Node& node) { return node.name() == "egg"; });
    }
    int eaten() const { return layer->n() - int(layer->foods().size()); }
    engine::Vec2 henPoint() const { return layer->hen()->position() + engine::Vec2{0, 100}; }
    // Drops the next worm onto the chick.
    void dropOnChick() {
        auto item = layer->foods().front();
        h.drag(item->position(), layer->youngAnimal()->position() + engine::Vec2{0, 60});
    }
    // Feeds the worms left by taps, each to its landing.
    void feedTheRest() {
        while (!layer->foods().empty()) {
            auto item = layer->foods().front();
            int before = eaten();
            h.tap(item->position().x, item->position().y);
            until([&] { return eaten() > before; }, 1);
            ASSERT_EQ(eaten(), before + 1);
        }
    }
    // After the intro: every worm dropped on the chick, then until the hen is in.
    void growHen() {
        until([&] { return played("008022") > 0; }, 4);
        while (!layer->foods().empty()) dropOnChick();
        until([&] { return bool(layer->hen()); }, 8);
        ASSERT_TRUE(layer->hen());
    }
    std::shared_ptr<number::chicken::Main> layer;
};

// The cow game, its number fixed.
struct CowGame : FeedingGame {
    void enter(int n, bool files = true) {
        enterGame<number::cow::Main, number::cow::CowNumberBag>("cow", n, files, layer);
    }
    int eaten() const { return layer->n() - int(layer->foods().size()); }
    std::vector<std::shared_ptr<engine::Node>> pails() const {
        return h.findAll([](engine::Node& node) { return node.name() == "milk"; });
    }
    std::string movement() const { return layer->dairyCow()->_armature->getAnimation().getCurrentMovementID(); }
    std::shared_ptr<number::cow::Main> layer;
};

}  // namespace feeding_test
