// The cow game played from the hub through its touch surface: the hay fed to the calf, the dairy
// cow sitting up and milked, the pails in the front row, and the hand-over to the goods game.
#include <gtest/gtest.h>

#include "packs/number/app/common/node/FeedYoungBase.h"
#include "packs/number/app/cow/const/CowDataMange.h"
#include "packs/number/app/cow/layer/MainLayer.h"
#include "packs/number/app/cow/node/BigCowArmature.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "feeding_fixture.h"

namespace feeding_test {
namespace {

TEST_F(CowGame, FeedTheCalfMilkTheCowAndHandOverThreePails) {
    enter(3);
    h.advance(2.2);
    ASSERT_EQ(played("008023"), 1) << "the calf is hungry at 2.1 s";
    EXPECT_EQ(spoken(), (std::vector<int>{1, 2, 3}));

    // The calf eats all three: a tap (it jumps to 30 left of the calf), a drop on it, a tap.
    auto calf = layer->youngAnimal();
    auto first = layer->foods().front();
    h.tap(first->position().x, first->position().y);
    h.advance(0.4);
    screenshot("cow_feeding.png");
    h.advance(0.1);
    EXPECT_EQ(eaten(), 1);
    auto second = layer->foods().front();
    h.drag(second->position(), calf->position());
    EXPECT_EQ(eaten(), 2);
    auto third = layer->foods().front();
    h.tap(third->position().x, third->position().y);
    until([&] { return eaten() == 3; }, 1);
    ASSERT_EQ(eaten(), 3);
    EXPECT_EQ(statix("CowGrowUp"), 1);

    // The dairy cow 5.4 s after the last bundle, with its first empty pail.
    h.advance(5.3);
    EXPECT_FALSE(layer->dairyCow());
    h.advance(0.15);
    ASSERT_TRUE(layer->dairyCow());
    EXPECT_EQ(played("008025"), 1);
    ASSERT_TRUE(layer->milk());
    h.advance(0.6);
    EXPECT_TRUE(near(layer->milk()->position(), {199, 106.6}));
    screenshot("cow_pail.png");
    // The finger hint 5 s after the cow came in, at its udder; a touch on the cow removes it.
    h.advance(4.45);
    ASSERT_TRUE(layer->finger());
    EXPECT_TRUE(near(layer->finger()->position(), layer->dairyCow()->position() + engine::Vec2{130, -30}));
    screenshot("cow_finger.png");

    engine::Vec2 cowPoint = layer->dairyCow()->position();
    for (int k = 1; k <= 3; ++k) {
        auto waiting = layer->milk();
        ASSERT_TRUE(waiting) << "an empty pail waits before milking " << k;
        h.tap(cowPoint.x, cowPoint.y);
        EXPECT_FALSE(layer->finger());
        if (k == 1) {
            h.frames(2);
            EXPECT_EQ(movement(), "sit") << "the first tap sits the cow up";
            EXPECT_TRUE(layer->dairyCow()->isSet());
        }
        // Counted as the milking starts; the waiting pail hides.
        until([&] { return layer->number() == k; }, 1);
        EXPECT_EQ(layer->number(), k);
        EXPECT_EQ(movement(), "jinai");
        EXPECT_FALSE(waiting->isVisible());
        h.tap(cowPoint.x, cowPoint.y);  // not taken while milking
        // Placed as it ends: the full pail jumps to slot k.
        until([&] { return layer->milk() != waiting; }, 2);
        h.advance(0.55);
        EXPECT_TRUE(waiting->isVisible());
        EXPECT_TRUE(near(waiting->position(), layer->slotPoint(k) + engine::Vec2{0, 20})) << "pail " << k;
        EXPECT_EQ(layer->number(), k);
        EXPECT_EQ(bool(layer->milk()), k < 3) << "a new empty pail after all but the last";
        if (k < 3) {
            EXPECT_EQ(movement(), "jinaihuxi");
        }
    }
    EXPECT_EQ(int(pails().size()), 3);
    screenshot("cow_milked.png");

    // The goods 5.5 s after the last pail left the cow.
    h.advance(5.5 - 0.55 - 0.1);
    EXPECT_EQ(sceneName(), "cow");
    h.advance(0.2);
    ASSERT_EQ(sceneName(), "goods");
    auto record = number::goods::GoodsDataMange::getGoodsData();
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, number::goodsData("cow", "milk", 3));
    EXPECT_EQ(statix("CowGrowUp"), 1);
    EXPECT_EQ(statix("CowMilkEnd"), 1);
    EXPECT_EQ(played("00806010"), 1);
    EXPECT_EQ(played("00806011"), 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
}  // namespace feeding_test
