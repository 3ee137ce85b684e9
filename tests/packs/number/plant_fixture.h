// The garden on the harness: the whole counting pack on the generated placeholder tree (or on a
// copy of it with some files taken out), with helpers to reach the game's moments and to watch
// sounds, analytics and the clock.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "framework/framework.h"
#include "host/app.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/common/node/PanelNode.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/common/scene/NumberScene.h"
#include "packs/number/app/plant/const/PlantDataMange.h"
#include "packs/number/app/plant/layer/MainLayer.h"
#include "packs/number/app/plant/node/PlantBase.h"
#include "packs/number/app/plant/node/SeedBag.h"
#include "packs/number/app/plant/node/ToolBase.h"
#include "support/harness.h"
#include "asset_tree.h"
#include "game_support.h"

namespace plant_test {

namespace stdfs = std::filesystem;
using number::plant::PlantBase;
using number::plant::SeedBag;
using number::plant::ToolBase;
using number_test::centreOf;

inline host::Settings plantSettings(const std::string& lang = "en") {
    auto s = testing_support::Harness::testSettings();
    s.pack = "number";
    s.lang = lang;
    return s;
}

constexpr double kFrame = 1.0 / 60;

class PlantGame : public ::testing::Test {
protected:
    // without: files of the placeholder tree the test takes out (the tree is copied for that).
    explicit PlantGame(host::Settings settings = plantSettings(), std::vector<std::string> without = {})
        : h(number_test::wholePack(), std::move(settings)), tree_(h, "plant", without) {
        EXPECT_TRUE(h.engine().files().exists("armature/plant/eggplant/qzsz.xml")) << "is the asset tree generated?";
    }

    // Straight into the garden (round n).
    void enterPlant(int round = 3, const engine::Value& args = {}) {
        number_test::startOn(h, "plant", round, args);
        ASSERT_NE(layer(), nullptr) << (h.errors().empty() ? "" : h.errors().front());
    }

    std::shared_ptr<number::plant::Main> layer() const { return h.findType<number::plant::Main>(); }
    std::string sceneName() const { return h.scene() ? h.scene()->sceneName : ""; }
    double now() { return h.engine().time(); }

    double waitFor(const std::function<bool()>& pred, double limit = 30) { return number_test::waitFor(h, pred, limit); }
    int played(const std::string& id) const { return number_test::timesPlayed(h, id); }
    // The voice ids of the effects played so far, in order (numbers as "n<k>").
    std::vector<std::string> voices() {
        std::vector<std::string> out;
        for (auto& p : h.audio().effectsPlayed()) {
            auto slash = p.rfind('/');
            auto dot = p.rfind(".mp3");
            if (slash == std::string::npos || dot == std::string::npos) continue;
            auto id = p.substr(slash + 1, dot - slash - 1);
            out.push_back(p.find("/number/") != std::string::npos && p.find("/effect/") == std::string::npos ? "n" + id : id);
        }
        return out;
    }
    int sent(const std::string& event) const { return number_test::statixSent(event); }

    // The digit the panel's board shows (0 while it shows none).
    int panelShows() const {
        auto digit = layer()->paneNode()->getNumberSprite();
        if (!digit || !digit->isVisible() || !digit->texture()) return 0;
        const auto& key = digit->texture()->key();
        auto slash = key.rfind('/');
        return std::stoi(key.substr(slash + 1));
    }
    std::shared_ptr<SeedBag> bag(const std::string& kind) const {
        for (auto& b : layer()->seedBagVector())
            if (b->id() == kind) return b;
        return nullptr;
    }
    void chooseBag(const std::string& kind) {
        auto b = bag(kind);
        ASSERT_TRUE(b) << kind;
        auto c = centreOf(*b);
        h.tap(c.x, c.y);
    }
    // The middle of the fruit's picture, in world points.
    static engine::Vec2 fruitOf(const PlantBase& plant) {
        auto bone = plant._armature->getBone(plant._fruitId);
        auto box = bone->displayWorldBox();
        return {box.midX(), box.midY()};
    }
    void tapTool(const ToolBase& tool) { h.tap(tool.position().x, tool.position().y); }

    // Chooses the kind at 0.6 s and waits until the tools take touches; gives T, the time of the
    // choice's fnForPlant.
    double playToTools(const std::string& kind) {
        h.advance(0.6);
        chooseBag(kind);
        EXPECT_GT(waitFor([&] { return layer()->seedBagVector().empty(); }, 1), 0);
        double T = now();
        EXPECT_GT(waitFor([&] {
                      auto& tools = layer()->toolVector();
                      return !tools.empty() && tools.back()->touchState() == engine::TouchState::On;
                  }),
                  0);
        return T;
    }
    // Taps every tool in turn and waits until the fruit may be picked.
    void serveAll() {
        for (auto& tool : std::vector(layer()->toolVector())) {
            tapTool(*tool);
            h.advance(0.1);
        }
        EXPECT_GT(waitFor([&] { return layer()->plantGrowVector().front()->canFruit(); }), 0);
    }
    // Makes the next tool drawn the given one.
    void nextTool(const std::string& key) {
        auto& pool = number::plant::PlantDataMange::data().tool_randomVector;
        pool.clear();
        pool.refill();
        pool.remove(key == "sun" ? "kettle" : "sun");
    }

    testing_support::Harness h;

private:
    number_test::AssetTree tree_;
};

using number_test::screenshotPath;

}  // namespace plant_test
