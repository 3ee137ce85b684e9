// The fish game played through its touch surface: from the hub into the sea, a fish of another kind
// thrown back, the wanted fish caught into the frame, the catch tapped into the bucket, the goods
// game and back to the hub; a second visit.
#include <gtest/gtest.h>

#include <set>

#include "engine/armature_data.h"

#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/fish/config/ZuzuMovekeys.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "packs/number/app/goods/layer/MainLayer.h"
#include "packs/number/app/goods/node/GoodState.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "fish_fixture.h"

namespace fish_test {
namespace {

constexpr double kTol = 1.5 / 60;
namespace keys = number::fish::ZuzuMovekeys;

class FishPlay : public FishGame {
protected:
    using FishGame::FishGame;
    void tapBuilding() {
        h.advance(1.05);
        auto hub = h.findType<number::select::Main>();
        ASSERT_TRUE(hub);
        auto c = centreOf(*hub->buildings().at("fish"));
        h.tap(c.x, c.y);
    }
    // Taps the slots 1..n in order, each after the one before has landed in the bucket.
    void tapSlots(int n) {
        for (int k = 1; k <= n; ++k) {
            auto slot = layer()->clearframeFishs().at(size_t(k - 1));
            auto c = centreOf(*slot);
            std::string voice = "number/" + std::to_string(k);
            int said = played(voice);
            h.tap(c.x, c.y);
            EXPECT_EQ(played(voice), said + 1) << "slot " << k << " says its number";
            EXPECT_EQ(layer()->fishJumpNumber(), k);
            if (k < n) {
                h.advance(0.8);
                EXPECT_EQ(shows(*layer()->bucketNumber()), k) << "the bucket counts";
            }
        }
    }
    void playGoods(int n) {
        h.advance(2.2);
        auto goods = h.findType<number::goods::Main>();
        ASSERT_TRUE(goods);
        for (int i = 0; i < n; ++i) {
            auto pile = goods->goodState()->position();
            h.tap(pile.x, pile.y);
            h.advance(0.9);
        }
        EXPECT_EQ(goods->number(), n);
        EXPECT_GT(waitFor([&] { return sceneName() == "select"; }, 8), 0);
    }
};

TEST_F(FishPlay, FromTheHubThroughTheSeaAndTheBucketToTheGoodsGameAndBack) {
    h.app().globals.CYCLE_SCENE_COUNT = 1;
    h.start();
    ASSERT_EQ(sceneName(), "select");
    tapBuilding();
    double tapped = now();
    ASSERT_GT(waitFor([&] { return sceneName() == "fish"; }, 1), 0);
    EXPECT_NEAR(now() - tapped, 0.2, kTol);
    ASSERT_TRUE(layer());
    double entered = now();
    std::string kind = layer()->kind();
    EXPECT_EQ(layer()->count(), 6);
    EXPECT_EQ(count("obj"), 4);
    EXPECT_EQ(count("other"), 2);
    for (auto& f : fishes()) EXPECT_EQ(f->_type == "obj", f->_id == kind) << f->name();
    ASSERT_TRUE(layer()->numberSprite());
    EXPECT_EQ(shows(*layer()->numberSprite()), 6) << "the small frame shows the wanted count";
    EXPECT_EQ(sentEvent("wdy034"), 1);
    EXPECT_GT(waitFor([&] { return count("obj") == 5; }, 1.2), 0);
    EXPECT_NEAR(now() - entered, 1.0, kTol);

    // A fish of another kind: thrown back at its landing, the count unchanged.
    auto other = swimmer("other");
    auto refused = catchOne("other");
    ASSERT_GT(refused.landing, 0);
    EXPECT_LT(refused.bite, 0) << "another kind does not count";
    EXPECT_TRUE(refused.refused);
    EXPECT_EQ(layer()->number(), 0);
    EXPECT_EQ(played("008028"), 1);
    ASSERT_TRUE(layer()->zuzu()->moveId());
    EXPECT_EQ(*layer()->zuzu()->moveId(), keys::disappointment.name);
    EXPECT_TRUE(layer()->isMistake());
    EXPECT_EQ(sentStatix("FishError"), 1);
    std::weak_ptr<FishBase> away = other;
    EXPECT_GT(waitFor([&] { return away.expired() || !away.lock()->parent(); }, 15), 0) << "it swims off";
    EXPECT_EQ(count("other"), 2) << "and is replaced";

    // Six wanted fish: each counts at its bite, before its landing; its slot shows 0.5 s after.
    std::vector<bool> gear;
    double lastLanding = 0;
    for (int k = 1; k <= 6; ++k) {
        auto c = catchOne();
        ASSERT_GT(c.landing, 0) << k;
        ASSERT_GT(c.bite, 0) << k;
        ASSERT_FALSE(c.refused) << k;
        EXPECT_LT(c.bite, c.landing) << k;
        lastLanding = now();
        EXPECT_EQ(layer()->number(), k);
        gear.push_back(layer()->fishingGear().front()->isVisible());
        auto slot = layer()->clearframeFishs().at(size_t(k - 1));
        EXPECT_FALSE(slot->isVisible()) << k;
        if (k < 6) {
            EXPECT_GT(waitFor([&] { return slot->isVisible(); }, 1), 0) << k;
            EXPECT_NEAR(now() - lastLanding, 0.5, kTol) << k;
        }
    }
    EXPECT_EQ(gear, (std::vector<bool>{true, false, true, false, true, false})) << "the second cheer hides the gear";
    EXPECT_EQ(sentStatix("FishRight"), 6);

    // The end of catching: the mask, the voice and the buckets 2 s after the sixth landing.
    EXPECT_GT(waitFor([&] { return layer()->mask() != nullptr; }, 3), 0);
    EXPECT_NEAR(now() - lastLanding, 2.0, kTol);
    EXPECT_EQ(played(kind == "lobster" ? "008051" : "008027"), 1);
    EXPECT_TRUE(h.find("fishBucketFront")) << (h.errors().empty() ? "" : h.errors().front());
    EXPECT_EQ(sentStatix("FishEnd"), 1);
    EXPECT_EQ(sentEvent("wdy035"), 0) << "the first visit had a mistake";
    h.advance(0.6);
    EXPECT_TRUE(h.screenshot(screenshotPath("fish_bucket.png")));

    // The slots take taps from 3.2 s: a tap before changes nothing.
    auto first = centreOf(*layer()->clearframeFishs().front());
    h.tap(first.x, first.y);
    EXPECT_EQ(layer()->fishJumpNumber(), 0);
    EXPECT_GT(waitFor([&] { return layer()->clearframeFishs().front()->touchState() == engine::TouchState::On; }, 1), 0);
    EXPECT_NEAR(now() - lastLanding, 3.2, kTol);
    tapSlots(6);
    EXPECT_EQ(layer()->finger(), nullptr) << "the first slot tap, before 4 s, stops the guide";
    EXPECT_GT(waitFor([&] { return layer()->bucketNumber()->isVisible() && shows(*layer()->bucketNumber()) == 6; }, 1), 0);
    double completed = now();
    EXPECT_EQ(sentStatix("FishBucketEnd"), 1);
    EXPECT_GT(waitFor([&] { return sceneName() == "goods"; }, 6), 0);
    EXPECT_NEAR(now() - completed, 5.0, 2 * kTol);
    EXPECT_EQ(number::goods::GoodsDataMange::requireGoodsData(), number::goodsData("fish", kind, 6));
    auto& skeletons = h.engine().service<engine::ArmatureDataManager>();
    for (const char* xml : {"armature/fish/fishshadow.xml", "armature/fish/lightRAY.xml"})
        EXPECT_FALSE(skeletons.isRegistered(xml)) << xml << " forgotten at the hand-over";

    playGoods(6);
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 2);

