// The chicken game as a child meets it, entered from the hub: three worms pop up while their
// numbers are spoken, the hungry voice opens the layer's touch, the first idle bounce comes 5 s
// later; one worm is tapped into the chick, one dropped away from it and slid home, an idle bounce,
// two dropped onto it; the chick cheers and turns into the hen in a puff of smoke; three taps lay
// three eggs into the front row, the hen dances and the goods game is entered with the eggs. Played
// on a wide screen (the design area moved right) and, with fewer moments, on a tall one (everything
// placed with the lift raised).
#include <gtest/gtest.h>

#include <set>

#include "packs/number/app/chicken/const/ChickenDataMange.h"
#include "packs/number/app/chicken/layer/MainLayer.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "feeding_fixture.h"
#include "road_steps.h"
#include "support/road.h"

namespace {

using testing_support::Road;

// Plays the road; `only` names the moments to take (all when empty).
std::string chickenRoad(int width, int height, const std::set<std::string>& only = {}) {
    auto h = testing_support::packHarness("number", width, height);
    feeding_test::fixNumber(h->app().state<number::chicken::ChickenNumberBag>(), 3);
    Road road(*h);
    auto layer = number_test::roadIntoGame<number::chicken::Main>(road, *h, "chicken");
    if (!layer) return "no chicken game";
    auto at = [&](const std::string& label) {
        if (only.empty() || only.count(label)) road.moment(label, *layer);
    };
    at("built");
    number_test::roadUntilPlayed(road, *h, "00801005");
    at("first worm pops");
    road.advance(0.15);
    at("first worm squashed");
    road.advance(0.15);
    at("first worm back to size");
    road.advance(0.2);
    at("first worm stretched");
    road.advance(0.2);
    at("second worm pops, the first at rest");
    number_test::roadUntilPlayed(road, *h, "008022");
    at("hungry, touch open");
    number_test::roadUntilPlayed(road, *h, "00805002");
    at("first idle bounce, 5 s after the hungry voice");

    auto worm = layer->foods().front();
    road.tap(worm->position());
    at("worm tapped");
    road.advance(0.25);
    at("worm in the air");
    number_test::roadUntilPlayed(road, *h, "00805008");
    at("worm eaten, digit flying");
    road.advance(0.2);
    at("digit landed, board pulsing, star trail");
    road.advance(0.05);
    at("board pressed");
    road.advance(0.05);
    at("board back");

    worm = layer->foods().front();
    road.drag(worm->position(), worm->position() + engine::Vec2{0, 350});
    at("dropped away from the chick");
    road.advance(0.1);
    at("sliding home");
    road.advance(0.1);
    at("slid home");
    number_test::roadUntilPlayed(road, *h, "00805002");
    at("idle bounce");
    road.advance(0.15);
    at("bounce squashed");

    while (!layer->foods().empty()) {
        worm = layer->foods().front();
        road.drag(worm->position(), layer->youngAnimal()->position() + engine::Vec2{0, 60});
        at("dropped on the chick");
    }
    number_test::roadUntilPlayed(road, *h, "00801009");
    at("cheer and flowers");
    number_test::roadUntilPlayed(road, *h, "00805003");
    at("smoke");
    road.advance(0.25);
    at("smoke, second frame");
    number_test::roadUntilPlayed(road, *h, "008024");
    at("hen in");
    road.advance(1.25);
    at("smoke gone");
    road.advance(3.7);
    at("just before the finger hint");
    road.advance(0.1);
    at("finger hint");

    for (int k = 1; k <= 3; ++k) {
        auto hen = layer->hen();
        if (!hen) return road.text() + "no hen\n";
        road.tap(hen->position() + engine::Vec2{0, 100});
        at("hen tapped");
        road.advance(0.95);
        at("just before the count");
        road.advance(0.1);
        at("egg counted");
        number_test::roadUntil(road, [&] { return hen->moveId() != std::optional<std::string>("xiadan"); });
        at("egg leaves");
        road.advance(0.25);
        at("egg half way");
        road.advance(0.25);
        at("egg in its slot");
    }
    number_test::roadUntilPlayed(road, *h, "00801009");
    at("hen dances");
    number_test::roadUntil(road, [&] { return h->scene() && h->scene()->sceneName == "goods"; });
    road.frames(1);
    road.moment("goods");
    return road.text();
}

TEST(ChickenRoad, FromTheHubThroughWormsAndEggsToTheGoods) {
    testing_support::expectGolden("number/chicken", chickenRoad(1200, 540));
}

TEST(ChickenRoad, OnATallScreen) {
    testing_support::expectGolden("number/chicken_tall",
                                  chickenRoad(960, 720,
                                              {"built", "first worm pops", "digit landed, board pulsing, star trail", "cheer and flowers",
                                               "smoke", "hen in", "finger hint", "egg counted", "egg leaves",
                                               "egg in its slot", "hen dances"}));
}

}  // namespace
