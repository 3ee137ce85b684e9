// The chicken game played from the hub through its touch surface: the pop-ins and the intro, taps,
// drops and a missed drop, the growth into the hen, the eggs, and the hand-over to the goods game.
#include <gtest/gtest.h>

#include "packs/number/app/chicken/const/ChickenDataMange.h"
#include "packs/number/app/chicken/layer/MainLayer.h"
#include "packs/number/app/chicken/node/BigChickenArmature.h"
#include "packs/number/app/chicken/node/SmallChickenArmature.h"
#include "packs/number/app/common/node/FeedYoungBase.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "feeding_fixture.h"

namespace feeding_test {
namespace {

class ChickenRoad : public ChickenGame, public ::testing::WithParamInterface<int> {};

TEST_P(ChickenRoad, FromTheHubThroughFeedingAndEggsToTheGoods) {
    const int n = GetParam();
    enter(n);
    EXPECT_EQ(int(layer->foods().size()), n);
    EXPECT_FALSE(layer->numberSprite()->isVisible());

    // Pop-ins every 0.7 s, each number spoken as its worm comes up.
    h.frames(2);
    for (int k = 1; k <= n; ++k) {
        EXPECT_EQ(int(spoken().size()), k) << "at pop-in " << k;
        if (k < n) h.advance(0.7);
    }
    std::vector<int> want;
    for (int k = 1; k <= n; ++k) want.push_back(k);
    EXPECT_EQ(spoken(), want);

    // A tap before the intro's end (n x 0.7 s) does nothing.
    h.advance(0.4);
    auto first = layer->foods().front();
    engine::Vec2 home = first->pointStart();
    h.tap(home.x, home.y);
    h.advance(0.1);
    EXPECT_TRUE(near(first->position(), home));
    EXPECT_EQ(played("00805007"), 0) << "the chick did not open its mouth";
    EXPECT_EQ(played("008022"), 0);
    h.advance(0.3);
    ASSERT_EQ(played("008022"), 1) << "the hungry voice ends the intro";


    // A drag that misses the chick slides back and counts nothing.
    h.drag(home, {900, 30});
    EXPECT_EQ(eaten(), 0);
    EXPECT_FALSE(near(first->position(), home));
    h.advance(0.25);
    EXPECT_TRUE(near(first->position(), home));
    EXPECT_EQ(int(layer->foods().size()), n);

    // 1: a tap jumps it into the chick; counted when it lands.
    h.tap(home.x, home.y);
    EXPECT_EQ(eaten(), 0);
    h.advance(0.5);
    EXPECT_EQ(eaten(), 1);
    h.advance(0.3);
    EXPECT_TRUE(shows(*layer->numberSprite(), 1));

    // 2: dropped onto the chick: eaten where it lies, at the release.
    if (n >= 2) {
        auto second = layer->foods().front();
        auto chick = layer->youngAnimal();
        h.drag(second->position(), chick->position() + engine::Vec2{0, 60});
        EXPECT_EQ(eaten(), 2);
        EXPECT_EQ(second->parent(), nullptr);
        h.advance(0.3);
        EXPECT_TRUE(shows(*layer->numberSprite(), 2));
        if (n == 5) screenshot("chicken_feeding.png");
    }
    feedTheRest();
    EXPECT_EQ(eaten(), n);
    EXPECT_EQ(statix("ChickenGrowup"), 1);

    // The growth: the smoke at 6 s, the hen 6.8 s after the last worm (eaten 0.3 s ago when n is 1).
    h.advance(n == 1 ? 5.8 : 6.1);
    if (n == 5) screenshot("chicken_smoke.png");
    EXPECT_FALSE(layer->hen());
    h.advance(0.6);
    EXPECT_FALSE(layer->hen());
    h.advance(0.15);
    ASSERT_TRUE(layer->hen());
    EXPECT_FALSE(layer->youngAnimal());
    EXPECT_EQ(played("008024"), 1);
    EXPECT_TRUE(shows(*layer->numberSprite(), n)) << "the board still shows n";

    // The finger hint 5 s after the hen came in, at its breast; a touch on the hen removes it.
    EXPECT_FALSE(layer->finger());
    h.advance(5.05);
    ASSERT_TRUE(layer->finger());
    EXPECT_TRUE(near(layer->finger()->position(), layer->hen()->position() + engine::Vec2{30, 150}));
    if (n == 5) screenshot("chicken_finger.png");

    // The eggs: each tap counted 1 s after its release; a tap while laying is not taken.
    for (int k = 1; k <= n; ++k) {
        h.tap(henPoint().x, henPoint().y);
        EXPECT_EQ(layer->eggTaps(), k);
        EXPECT_FALSE(layer->finger());
        h.advance(0.5);
        h.tap(henPoint().x, henPoint().y);
        EXPECT_EQ(layer->eggTaps(), k) << "taken while laying";
        EXPECT_EQ(layer->number(), k - 1);
        h.advance(0.5);
        EXPECT_EQ(layer->number(), k);
        double laid = until([&] { return int(eggs().size()) == k; }, 1);
        EXPECT_LT(laid, 0.5);
        h.advance(0.6);
        auto egg = eggs().back();
        EXPECT_TRUE(near(egg->position(), layer->slotPoint(k) + engine::Vec2{0, 30})) << "egg " << k;
    }
    // The ending: the goods 6 s after the last egg left the hen.
    h.advance(5.3);
    EXPECT_EQ(sceneName(), "chicken");
    EXPECT_TRUE(layer->isEnded());
    h.tap(henPoint().x, henPoint().y);
    EXPECT_EQ(layer->eggTaps(), n) << "no tap after the n-th";
    screenshot(n == 5 ? "chicken_eggs.png" : "chicken_eggs_1.png");
    h.advance(0.2);
    ASSERT_EQ(sceneName(), "goods");
    auto record = number::goods::GoodsDataMange::getGoodsData();
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, number::goodsData("chicken", "egg", n));
    EXPECT_EQ(statix("ChickenGrowup"), 1);
    EXPECT_EQ(statix("ChickenEgg"), 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

INSTANTIATE_TEST_SUITE_P(N, ChickenRoad, ::testing::Values(1, 5),
                         [](const auto& info) { return "Worms" + std::to_string(info.param); });

}  // namespace
}  // namespace feeding_test
