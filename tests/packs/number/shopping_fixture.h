// The shopping game on the harness: the whole counting pack over the build's placeholder tree
// (or a linked copy of it with some files left out), entered from the hub by a tap on its
// building, with helpers to read the clock, the sounds, the events and the shelves.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/files.h"
#include "engine/scene.h"
#include "framework/framework.h"
#include "host/pack.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "packs/number/app/select/node/BuildingNode.h"
#include "packs/number/app/shopping/layer/MainNode.h"
#include "packs/number/app/shopping/node/AnimalArmature.h"
#include "packs/number/app/shopping/node/ShelvesNode.h"
#include "packs/number/app/shopping/node/ShoppingGoodBase.h"
#include "packs/number/app/shopping/node/ShoppingOtherGood.h"
#include "packs/number/com/LStatix.h"
#include "support/harness.h"
#include "asset_tree.h"
#include "game_support.h"

namespace shopping_test {

namespace stdfs = std::filesystem;
using number::shopping::Shopping;
using number::shopping::ShoppingGoodBase;
using number::shopping::ShoppingOtherGood;

inline host::Settings shopSettings(uint32_t seed, int width = 960, int height = 540, const std::string& lang = "en") {
    auto s = testing_support::Harness::testSettings();
    s.pack = "number";
    s.width = width;
    s.height = height;
    s.seed = seed;
    s.lang = lang;
    return s;
}

using number_test::screenshotPath;

// What a game must offer for a test: a predicate over its three rounds.
using RoundsWanted = std::function<bool(const std::vector<number::shopping::ShoppingRound>&)>;

class Shop {
public:
    // Files: the build's tree; with leaveOut, a linked copy of it without those paths.
    explicit Shop(host::Settings settings, const std::vector<std::string>& leaveOut = {})
        : h(std::make_unique<testing_support::Harness>(number_test::wholePack(), settings)),
          tree_(*h, "shop", leaveOut) {}
    ~Shop() { h.reset(); }  // the game goes before its files

    std::string sceneName() const { return h->scene() ? h->scene()->sceneName : ""; }
    // Starts on the hub, taps the shopping building and steps until the game has rendered.
    bool openFromHub() {
        h->start();
        h->advance(1.05);
        auto hub = h->findType<number::select::Main>();
        if (!hub) return false;
        tapNode(*hub->buildings().at("shopping"));
        for (int i = 0; i < 120 && sceneName() != "shopping"; ++i) h->frames(1);
        t0 = h->engine().time();
        game = h->findType<Shopping>();
        return game != nullptr;
    }
    // Seconds since the game rendered.
    double t() const { return h->engine().time() - t0; }
    void until(double seconds) {
        while (t() < seconds - 1e-9) h->frames(1);
    }

    engine::Vec2 centreOf(const engine::Node& n) const { return number_test::centreOf(n); }
    void tapNode(const engine::Node& n) {
        auto c = centreOf(n);
        h->tap(c.x, c.y);
    }
    // The wanted goods still on the current shelf, and its decoys.
    std::vector<std::shared_ptr<ShoppingGoodBase>> shelfGoods() const {
        std::vector<std::shared_ptr<ShoppingGoodBase>> out;
        for (auto& g : game->shelf()->goods())
            if (g->parent() == game->shelf().get()) out.push_back(g);
        return out;
    }
    const std::vector<std::shared_ptr<ShoppingOtherGood>>& decoys() const { return game->shelf()->others(); }
    // Goods that have entered the cart (the main node's own ShoppingGoodBase children).
    int inCart() const {
        int n = 0;
        for (auto& c : game->children()) n += dynamic_cast<ShoppingGoodBase*>(c.get()) != nullptr;
        return n;
    }

    int played(const std::string& id) const { return number_test::timesPlayed(*h, id); }
    // The shopping round events sent, in order, as 1, 2, 3.
    std::vector<int> roundEvents() const {
        std::vector<int> out;
        const char* names[] = {"ShoppingOne", "ShoppingTwo", "ShoppingThree"};
        for (auto& c : qx::fw().analytics.calls())
            for (int i = 0; i < 3; ++i)
                for (auto& e : number::statixEvents())
                    if (e.name == std::string(names[i]) && c.name == e.id) out.push_back(i + 1);
        return out;
    }
    std::string movement() const { return game->animal()->_armature->getAnimation().getCurrentMovementID(); }
    bool gateOpen() const { return game->touchState() == engine::TouchState::On; }

    std::unique_ptr<testing_support::Harness> h;
    std::shared_ptr<Shopping> game;
    double t0 = 0;

private:
    number_test::AssetTree tree_;
};

// The first seed from `from` whose game, entered from the hub, has the rounds wanted.
inline std::unique_ptr<Shop> shopWith(const RoundsWanted& wanted, int width = 960, int height = 540,
                                      const std::string& lang = "en", uint32_t from = 7) {
    for (uint32_t seed = from; seed < from + 60; ++seed) {
        auto shop = std::make_unique<Shop>(shopSettings(seed, width, height, lang));
        if (shop->openFromHub() && wanted(shop->game->rounds())) return shop;
    }
    return nullptr;
}

// Round 1 other goods with 2 to 4 wanted (so decoys), round 2 fish with decoys.
inline bool mixedRounds(const std::vector<number::shopping::ShoppingRound>& r) {
    return r[0].name == "other" && r[0].number >= 2 && r[0].number <= 4 && r[1].name == "fish" && r[1].number < 10;
}

}  // namespace shopping_test