    // The second visit, seven fish and no mistake: "wdy035" at its end; "wdy034" was the first's.
    tapBuilding();
    ASSERT_GT(waitFor([&] { return sceneName() == "fish"; }, 1), 0);
    ASSERT_TRUE(layer());
    EXPECT_EQ(layer()->count(), 7);
    EXPECT_NE(layer()->kind(), kind) << "a new kind from the bag";
    for (int k = 1; k <= 7; ++k) {
        auto c = catchOne();
        ASSERT_GT(c.landing, 0) << k;
        ASSERT_FALSE(c.refused) << k;
    }
    EXPECT_GT(waitFor([&] { return sentEvent("wdy035") == 1; }, 2), 0);
    EXPECT_EQ(sentEvent("wdy034"), 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The mascot's skeleton without its movements: the sea is built whole, the mascot keeps its pose
// while each movement it is asked for ends half a second later, and the game is played through the
// catch and the bucket to the goods game; each movement is said once.
class FishWithoutMascotMovements : public FishPlay {
protected:
    static constexpr const char* kMascot = "armature/fish/zuzu/xiongmaodiaoyu.xml";
    FishWithoutMascotMovements() : FishPlay(fishSettings(), {}, {{kMascot, number_test::withoutMovements}}) {}
};

TEST_F(FishWithoutMascotMovements, TheSeaIsBuiltWholeAndPlaysToTheGoodsGame) {
    enterFish(1);
    ASSERT_TRUE(layer()->zuzu());
    EXPECT_EQ(layer()->zuzu()->getAnimation().getMovementCount(), 0) << "the movements are still there";
    const std::string kind = layer()->kind();
    EXPECT_EQ(count("obj"), 4);
    EXPECT_EQ(count("other"), 2);
    ASSERT_TRUE(layer()->numberSprite());
    EXPECT_EQ(shows(*layer()->numberSprite()), 6);
    EXPECT_EQ(layer()->fishingGear().size(), 4u);
    EXPECT_EQ(int(layer()->clearframeFishs().size()), 6);

    for (int k = 1; k <= 6; ++k) {
        auto c = catchOne();
        ASSERT_GT(c.landing, 0) << k;
        ASSERT_FALSE(c.refused) << k;
        EXPECT_EQ(layer()->number(), k);
    }
    EXPECT_GT(waitFor([&] { return layer()->mask() != nullptr; }, 3), 0);
    EXPECT_GT(waitFor([&] { return layer()->clearframeFishs().front()->touchState() == engine::TouchState::On; }, 3), 0);
    tapSlots(6);
    EXPECT_GT(waitFor([&] { return sceneName() == "goods"; }, 8), 0);
    EXPECT_EQ(number::goods::GoodsDataMange::requireGoodsData(), number::goodsData("fish", kind, 6));

    ASSERT_FALSE(h.errors().empty());
    std::set<std::string> said;
    for (auto& e : h.errors()) {
        EXPECT_EQ(e.rfind("armature 'diaoyudiaoyu' has no movement '", 0), 0u) << e;
        EXPECT_TRUE(said.insert(e).second) << "said twice: " << e;
    }
}

}  // namespace
}  // namespace fish_test
