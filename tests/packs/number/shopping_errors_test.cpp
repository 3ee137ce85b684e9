// The shopping game when things go wrong: a refusal just before a round's end, scene arguments,
// missing files, leaving by the back button in the middle of things, and the headless command.
#include <gtest/gtest.h>

#include "engine/armature.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/common/scene/NumberScene.h"
#include "shopping_fixture.h"
#include "support/program.h"

namespace shopping_test {
namespace {

using number::shopping::AnimalArmature;

bool waitRound(Shop& s, int round) {
    for (int i = 0; i < 60 * 8 && s.game->round() != round; ++i) s.h->frames(1);
    return s.game->round() == round;
}

void pressBack(Shop& s) {
    auto& buttons = static_cast<number::NumberScene&>(*s.h->scene()).getButtonLayer();
    s.tapNode(*buttons.backButton());
}

// A refusal less than a second before the round's last good, whose end stops the shopper's
// actions, does not silence the refusals of the next round.
TEST(ShoppingRefusal, ARefusalJustBeforeARoundsEndLeavesTheNextRoundsRefusalsAloud) {
    auto shop = shopWith(mixedRounds);
    ASSERT_TRUE(shop);
    auto& s = *shop;
    const auto& sounds = AnimalArmature::soundsOf(s.game->animalKey());
    s.until(2.6);
    auto goods = s.shelfGoods();
    for (size_t i = 0; i + 1 < goods.size(); ++i) s.tapNode(*goods[i]);
    s.tapNode(*s.decoys()[0]);
    EXPECT_EQ(s.played(sounds.notWantThis), 1);
    s.h->advance(0.3);
    s.tapNode(*goods.back());
    ASSERT_TRUE(waitRound(s, 2));
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 * 5 && !s.gateOpen(); ++i) s.h->frames(1);
        return s.gateOpen();
    }());
    ASSERT_FALSE(s.decoys().empty());
    s.tapNode(*s.decoys()[0]);
    EXPECT_EQ(s.played(sounds.notWantThis), 2);
    EXPECT_EQ(s.played(sounds.nod), 2);
    EXPECT_TRUE(s.h->errors().empty()) << s.h->errors().front();
}

// Started straight on the scene: arguments change nothing.
TEST(ShoppingScene, ArgumentsAreIgnored) {
    auto rounds = [](const engine::Value& args) {
        Shop s(shopSettings(5));
        s.h->app().game.startScene = "shopping";
        s.h->app().game.startSceneArgs = args;
        s.h->start();
        s.h->frames(1);
        auto game = s.h->findType<Shopping>();
        EXPECT_TRUE(game);
        EXPECT_TRUE(s.h->errors().empty()) << s.h->errors().front();
        std::vector<std::string> out;
        if (game)
            for (auto& r : game->rounds()) out.push_back(r.name + r.kind + std::to_string(r.number));
        return out;
    };
    engine::ValueMap args{{"goodsData", engine::Value(engine::ValueMap{{"kind", engine::Value("egg")}})},
                          {"number", engine::Value(3)}};
    EXPECT_EQ(rounds(engine::Value(args)), rounds(engine::Value{}));
}

// The shopper's skeletons missing: the game checks for them itself and stops building. Every error
// names the missing files, no crash, nothing of the half-built game answers a touch, and the back
// button leads home.
struct MissingCase {
    const char* leaveOut;
    const char* named;
};
void PrintTo(const MissingCase& c, std::ostream* os) { *os << c.leaveOut; }
class ShoppingMissing : public ::testing::TestWithParam<MissingCase> {};

TEST_P(ShoppingMissing, TheShopperStandsInAndTheGameIsPlayed) {
    auto c = GetParam();
    Shop s(shopSettings(3), {c.leaveOut});
    s.h->app().game.startScene = "shopping";
    s.h->start();
    s.h->frames(1);
    const auto reported = s.h->errors().size();
    ASSERT_GE(reported, 1u);
    // The file's own error, then the armature made from it as a stand-in.
    EXPECT_NE(s.h->errors().front().find(c.named), std::string::npos) << s.h->errors().front();
    s.game = s.h->findType<Shopping>();
    ASSERT_TRUE(s.game);
    auto shopper = s.h->findType<engine::Armature>();
    ASSERT_TRUE(shopper);
    EXPECT_TRUE(shopper->isStandIn());
    s.t0 = s.h->engine().time();
    for (int i = 0; i < 60 * 8 && !s.gateOpen(); ++i) s.h->frames(1);
    ASSERT_TRUE(s.gateOpen()) << "the shopper's walk in never ended";
    auto goods = s.shelfGoods();
    ASSERT_FALSE(goods.empty());
    s.tapNode(*goods[0]);
    s.h->advance(1);
    EXPECT_EQ(s.inCart(), 1);
    EXPECT_EQ(s.h->errors().size(), reported) << s.h->errors().back();
    pressBack(s);
    s.h->advance(0.5);
    EXPECT_EQ(s.sceneName(), "select");
    EXPECT_EQ(s.h->errors().size(), reported) << s.h->errors().back();
}

