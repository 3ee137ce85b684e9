// The shopping game as a child meets it, entered from the hub: the walk-in and the entry gate,
// refused decoys and the refusal lock, a far drop, a drag taken over the cart, taps that jump,
// the won round's thanks, flowers and scroll, a fish round, a round left alone until the shopper
// reminds, and the button layer's star after the third round.
#include <gtest/gtest.h>

#include <functional>

#include "engine/particles.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "packs/number/app/shopping/layer/MainLayer.h"
#include "packs/number/app/shopping/layer/MainNode.h"
#include "packs/number/app/shopping/node/AnimalArmature.h"
#include "packs/number/app/shopping/node/AssociationNode.h"
#include "packs/number/app/shopping/node/ShelvesNode.h"
#include "packs/number/app/shopping/node/ShoppingGoodBase.h"
#include "packs/number/app/shopping/node/ShoppingOtherGood.h"
#include "support/road.h"
#include "game_support.h"

namespace {

using testing_support::Road;

TEST(ShopRoad, ThreeRoundsFromTheHubToTheStar) {
    auto h = testing_support::packHarness("number");
    h->app().settings.lang = "zh";  // the help voices play at the entry and after every scroll
    Road road(*h);
    road.start();
    road.advance(1.1);
    auto hub = h->findType<number::select::Main>();
    ASSERT_TRUE(hub);
    road.tap(number_test::centreOf(*hub->buildings().at("shopping")));
    std::shared_ptr<number::shopping::Main> layer;
    for (int i = 0; i < 120 && !layer; ++i) {
        road.frames(1);
        layer = h->findType<number::shopping::Main>();
    }
    ASSERT_TRUE(layer);
    auto game = layer->mainNode();
    ASSERT_TRUE(game);
    // This seed's game: the monkey; egg 1 with four decoys, puffer 9 with one, milk 5 with none.
    const auto& rounds = game->rounds();
    ASSERT_EQ(game->animalKey(), "monkey");
    ASSERT_EQ(rounds[0].kind, "egg");
    ASSERT_EQ(rounds[0].number, 1);
    ASSERT_EQ(rounds[1].kind, "puffer");
    ASSERT_EQ(rounds[1].number, 9);
    ASSERT_EQ(rounds[2].kind, "milk");
    ASSERT_EQ(rounds[2].number, 5);
    road.watch(layer);

    // Times from the frame the game was built.
    const double t0 = h->engine().time();
    auto at = [&](double t) {
        while (h->engine().time() - t0 < t - 1e-9) road.frames(1);
    };
    auto whole = [&](const std::string& label) { road.moment(label, *layer); };
    auto part = [&](const std::string& label, const std::shared_ptr<engine::Node>& n) {
        ASSERT_TRUE(n) << label;
        road.moment(label, *n);
    };
    auto flying = [&] { return h->find("shoppingFlyingNumber"); };
    auto particle = [&](const std::string& file) -> std::shared_ptr<engine::Node> {
        auto all = h->findAll([&](engine::Node& n) {
            auto* p = dynamic_cast<engine::ParticleSystem*>(&n);
            return p && p->file() == file;
        });
        return all.empty() ? nullptr : all.back();
    };
    auto animal = game->animal();

    // ---- the entry: walk in, stop, bubble, gate ----
    whole("built");
    at(0.75);
    part("walking in", animal);
    auto shelf1 = rounds[0].node;
    auto egg = shelf1->goods().at(0);
    auto decoys = shelf1->others();
    ASSERT_EQ(decoys.size(), 4u);
    at(1.0);
    road.note("the egg before the gate opens");
    road.tap(number_test::centreOf(*egg));
    at(1.55);
    whole("stopped");
    at(1.95);
    part("bubble before 2 s", game->associationNode());
    at(2.05);
    part("bubble shown", game->associationNode());
    at(2.45);
    road.note("a decoy just before the gate opens");
    road.tap(number_test::centreOf(*decoys[0]));
    at(2.55);
    whole("gate open");

    // ---- round 1: decoys, the lock, a far drop, a drag over the cart ----
    road.note("a decoy once the gate is open: refused");
    road.tap(number_test::centreOf(*decoys[0]));
    const double refused = h->engine().time() - t0;
    for (int step = 1; step <= 8; ++step) {
        road.frames(step == 1 ? 2 : 3);  // the ends of the 0.05-s steps
        part("shake " + std::to_string(step), decoys[0]);
    }
    at(refused + 0.95);
    road.note("another decoy within the second: it shakes, nothing is said");
    road.tap(number_test::centreOf(*decoys[1]));
    part("unheard decoy shakes", decoys[1]);
    at(refused + 1.05);
    road.note("a decoy after the second: refused again");
    road.tap(number_test::centreOf(*decoys[2]));
    at(refused + 2.2);
    road.drag(number_test::centreOf(*decoys[3]), {700, 450});
    part("decoy dropped", decoys[3]);
    road.advance(0.1);
    part("decoy sliding home", decoys[3]);
    road.advance(0.12);
    part("decoy home, shaking", decoys[3]);
    at(refused + 4.0);
    whole("refusals over");

    road.drag(number_test::centreOf(*egg), {800, 480});
    part("egg dropped far", egg);
    road.advance(0.1);
    part("egg sliding home", egg);
    road.advance(0.12);
    part("egg home", egg);

    road.note("the egg dragged towards the cart, held");
    double won1 = -1;  // when the drag took it
    {
        engine::Vec2 from = number_test::centreOf(*egg), to{300, 100};
        h->down(from.x, from.y);
        road.frames(1);
        for (int i = 1; i <= 12 && won1 < 0; ++i) {
            h->move(from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12);
            road.frames(1);
            if (game->number() == 1) won1 = h->engine().time() - t0;
        }
        ASSERT_GE(won1, 0) << "taken before the finger stops";
        whole("egg taken while dragging");
        at(won1 + 0.1);
        part("flying number", flying());
        road.note("the finger moves on and lets go");
        h->move(200, 300);
        road.frames(1);
        h->up(200, 300);
        road.frames(1);
        part("egg stays in the cart", egg);
    }
    at(won1 + 0.25);
    part("panel pulse", shelf1->getPanel());
    at(won1 + 0.3);
    part("panel after the pulse", shelf1->getPanel());
    at(won1 + 0.55);
    whole("round 1 target: bursts");
    at(won1 + 1.55);
    whole("round 1 happy");
    // Happy ends: the round's event, the cart's sound and the scroll.
    for (int i = 0; i < 600 && game->round() == 1; ++i) road.frames(1);
    ASSERT_EQ(game->round(), 2);
    const double scroll1 = h->engine().time() - t0;
    whole("scroll begins");
    at(scroll1 + 1.5);
    whole("mid-scroll");
    at(scroll1 + 3.05);
    whole("scroll over");
    at(scroll1 + 3.45);
    part("round 2 bubble before", game->associationNode());
    at(scroll1 + 3.55);
    part("round 2 bubble shown", game->associationNode());

    // ---- round 2: taps, two quick ones, the gate after the target ----
    auto shelf2 = rounds[1].node;
    auto puffers = shelf2->goods();
    ASSERT_EQ(puffers.size(), 9u);
    road.tap(number_test::centreOf(*puffers[0]));
    whole("puffer tapped");
    road.advance(0.22);
    part("puffer mid-jump", puffers[0]);
    part("trail mid-jump", particle("common/particle/itemjump.plist"));
    road.advance(0.3);
    part("puffer landed", puffers[0]);
    road.tap(number_test::centreOf(*puffers[1]));
    road.tap(number_test::centreOf(*puffers[2]));
    road.advance(0.6);
    whole("two quick puffers burst");
    road.note("a puffer carried off and brought back within 15 of the press: a tap");
    {
        auto c = number_test::centreOf(*puffers[3]);
        h->down(c.x, c.y);
        road.frames(1);
        h->move(c.x + 80, c.y - 60);
        road.frames(1);
        h->move(c.x + 10, c.y - 5);
        road.frames(1);
        h->up(c.x + 10, c.y - 5);
        road.frames(1);
        whole("wandering tap: the jump starts from the slot");
    }
    road.advance(0.3);
    for (size_t i = 4; i < puffers.size(); ++i) {
        road.tap(number_test::centreOf(*puffers[i]));
        road.advance(0.3);
    }
    road.note("the decoy after the target");
    road.tap(number_test::centreOf(*shelf2->others().at(0)));
    for (int i = 0; i < 600 && game->round() == 2; ++i) road.frames(1);
    ASSERT_EQ(game->round(), 3);
    const double scroll2 = h->engine().time() - t0;
    at(scroll2 + 3.55);
    whole("round 3");

    // ---- round 3: left alone until the shopper reminds, then a drag and taps ----
    at(scroll2 + 3.55 + 16);
    whole("after the first reminder");
    auto shelf3 = rounds[2].node;
    auto milk = shelf3->goods();
    ASSERT_EQ(milk.size(), 5u);
    road.drag(number_test::centreOf(*milk[0]), {390, 100});
    for (size_t i = 1; i < milk.size(); ++i) {
        road.advance(0.6);
        road.tap(number_test::centreOf(*milk[i]));
    }
    for (int i = 0; i < 600 && game->round() == 3; ++i) road.frames(1);
    ASSERT_EQ(game->round(), 4);
    auto buttons = h->find("buttonLayer");
    ASSERT_TRUE(buttons);
    whole("game over");
    road.advance(0.15);
    part("star growing", buttons);
    road.advance(0.2);
    part("star", buttons);
    for (int i = 0; i < 300 && h->scene() && h->scene()->sceneName != "select"; ++i) road.frames(1);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
    testing_support::expectGolden("number/shopping", road.text());
}

}  // namespace
