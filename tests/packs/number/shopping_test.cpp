// The shopping game played from the hub through its touch surface: the entry gate, a drag into
// the cart, a far drop, refused decoys, taps, the round's end, the scroll, three rounds and the
// encouragement; on the 16:9 design screen, on a 4:3 one and on a wide 2.17:1 one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/armature.h"
#include "framework/points.h"
#include "packs/number/app/common/const/LInit.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/shopping/node/AssociationNode.h"
#include "shopping_fixture.h"

namespace shopping_test {
namespace {

using number::shopping::AnimalArmature;

bool near(engine::Vec2 a, engine::Vec2 b, double eps = 1e-6) {
    return std::abs(a.x - b.x) < eps && std::abs(a.y - b.y) < eps;
}

double cartDistance(engine::Vec2 p) {
    double best = 1e9;
    for (auto q : Shopping::cartTestPoints()) best = std::min(best, qx::PT::distance(p, q));
    return best;
}

bool onACartSlot(engine::Vec2 p, const std::string& kind) {
    for (int k = 1; k <= 7; ++k)
        if (near(p, Shopping::cartSlot(k, kind))) return true;
    return false;
}

const std::map<std::string, engine::Vec2> kShopperOffset = {
    {"nuvanuva", {-10, 13}}, {"dobo", {-36, 37}}, {"walima", {-47, 41}}, {"monkey", {21, -6}}};

// Waits (up to a limit) until the condition holds; false when it never did.
bool waitFor(Shop& s, const std::function<bool()>& cond, double limit) {
    for (double waited = 0; waited < limit; waited += 1.0 / 60) {
        if (cond()) return true;
        s.h->frames(1);
    }
    return cond();
}

// Taps every wanted good of the current round, once the gate is open.
void tapRound(Shop& s) {
    ASSERT_TRUE(waitFor(s, [&] { return s.gateOpen(); }, 6));
    for (auto& g : s.shelfGoods()) s.tapNode(*g);
}

struct Screen {
    int width, height;
    const char* name;
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }
const Screen kScreens[] = {{960, 540, "Design"}, {960, 720, "FourThree"}, {1172, 540, "Wide"}};  // 16:9, 4:3, 2.17:1
class ShoppingRoad : public ::testing::TestWithParam<Screen> {};

TEST_P(ShoppingRoad, ThreeRoundsFromTheHubToTheEncouragement) {
    auto sc = GetParam();
    auto shop = shopWith(mixedRounds, sc.width, sc.height);
    ASSERT_TRUE(shop) << "no seed gave an other round with decoys and a fish round";
    Shop& s = *shop;
    auto& h = *s.h;
    auto game = s.game;
    ASSERT_TRUE(h.errors().empty()) << h.errors().front();
    const double X = h.app().globals.X_OFFSET, L = number::globals().consts.L_Y_FACTOR_CORE, W = h.app().globals.V_w;
    const auto key = game->animalKey();
    const auto& sounds = AnimalArmature::soundsOf(key);
    const auto& moves = game->animal()->moveKeys();
    const auto r1 = game->rounds()[0];

    // Where things stand: shopper and bubble raised by L/2, the shelf by L; the shopper, its cart
    // and the bubble over it stand as on the design screen, the shelf is centred (X).
    auto off = kShopperOffset.at(key);
    EXPECT_TRUE(near(game->animal()->position(), {-250 + off.x, 130 + off.y + L / 2}));
    ASSERT_TRUE(game->associationNode());
    EXPECT_TRUE(near(game->associationNode()->position(), {148, (key == "monkey" ? 324 : 344) + L / 2}));
    EXPECT_FALSE(game->associationNode()->isVisible());
    auto shelfPicture = game->shelf()->childByName("shoppingShelf");
    ASSERT_TRUE(shelfPicture);
    EXPECT_TRUE(near(shelfPicture->position(), {551 + X, 286 + L}));
    EXPECT_EQ(s.played(sounds.enter), 1);

    // Nothing moves before 2.5 s.
    EXPECT_FALSE(s.gateOpen());
    auto goods = s.shelfGoods();
    ASSERT_EQ(int(goods.size()), r1.number);
    ASSERT_EQ(int(s.decoys().size()), 5 - r1.number);
    s.until(1.0);
    s.tapNode(*goods[0]);
    s.until(1.6);
    EXPECT_EQ(s.movement(), moves.stop.name);
    EXPECT_TRUE(near(game->animal()->position(), {250 + off.x, 130 + off.y + L / 2}));
    EXPECT_FALSE(game->associationNode()->isVisible());
    s.until(2.1);
    EXPECT_TRUE(game->associationNode()->isVisible());
    s.tapNode(*s.decoys()[0]);
    s.h->drag(s.centreOf(*goods[1]), {390, 100 + L / 2});
    s.until(2.45);
    EXPECT_EQ(game->number(), 0);
    EXPECT_EQ(s.played(sounds.nod), 0);
    EXPECT_EQ(goods[0]->parent(), game->shelf().get());
    EXPECT_TRUE(near(goods[1]->position(), goods[1]->pointStart()));
    s.until(2.55);
    ASSERT_TRUE(s.gateOpen());

    // Each cart slot lies in the cart the shopper's skeleton draws.
    const auto& bones = game->animal()->_armature->getBoneDic();
    ASSERT_TRUE(bones.count("cart"));
    auto cartBone = bones.at("cart");
    const auto cartBox = cartBone->displayWorldBox();
    for (int k = 1; k <= 7; ++k) EXPECT_TRUE(cartBox.contains(Shopping::cartSlot(k, r1.kind))) << "slot " << k;
    // The points that take a drop lie over the drawn cart.
    const auto points = Shopping::cartTestPoints();
    for (auto p : points) EXPECT_TRUE(cartBox.contains(p)) << p.x << ", " << p.y;
    ASSERT_TRUE(h.screenshot(screenshotPath(std::string("shopping_entry_") + sc.name + ".png"),
                             sc.width, sc.height));

    // A drag over the left of the drawn cart: taken while moving, as soon as it is within 90 of a
    // test point; it stays put.
    auto g = goods[0];
    engine::Vec2 from = s.centreOf(*g), cart{cartBox.midX(), 100 + L / 2};
    h.down(from.x, from.y);
    h.frames(1);
    engine::Vec2 slot, prev = g->position();
    bool taken = false;
    for (int i = 1; i <= 20; ++i) {
        engine::Vec2 p{from.x + (cart.x - 60 - from.x) * i / 20, from.y + (cart.y - from.y) * i / 20};
        h.move(p.x, p.y);
        h.frames(1);
        if (!taken && game->number() == 1) {
            taken = true;
            EXPECT_LT(i, 20) << "taken before the finger arrives";
            EXPECT_GE(cartDistance(prev), 90);
            EXPECT_LT(cartDistance(p), 90);
            slot = g->position();
            EXPECT_EQ(g->parent(), game.get());
            EXPECT_EQ(g->localZ(), 499);
            EXPECT_TRUE(onACartSlot(slot, r1.kind));
            EXPECT_TRUE(g->isEnd());
        }
        prev = p;
    }
    ASSERT_TRUE(taken);
    EXPECT_TRUE(near(g->position(), slot)) << "a further move leaves it on its slot";
    h.up(cart.x, cart.y);
    h.frames(1);
    EXPECT_EQ(game->number(), 1);

    // A drop far away: back in 0.2 s, not counted, and it can be taken again.
    auto g2 = s.shelfGoods().front();
    h.drag(s.centreOf(*g2), {800 + X, 480 + L});
    EXPECT_FALSE(near(g2->position(), g2->pointStart()));
    h.advance(0.22);
    EXPECT_TRUE(near(g2->position(), g2->pointStart()));
    EXPECT_EQ(g2->touchState(), engine::TouchState::On);
    EXPECT_EQ(game->number(), 1);

    // A decoy: it shakes and the shopper refuses it with both voices; again within 1 s: it shakes,
    // the shopper says nothing.
    auto d = s.decoys()[0];
    s.tapNode(*d);
    h.frames(1);
    EXPECT_NE(d->position().x, d->pointStart().x);
    EXPECT_EQ(s.played(sounds.nod), 1);
    EXPECT_EQ(s.played(sounds.notWantThis), 1);
    EXPECT_EQ(s.movement(), moves.disappointment.name);
    h.advance(0.45);
    EXPECT_TRUE(near(d->position(), d->pointStart()));
    s.tapNode(*d);
    h.frames(1);
    EXPECT_NE(d->position().x, d->pointStart().x);
    EXPECT_EQ(s.played(sounds.nod), 1);
    EXPECT_EQ(s.played(sounds.notWantThis), 1);
    h.advance(0.45);

    // The rest by taps: each counted as its jump starts; the shelf's number then shows the count.
    auto rest = s.shelfGoods();
    ASSERT_EQ(int(rest.size()), r1.number - 1);
    for (size_t i = 0; i < rest.size(); ++i) {
        int before = game->number();
        s.tapNode(*rest[i]);
        EXPECT_EQ(game->number(), before + 1);
        EXPECT_EQ(rest[i]->parent(), game.get());
        if (i + 1 < rest.size()) {
            if (i == 0) {
                h.advance(0.1);
                EXPECT_TRUE(h.find("shoppingFlyingNumber"));
                ASSERT_TRUE(h.screenshot(screenshotPath(std::string("shopping_jump_") + sc.name + ".png"),
                                         sc.width, sc.height));
            }
            h.advance(0.25);
            auto number = game->shelf()->getNumberSprite();
            EXPECT_TRUE(number->isVisible());
            EXPECT_NE(number->texture()->key().find("/" + std::to_string(before + 1) + ".png"), std::string::npos);
        }
    }

    // The target: bubble gone, gate shut, thanks 0.5 s later, happy with flowers and the cheer
    // 1 s after that, the round's event when happy ends, then the scroll.
    EXPECT_FALSE(game->associationNode());
    EXPECT_FALSE(s.gateOpen());
    int cheers = s.played("00801009");
    h.advance(0.45);
    EXPECT_EQ(s.played(sounds.thanks), 0);
    h.advance(0.1);
    EXPECT_EQ(s.played(sounds.thanks), 1);
    h.advance(0.9);
    EXPECT_FALSE(h.find("shoppingFlower1"));
    h.advance(0.1);
    for (int i = 1; i <= 6; ++i) EXPECT_TRUE(h.find("shoppingFlower" + std::to_string(i))) << i;
    EXPECT_EQ(s.played("00801009"), cheers + 1);
    EXPECT_EQ(s.played(sounds.happy), 1);
    EXPECT_EQ(s.movement(), moves.happy.name);
    EXPECT_EQ(game->number(), 0);
    EXPECT_TRUE(s.roundEvents().empty());
    ASSERT_TRUE(waitFor(s, [&] { return !s.roundEvents().empty(); }, 3));
    EXPECT_EQ(game->round(), 2);
    EXPECT_EQ(s.played(sounds.car), 1);
    h.advance(1.5);
    EXPECT_EQ(s.movement(), moves.walk.name);
    EXPECT_NEAR(game->rounds()[0].node->position().x, -W / 2, 10);
    EXPECT_FALSE(s.gateOpen());
    ASSERT_TRUE(h.screenshot(screenshotPath(std::string("shopping_scroll_") + sc.name + ".png"),
                             sc.width, sc.height));
    h.advance(1.55);
    EXPECT_TRUE(near(game->rounds()[1].node->position(), {0, 0}, 1e-6));
    EXPECT_TRUE(s.gateOpen());
    EXPECT_EQ(s.inCart(), r1.number);

    // Rounds 2 and 3 by taps, then the encouragement once and the hub 3 s later.
    tapRound(s);
    ASSERT_TRUE(waitFor(s, [&] { return game->round() == 3; }, 6));
    tapRound(s);
    ASSERT_TRUE(waitFor(s, [&] { return game->round() == 4; }, 6));
    EXPECT_EQ(s.roundEvents(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(h.findAll([](engine::Node& n) { return n.name() == "encourageMask"; }).size(), 1u);
    int total = game->rounds()[0].number + game->rounds()[1].number + game->rounds()[2].number;
    EXPECT_EQ(s.inCart(), total);
    EXPECT_TRUE(game->animal()->isEnd());
    EXPECT_FALSE(s.gateOpen());
    h.advance(2.9);
    EXPECT_EQ(s.sceneName(), "shopping");
    h.advance(0.2);
    EXPECT_EQ(s.sceneName(), "select");
    EXPECT_EQ(s.roundEvents(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Screens, ShoppingRoad, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

class ShoppingCartDrop : public ::testing::TestWithParam<Screen> {};

// A good carried over the left end of the drawn cart and lowered onto it is taken, on every screen
// shape; the shopper pushes the cart where it stands on the design screen.
TEST_P(ShoppingCartDrop, AGoodLoweredOntoTheLeftOfTheDrawnCartIsTaken) {
    auto sc = GetParam();
    auto shop = shopWith([](const auto& r) { return r[0].name == "other"; }, sc.width, sc.height);
    ASSERT_TRUE(shop);
    Shop& s = *shop;
    s.until(2.6);
    ASSERT_TRUE(s.gateOpen());
    const auto& bones = s.game->animal()->_armature->getBoneDic();
    ASSERT_TRUE(bones.count("cart"));
    const auto cartBox = bones.at("cart")->displayWorldBox();
    auto g = s.shelfGoods().front();
    const engine::Vec2 from = s.centreOf(*g), above{cartBox.minX() + 25, cartBox.maxY() + 200},
                       onto{cartBox.minX() + 25, cartBox.midY()};
    s.h->down(from.x, from.y);
    s.h->frames(1);
    for (auto [a, b] : {std::pair{from, above}, std::pair{above, onto}}) {
        for (int i = 1; i <= 10; ++i) {
            s.h->move(a.x + (b.x - a.x) * i / 10, a.y + (b.y - a.y) * i / 10);
            s.h->frames(1);
        }
    }
    s.h->up(onto.x, onto.y);
    s.h->frames(1);
    EXPECT_EQ(s.game->number(), 1) << "slid back from the drawn cart";
    EXPECT_TRUE(onACartSlot(g->position(), s.game->rounds()[0].kind));
}

INSTANTIATE_TEST_SUITE_P(Screens, ShoppingCartDrop, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace shopping_test