INSTANTIATE_TEST_SUITE_P(Files, ShoppingMissing,
                         ::testing::Values(MissingCase{"armature/shopping", "armature/shopping/"}),
                         [](const auto&) { return std::string("ShopperSkeleton"); });

// The background missing: it stands in as a labelled box, reported once although every shelf
// shows it, and the game is played as usual.
TEST(ShoppingMissingBackground, OneErrorAndTheGameIsPlayed) {
    Shop s(shopSettings(3), {"shopping/bg.png"});
    s.h->app().game.startScene = "shopping";
    s.h->start();
    s.h->frames(1);
    ASSERT_EQ(s.h->errors().size(), 1u) << s.h->errors().back();
    EXPECT_NE(s.h->errors().front().find("shopping/bg.png"), std::string::npos) << s.h->errors().front();
    s.game = s.h->findType<Shopping>();
    ASSERT_TRUE(s.game);
    s.t0 = s.h->engine().time();
    for (int i = 0; i < 60 * 8 && !s.gateOpen(); ++i) s.h->frames(1);
    ASSERT_TRUE(s.gateOpen());
    auto goods = s.shelfGoods();
    ASSERT_FALSE(goods.empty());
    s.tapNode(*goods[0]);
    s.h->advance(1);
    EXPECT_EQ(s.inCart(), 1);
    pressBack(s);
    s.h->advance(0.5);
    EXPECT_EQ(s.sceneName(), "select");
    EXPECT_EQ(s.h->errors().size(), 1u) << s.h->errors().back();
}

// Leaving by the back button mid-entry, mid-jump and mid-way through a won round: the game goes
// with its scene and nothing of it runs on.
struct LeaveCase {
    const char* name;
    int tappedBefore;  // -1: during the entry; n: after tapping n goods
};
void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
class ShoppingLeave : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(ShoppingLeave, NothingRunsOnAfterTheBackButton) {
    auto c = GetParam();
    auto shop = shopWith(mixedRounds);
    ASSERT_TRUE(shop);
    auto& s = *shop;
    int wanted = s.game->rounds()[0].number;
    if (c.tappedBefore < 0) {
        s.until(1.0);
    } else {
        s.until(2.6);
        auto goods = s.shelfGoods();
        int n = std::min<int>(c.tappedBefore, wanted);
        for (int i = 0; i < n; ++i) s.tapNode(*goods[size_t(i)]);
        s.h->frames(3);
    }
    std::weak_ptr<Shopping> gone = s.game;
    std::weak_ptr<engine::Node> shopper = s.game->animal();
    s.game.reset();
    pressBack(s);
    s.h->advance(1);
    EXPECT_EQ(s.sceneName(), "select");
    s.h->advance(5);
    EXPECT_TRUE(gone.expired()) << "the game is released with its scene";
    EXPECT_TRUE(shopper.expired());
    EXPECT_TRUE(s.h->errors().empty()) << s.h->errors().front();
}

INSTANTIATE_TEST_SUITE_P(Moments, ShoppingLeave,
                         ::testing::Values(LeaveCase{"Entry", -1}, LeaveCase{"Jump", 1}, LeaveCase{"WonRound", 99}),
                         [](const auto& info) { return std::string(info.param.name); });

// The headless command shows the shopper with its cart, the bubble and the shelf.
TEST(ShoppingProgram, HeadlessScreenshotShowsShopperBubbleAndShelf) {
    auto r = testing_support::runHeadlessShot({"--pack", "number", "--headless", "--seconds", "4", "--scene", "shopping"});
    EXPECT_EQ(r.run.status, 0) << r.run.output;
    ASSERT_TRUE(r.image) << "no screenshot written";
    const auto& image = r.image;
    auto at = [&](int x, int y) { return image->at(x, image->height - 1 - y); };
    auto bubble = at(60, 344);  // the bubble's white, left of its good
    EXPECT_GT(bubble.r, 225);
    EXPECT_GT(bubble.b, 225);
    auto cart = at(470, 58);  // the grey cart the shopper pushes
    EXPECT_GT(cart.b, cart.r);
    auto shelf = at(480, 320);  // a shelf (wood or blue) between the goods, not the pale wall
    EXPECT_LT(shelf.r, 215);
}

}  // namespace
}  // namespace shopping_test
