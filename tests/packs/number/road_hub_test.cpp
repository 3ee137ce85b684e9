// The hub as a child meets it: the yard built, its first second without touch, a flash, a press on
// a signboard and a building that opens its game, and the way back.
#include <gtest/gtest.h>

#include "packs/number/app/select/layer/MainLayer.h"
#include "support/road.h"

namespace {

using testing_support::Road;

engine::Vec2 centre(const engine::Node& n) {
    auto b = n.worldBoundingBox();
    return {b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};
}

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
    road.tap(centre(*hub->buildings().at("chicken")));
    road.moment("chicken pressed");
    road.advance(0.5);
    road.moment("chicken game");
    auto back = h->find("backButton");
    ASSERT_TRUE(back);
    road.tap(centre(*back));
    road.advance(0.5);
    road.moment("hub again");
    testing_support::expectGolden("number/hub", road.text());
}

}  // namespace
