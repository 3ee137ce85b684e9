// The cow game as a child meets it, entered from the hub: four bundles of hay pop up while their
// numbers are spoken, the idle bounce starts with the scene, the hungry voice opens the layer's
// touch; a bundle tapped into the calf, one dropped on it, one dropped away and slid home, then the
// rest; the calf cheers and turns into the dairy cow in a quicker puff of smoke, an empty pail
// slides in; the first tap sits the cow up and milks it, each tap fills a pail that jumps into the
// front row, the cow lies back down to cheer and the goods game is entered with the milk. Played on
// a wide screen and, with fewer moments, on a tall one.
#include <gtest/gtest.h>

#include <set>

#include "packs/number/app/cow/const/CowDataMange.h"
#include "packs/number/app/cow/layer/MainLayer.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "feeding_fixture.h"
#include "road_steps.h"
#include "support/road.h"

namespace {

using testing_support::Road;

// Plays the road; `only` names the moments to take (all when empty).
std::string cowRoad(int width, int height, const std::set<std::string>& only = {}) {
    auto h = testing_support::packHarness("number", width, height);
    feeding_test::fixNumber(h->app().state<number::cow::CowNumberBag>(), 4);
    Road road(*h);
    auto layer = number_test::roadIntoGame<number::cow::Main>(road, *h, "cow");
    if (!layer) return "no cow game";
    auto at = [&](const std::string& label) {
        if (only.empty() || only.count(label)) road.moment(label, *layer);
    };
    at("built");
    number_test::roadUntilPlayed(road, *h, "00801005");
    at("first bundle pops");
    road.advance(0.15);
    at("first bundle squashed");
    number_test::roadUntilPlayed(road, *h, "008023");
    at("hungry, touch open");
    number_test::roadUntilPlayed(road, *h, "00805002");
    at("first bounce");
    road.advance(0.15);
    at("bounce squashed");
    road.advance(0.15);
    at("bounce back to size");
    road.advance(0.2);
    at("bounce stretched");
    road.advance(0.2);
    at("bounce over");

    auto hay = layer->foods().front();
    road.tap(hay->position());
    at("hay tapped");
    road.advance(0.25);
    at("hay in the air");
    number_test::roadUntilPlayed(road, *h, "00806005");
    at("hay eaten, digit flying");
    road.advance(0.2);
    at("digit landed, board pulsing, star trail");
    road.advance(0.05);
    at("board pressed");
    road.advance(0.05);
    at("board back");

    hay = layer->foods().front();
    road.drag(hay->position(), layer->youngAnimal()->position());
    at("dropped on the calf");
    hay = layer->foods().front();
    road.drag(hay->position(), hay->position() + engine::Vec2{0, 350});
    at("dropped away from the calf");
    road.advance(0.1);
    at("sliding home");
    road.advance(0.1);
    at("slid home");
    hay = layer->foods().front();
    road.drag(hay->position(), layer->youngAnimal()->position());
    at("dropped on the calf");
    hay = layer->foods().front();
    road.tap(hay->position());
    number_test::roadUntilPlayed(road, *h, "00806005");
    at("last bundle eaten");
    number_test::roadUntilPlayed(road, *h, "00801009");
    at("cheer and flowers");
    number_test::roadUntilPlayed(road, *h, "00805003");
    at("smoke");
    road.advance(0.25);
    at("smoke, third frame");
    number_test::roadUntilPlayed(road, *h, "008025");
    at("dairy cow in, pail sliding");
    road.advance(0.25);
    at("pail half way");
    road.advance(0.25);
    at("pail waiting");
    road.advance(0.15);
    at("smoke gone");
    road.advance(4.2);
    at("just before the finger hint");
    road.advance(0.1);
    at("finger hint");

    for (int k = 1; k <= 4; ++k) {
        auto cow = layer->dairyCow();
        if (!cow) return road.text() + "no dairy cow\n";
        road.tap(cow->position());
        at("cow tapped");
        // The first tap sits the cow up before it milks; the count rises as a milking begins.
        number_test::roadUntil(road, [&] { return layer->number() >= k; });
        at("milking begins, counted");
        road.advance(0.2);
        at("digit landed");
        number_test::roadUntil(road, [&] { return cow->moveId() != std::optional<std::string>("jinai"); });
        at("pail leaves");
        road.advance(0.25);
        at("pail half way");
        road.advance(0.25);
        at("pail in its slot");
    }
    number_test::roadUntilPlayed(road, *h, "00806010");
    at("cow lies down, flowers");
    number_test::roadUntilPlayed(road, *h, "00806011");
    at("the cow's cheer");
    number_test::roadUntil(road, [&] { return h->scene() && h->scene()->sceneName == "goods"; });
    road.frames(1);
    road.moment("goods");
    return road.text();
}

TEST(CowRoad, FromTheHubThroughHayAndMilkToTheGoods) {
    testing_support::expectGolden("number/cow", cowRoad(1200, 540));
}

TEST(CowRoad, OnATallScreen) {
    testing_support::expectGolden("number/cow_tall",
                                  cowRoad(960, 720,
                                          {"built", "first bundle pops", "digit landed, board pulsing, star trail", "cheer and flowers",
                                           "smoke", "dairy cow in, pail sliding", "pail waiting", "finger hint",
                                           "milking begins, counted", "pail leaves", "pail in its slot", "cow lies down, flowers"}));
}

}  // namespace
