// The fish game on the harness: the whole counting pack on the generated placeholder tree (or on a
// copy of it with some files taken out), with helpers to find the fish, tap them on their bones,
// wait for the game's moments and watch sounds and analytics.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/files.h"
#include "engine/scene.h"
#include "framework/framework.h"
#include "host/app.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/common/scene/NumberScene.h"
#include "packs/number/app/fish/layer/MainLayer.h"
#include "packs/number/app/fish/node/FishBase.h"
#include "packs/number/app/fish/node/FishObj.h"
#include "packs/number/app/fish/node/FishOther.h"
#include "packs/number/app/fish/node/PulseSprite.h"
#include "packs/number/app/fish/node/ZuzuArmature.h"
#include "support/harness.h"
#include "asset_tree.h"
#include "game_support.h"

namespace fish_test {

namespace stdfs = std::filesystem;
using number::fish::FishBase;
using number::fish::FishObj;
using number::fish::FishOther;
using number_test::centreOf;

inline host::Settings fishSettings(const std::string& lang = "en", uint32_t seed = 20261231) {
    auto s = testing_support::Harness::testSettings();
    s.pack = "number";
    s.lang = lang;
    s.seed = seed;
    return s;
}

class FishGame : public ::testing::Test {
protected:
    // without: files of the placeholder tree the test takes out, edits: files it writes anew (the
    // tree is copied for either).
    explicit FishGame(host::Settings settings = fishSettings(), std::vector<std::string> without = {},
                      std::vector<number_test::AssetEdit> edits = {})
        : h(number_test::wholePack(), std::move(settings)),
          tree_(h, "fish", without, edits) {
        EXPECT_TRUE(h.engine().files().exists("armature/fish/zuzu/xiongmaodiaoyu.xml")) << "is the asset tree generated?";
    }

    // Straight into the sea (round count n: 1 gives 6 fish).
    void enterFish(int round = 1, const engine::Value& args = {}) {
        number_test::startOn(h, "fish", round, args);
        ASSERT_NE(layer(), nullptr) << (h.errors().empty() ? "" : h.errors().front());
    }

    std::shared_ptr<number::fish::Main> layer() const { return h.findType<number::fish::Main>(); }
    std::string sceneName() const { return h.scene() ? h.scene()->sceneName : ""; }
    double now() { return h.engine().time(); }

    std::vector<std::shared_ptr<FishBase>> fishes() const {
        std::vector<std::shared_ptr<FishBase>> out;
        for (auto& n : h.findAll([](engine::Node& n) { return dynamic_cast<FishBase*>(&n) != nullptr; }))
            out.push_back(std::static_pointer_cast<FishBase>(n));
        return out;
    }
    int count(const std::string& type) const {
        int n = 0;
        for (auto& f : fishes()) n += f->_type == type ? 1 : 0;
        return n;
    }
    // A point on one of the fish's bones (the middle of its body), in world points.
    static engine::Vec2 bonePoint(const FishBase& fish) {
        auto box = fish._armature->getBone("body")->displayWorldBox();
        return {box.midX(), box.midY()};
    }
    // A swimming fish of that type well inside the screen, away from the frames and the mascot.
    std::shared_ptr<FishBase> swimmer(const std::string& type) const {
        auto all = swimmers(type);
        std::shared_ptr<FishBase> best;
        for (auto& f : all)
            if (!best || std::abs(bonePoint(*f).x - 360) < std::abs(bonePoint(*best).x - 360)) best = f;
        return best;
    }
    std::vector<std::shared_ptr<FishBase>> swimmers(const std::string& type) const {
        std::vector<std::shared_ptr<FishBase>> out;
        for (auto& f : fishes()) {
            if (f->_type != type || !f->isInAction() || f->touchState() == engine::TouchState::Off) continue;
            auto p = bonePoint(*f);
            if (p.x < 60 || p.x > 680 || p.y < 20) continue;
            bool covered = false;  // another fish over that point might take the tap
            for (auto& g : fishes()) covered = covered || (g != f && g->worldBoundingBox().contains(p));
            if (!covered) out.push_back(f);
        }
        return out;
    }
    // Waits until a fish of that type can be tapped and taps it; the fish tapped.
    std::shared_ptr<FishBase> tapFish(const std::string& type) {
        std::shared_ptr<FishBase> f;
        waitFor([&] { return (f = swimmer(type)) != nullptr && layer()->geTisAllowFish(); }, 20);
        EXPECT_TRUE(f) << "no " << type << " fish to tap";
        if (!f) return nullptr;
        auto p = bonePoint(*f);
        h.tap(p.x, p.y);
        return f;
    }

    double waitFor(const std::function<bool()>& pred, double limit = 30) { return number_test::waitFor(h, pred, limit); }
    int played(const std::string& id) const { return number_test::timesPlayed(h, id); }
    int sentEvent(const std::string& id) const { return number_test::timesSent(id); }
    int sentStatix(const std::string& event) const { return number_test::statixSent(event); }
    // Cheers heard so far: one at each landing of a wanted fish.
    int cheers() { return played(number::fish::ZuzuArmature::kHappyASound) + played(number::fish::ZuzuArmature::kHappyBSound); }
    // Taps a wanted fish and waits for its landing; the seconds from the tap to the bite (the count
    // grown) and to the landing.
    struct Catch {
        double bite = -1, landing = -1;
        bool refused = false;  // thrown back (another kind)
    };
    Catch catchOne(const std::string& type = "obj") {
        Catch c;
        int before = layer()->number(), heard = cheers(), refused = played("008028");
        if (!tapFish(type)) return c;
        double tapped = now();
        bool bit = false;
        double landed = waitFor([&] {
            if (!bit && layer()->number() > before) {
                bit = true;
                c.bite = now() - tapped;
            }
            return cheers() > heard || played("008028") > refused;
        }, 5);
        if (landed >= 0) c.landing = now() - tapped;
        c.refused = played("008028") > refused;
        return c;
    }
    // The number image a number sprite shows.
    static int shows(const engine::Sprite& s) {
        if (!s.texture()) return 0;
        const auto& key = s.texture()->key();
        return std::stoi(key.substr(key.rfind('/') + 1));
    }

    testing_support::Harness h;

private:
    number_test::AssetTree tree_;
};

using number_test::screenshotPath;

}  // namespace fish_test
