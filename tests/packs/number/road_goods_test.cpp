// The goods game as a child meets it after the chicken game, in a language that hears both the
// instruction and the reminders: the cart rolls in with the pile of five eggs, a touch before it
// stops takes nothing, the mascot greets and asks; an item held (the free slots glow), then moved
// onto a slot, where it is placed during the move; a tap (the item jumps to the first free slot),
// two quick taps, a drop away from every slot (it slides home), the mascot's puzzled look and its
// reminder cut short by a touch, and the last item placed: the cart leaves and the hub follows.
// Played on a wide screen and, with fewer moments, on a tall one; then the builds after the fish
// game (two rows, the panel hidden) and after the cow game (the milk stands higher).
#include <gtest/gtest.h>

#include <set>

#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/goods/layer/MainLayer.h"
#include "packs/number/app/goods/node/GoodState.h"
#include "packs/number/app/goods/node/GoustBase.h"
#include "packs/number/app/goods/node/ZuzuArmature.h"
#include "road_steps.h"
#include "support/road.h"

namespace {

using testing_support::Road;

struct GoodsRoad {
    std::unique_ptr<testing_support::Harness> h;
    std::unique_ptr<Road> road;
    std::shared_ptr<number::goods::Main> layer;
    std::set<std::string> only;  // the moments to take (all when empty)

    GoodsRoad(int width, int height, const std::string& lang, const std::string& game, const std::string& kind, int n,
              std::set<std::string> moments = {})
        : h(testing_support::packHarness("number", width, height)), only(std::move(moments)) {
        h->app().settings.lang = lang;
        road = std::make_unique<Road>(*h);
        road->start("goods", number::goodsSceneParams(number::goodsData(game, kind, n)));
        layer = h->findType<number::goods::Main>();
    }
    void at(const std::string& label) {
        if (layer && (only.empty() || only.count(label))) road->moment(label, *layer);
    }
    std::string movement() const { return layer->zuzu()->_armature->getAnimation().getCurrentMovementID(); }
    void untilMovement(const std::string& name) {
        number_test::roadUntil(*road, [&] { return movement() == name; });
    }
    engine::Vec2 pile() const { return layer->goodState()->position(); }
    engine::Vec2 slot(size_t i) const { return layer->slots().at(i)->position(); }
    void press(engine::Vec2 p) {
        road->note("press " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        h->down(p.x, p.y);
        road->frames(1);
    }
    void moveTo(engine::Vec2 p) {
        h->move(p.x, p.y);
        road->frames(1);
    }
    void release(engine::Vec2 p) {
        road->note("release");
        h->up(p.x, p.y);
        road->frames(1);
    }
};

std::string goodsRoad(int width, int height, const std::set<std::string>& only = {}) {
    GoodsRoad g(width, height, "zh", "chicken", "egg", 5, only);
    if (!g.layer) return g.road->text() + "no goods game\n";
    auto& road = *g.road;
    g.at("built");
    road.advance(0.95);
    g.at("just before the layer's touch");
    road.advance(0.1);
    g.at("layer's touch on, cart half way");
    road.tap(g.pile());
    g.at("a tap on the riding pile takes nothing");
    g.untilMovement("tingzhi");
    g.at("cart stopped, pile touchable");
    g.untilMovement("hi");
    g.at("greeting");
    g.untilMovement("zhi");
    g.at("instruction");
    g.untilMovement("fang");
    g.at("gesture ends");
    g.untilMovement("huxi");
    g.at("breathing");

    // An item held: the free slots glow, pulsing.
    g.press(g.pile());
    g.at("item held, slots glowing");
    road.advance(0.25);
    g.at("glow rising");
    road.advance(0.25);
    g.at("glow full");
    road.advance(0.5);
    g.at("glow out");
    // Moved onto the third slot: placed during the move.
    g.moveTo(g.slot(2) + engine::Vec2{60, 0});
    g.at("item beside the third slot, not yet near");
    g.moveTo(g.slot(2) + engine::Vec2{30, 0});
    g.at("placed by the move");
    road.advance(0.15);
    g.at("slot filled");
    road.advance(0.05);
    g.at("big number landed, panel pulsing");
    road.advance(0.05);
    g.at("panel pressed");
    road.advance(0.05);
    g.at("panel back");
    g.release(g.slot(2) + engine::Vec2{30, 0});
    g.at("release after the placement");

    // A tap: the item jumps from the pile to the first free slot.
    road.tap(g.pile());
    g.at("tapped item leaves");
    road.advance(0.25);
    g.at("tapped item half way");
    road.advance(0.25);
    g.at("tapped item lands");
    road.advance(0.15);
    g.at("tapped item placed");
    // Two quick taps: the second and the fourth slot, in layout order.
    road.tap(g.pile());
    road.tap(g.pile());
    g.at("two items in the air");
    road.advance(0.8);
    g.at("both placed");

    // The last item dropped away from every slot slides home.
    road.drag(g.pile(), {g.pile().x, 500});
    g.at("dropped away");
    road.advance(0.1);
    g.at("sliding home");
    road.advance(0.1);
    g.at("home again");

    // The idle actions: the puzzled look, then the reminder, cut short by a touch on an item.
    g.untilMovement("yiwen");
    g.at("puzzled look");
    g.untilMovement("huxi");
    g.untilMovement("zhi");
    g.at("reminder");
    road.advance(0.5);
    g.press(g.pile());
    g.at("a touch cuts the reminder short");
    g.moveTo(g.slot(4));
    g.at("the last item placed: the cart leaves");
    g.release(g.slot(4));
    road.advance(1.5);
    g.at("cart leaving");
    number_test::roadUntil(road, [&] { return g.h->scene() && g.h->scene()->sceneName != "goods"; });
    road.frames(1);
    road.moment("back at the hub");
    return road.text();
}

TEST(GoodsRoad, AfterTheChickenGameEveryGoodPlacedThenTheCartLeaves) {
    testing_support::expectGolden("number/goods", goodsRoad(1200, 540));
}

TEST(GoodsRoad, OnATallScreen) {
    testing_support::expectGolden("number/goods_tall",
                                  goodsRoad(960, 720,
                                            {"built", "cart stopped, pile touchable", "item held, slots glowing",
                                             "placed by the move", "tapped item half way", "tapped item placed",
                                             "the last item placed: the cart leaves"}));
}

// After the fish game: the fish shelf, the panel hidden and smaller, the count number still
// counting, seven slots in two rows; after the cow game the milk stands higher.
TEST(GoodsRoad, AfterTheFishAndTheCowGames) {
    std::string text;
    {
        GoodsRoad g(1200, 540, "en", "fish", "puffer", 7);
        ASSERT_TRUE(g.layer);
        g.at("after the fish game");
        g.untilMovement("tingzhi");
        g.road->tap(g.pile());
        g.road->advance(1.0);
        g.at("a puffer placed");
        text += g.road->text();
    }
    {
        GoodsRoad g(1200, 540, "en", "cow", "milk", 3);
        ASSERT_TRUE(g.layer);
        g.untilMovement("tingzhi");
        g.at("after the cow game");
        text += g.road->text();
    }
    testing_support::expectGolden("number/goods_fish_and_milk", text);
}

}  // namespace
