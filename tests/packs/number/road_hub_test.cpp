// The hub as a child meets it: the yard built, its first second without touch, a flash, a press on
// a signboard and a building that opens its game, and the way back.
#include <gtest/gtest.h>

#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "road_steps.h"
#include "support/road.h"
#include "game_support.h"

namespace {

using testing_support::Road;

TEST(HubRoad, YardFlashBuildingAndBack) {
    auto h = testing_support::packHarness("number");
    Road road(*h);
    road.start();
    road.moment("built");
    road.advance(1.1);
    road.moment("touch open");
    road.advance(4.5);
    road.moment("first flash");
    road.advance(1.0);
    road.moment("flash over");
    auto hub = h->findType<number::select::Main>();
    ASSERT_TRUE(hub);
    road.tap(number_test::centreOf(*hub->buildings().at("chicken")));
    road.moment("chicken pressed");
    road.advance(0.5);
    road.moment("chicken game");
    auto back = h->find("backButton");
    ASSERT_TRUE(back);
    road.tap(number_test::centreOf(*back));
    road.advance(0.5);
    road.moment("hub again");
    testing_support::expectGolden("number/hub", road.text());
}

// The first flash at each step of its blinks and of its signboard's squash, then a press and a
// release on the cow's signboard, which opens the cow game.
TEST(HubRoad, FlashStepsAndASignboard) {
    auto h = testing_support::packHarness("number");
    Road road(*h);
    road.start();
    auto hub = h->findType<number::select::Main>();
    ASSERT_TRUE(hub);
    number_test::roadUntilPlayed(road, *h, "00805002");
    ASSERT_TRUE(hub->lastBuild());
    auto building = hub->buildings().at(*hub->lastBuild());
    auto sign = hub->uis().at(*hub->lastBuild());
    double elapsed = 0;
    for (double t : {0.1, 0.15, 0.3, 0.4, 0.5, 0.7, 0.9, 1.1, 1.3}) {
        road.advance(t - elapsed);
        elapsed = t;
        road.moment("flash building", *building);
        road.moment("flash signboard", *sign);
    }
    auto cowSign = hub->uis().at("cow");
    auto c = number_test::centreOf(*cowSign);
    road.note("press the cow's signboard");
    h->down(c.x, c.y);
    road.frames(1);
    road.moment("signboard pressed", *cowSign);
    road.note("release");
    h->up(c.x, c.y);
    road.frames(1);
    road.moment("released", *hub);
    road.advance(0.1);
    road.moment("signboard easing back", *cowSign);
    number_test::roadUntil(road, [&] { return h->scene() && h->scene()->sceneName == "cow"; });
    testing_support::expectGolden("number/hub_flash_and_signboard", road.text());
}

// The yard on a wide screen (the design area moved right, the fish pond kept at the left edge)
// and on a tall one (everything raised by the lift).
TEST(HubRoad, WideAndTallScreens) {
    std::string text;
    for (auto [w, hgt] : {std::pair{1200, 540}, std::pair{960, 720}}) {
        auto h = testing_support::packHarness("number", w, hgt);
        Road road(*h);
        road.start();
        auto hub = h->findType<number::select::Main>();
        ASSERT_TRUE(hub);
        road.moment("built on " + std::to_string(w) + "x" + std::to_string(hgt), *hub);
        text += road.text();
    }
    testing_support::expectGolden("number/hub_screens", text);
}

}  // namespace
