// The garden as a child meets it, to the goods game, once with each tool: the sun in round 3 (three
// mounds) and the watering can in round 5 (five mounds, device language "zh", whose announcement
// comes before the tools, on a wide screen whose horizontal offset is 105). On each road a tool is
// tapped, one is dragged to a plant that is not the first waiting, one is dropped where it cannot
// serve and goes back; each fruit is picked more than 0.5 s after the one before. Then the garden
// built on a tall screen.
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "plant_fixture.h"
#include "support/road.h"

namespace plant_test {
namespace {

using testing_support::Road;

class PlantRoad : public PlantGame {
protected:
    explicit PlantRoad(host::Settings settings = plantSettings()) : PlantGame(std::move(settings)) {}
    Road road{h};

    void moment(const std::string& label) { road.moment(label, *layer()); }
    bool until(const std::function<bool()>& pred, double limit = 15) { return waitFor(pred, limit) >= 0; }
    void tapTool(const ToolBase& tool) { road.tap(tool.position()); }

    // Enters round `round` with that tool and watches the garden.
    void enter(int round, const std::string& tool) {
        h.app().globals.CYCLE_SCENE_COUNT = round;
        nextTool(tool);
        road.start("plant");
        ASSERT_TRUE(layer());
        road.watch(layer());
    }
    // The choice of a bag, pressed and released, with moments; leaves the clock at T (fnForPlant).
    void choose(const std::string& kind) {
        auto b = bag(kind);
        ASSERT_TRUE(b);
        auto c = centreOf(*b);
        road.note("press the " + kind + " bag");
        h.down(c.x, c.y);
        road.frames(1);
        moment("bag pressed");
        road.note("release");
        h.up(c.x, c.y);
        road.frames(1);
        road.advance(0.1);
        moment("bag easing back");
        ASSERT_TRUE(until([&] { return layer()->seedBagVector().empty(); }, 1));
        moment("choice made (T)");
    }
    // Sowing and tools from T: moments at the steps of the first mound and at rest.
    void sowAndShowTools(int n, double toolsAfterT) {
        road.advance(1.0);
        moment("T+1 sowing starts");
        road.advance(0.7);
        moment("T+1.7 planting bag 1");
        road.advance(0.25);
        moment("planting bag 1 tilting");
        road.advance(0.35);
        moment("seed 1 falling");
        road.advance(0.6);
        moment("T+2.9 sprout 1, count 1");
        // What the text does not show of the count burst: its particles' size.
        auto burst = std::dynamic_pointer_cast<engine::ParticleSystem>(h.find("plantCount1"));
        ASSERT_TRUE(burst);
        EXPECT_EQ(burst->config().startSize, 40);
        EXPECT_EQ(burst->config().finishSize, 40);
        road.advance(0.7 * (n - 1));
        moment("last sprout");
        road.advance(toolsAfterT - 2.9 - 0.7 * (n - 1));
        moment("tools made");
        road.advance(0.7 + 0.15);
        moment("tool 1 pops in");
        road.advance(0.35);
        moment("tool 1 in place");
        ASSERT_TRUE(until([&] {
            auto& tools = layer()->toolVector();
            return !tools.empty() && tools.back()->touchState() == engine::TouchState::On;
        }));
        moment("tools take touches");
    }
    // From `since` seconds after the last serve: the cheer, the basket and the fruit to pick.
    void waitForPicking(double since) {
        road.advance(3.0 - since);
        moment("3 s after the last serve: grown");
        road.advance(2.0);
        moment("5 s: the basket");
        road.advance(2.0);
        moment("7 s: the fruit may be picked");
    }
    // Picks every plant's fruit in serving order, 0.8 s apart; moments on the first.
    void pickAll() {
        auto plants = layer()->plantGrowVector();
        for (size_t k = 0; k < plants.size(); ++k) {
            road.note("pick fruit " + std::to_string(k + 1));
            road.tap(fruitOf(*plants[k]));
            if (k == 0) {
                moment("fruit 1 picked");
                road.advance(0.25);
                moment("fruit 1 flying");
                road.advance(0.3);
                moment("fruit 1 in the basket");
                road.advance(0.25);
            } else {
                road.advance(0.8);
            }
        }
        moment("all picked");
        road.advance(1.0);
        moment("cheer");
        ASSERT_TRUE(until([&] { return sceneName() == "goods"; }, 4));
        road.frames(1);
    }
};

TEST_F(PlantRoad, TheSunOnThreeMoundsToTheGoodsGame) {
    enter(3, "sun");
    moment("built");
    road.advance(0.5);
    moment("prompt, the layer takes touches");
    road.advance(2.6);
    moment("a bag pulses");
    road.advance(1.0);
    choose("corn");
    sowAndShowTools(3, 5.1);

    auto plants = layer()->plantVector();
    auto tools = layer()->toolVector();
    ASSERT_EQ(plants.size(), 3u);
    road.note("tool 1 tapped: the first waiting plant");
    tapTool(*tools[0]);
    moment("tool 1 tapped");
    road.advance(0.3);
    moment("sun at plant 1, its beams out");
    road.advance(1.0);
    moment("beams swung");
    road.note("tool 2 dragged 100 right and 100 above plant 3's foot");
    road.drag(tools[1]->position(), plants[2]->position() + engine::Vec2(100, 100));
    moment("tool 2 dropped: plant 3 served");
    road.advance(0.7);
    moment("plant 1 grows (sun: sparkles first)");
    road.note("tool 3 dropped below plant 2's foot: back");
    road.drag(tools[2]->position(), plants[1]->position() + engine::Vec2(100, -20));
    moment("tool 3 dropped");
    road.advance(0.25);
    moment("tool 3 back");
    std::weak_ptr<ToolBase> sun1 = tools[0];
    ASSERT_TRUE(until([&] { return sun1.expired() || !sun1.lock()->parent(); }, 2));
    moment("sun 1 gone, 2.5 s after its beams");
    tapTool(*tools[2]);
    moment("tool 3 tapped: plant 2, the last served");
    road.advance(2.3);
    moment("2.3 s: plant 2's sparkles begin");
    waitForPicking(2.3);
    pickAll();
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    testing_support::expectGolden("number/plant_sun", road.text());
}

class PlantRoadKettle : public PlantRoad {
protected:
    static host::Settings wideZh() {
        auto s = plantSettings("zh");
        s.width = 1170;
        return s;
    }
    PlantRoadKettle() : PlantRoad(wideZh()) {}
};

TEST_F(PlantRoadKettle, TheCanOnFiveMoundsToTheGoodsGame) {
    enter(5, "kettle");
    moment("built");
    road.advance(0.7);
    choose("tomato");
    // In "zh" the count and the name come first: the tools 1 s + the name's length + 0.2 s later.
    sowAndShowTools(5, 3 + 0.7 * 5 + 2);

    auto plants = layer()->plantVector();
    auto tools = layer()->toolVector();
    ASSERT_EQ(plants.size(), 5u);
    road.note("tools 1 and 2 tapped at once: plants 1 and 2");
    tapTool(*tools[0]);
    tapTool(*tools[1]);
    moment("tools 1 and 2 tapped");
    road.advance(0.3);
    moment("the cans at plants 1 and 2");
    road.advance(0.7);
    moment("the cans tilted, pouring");
    road.note("tool 3 dragged 100 right and 100 above plant 5's foot");
    road.drag(tools[2]->position(), plants[4]->position() + engine::Vec2(100, 100));
    moment("tool 3 dropped: plant 5 served");
    road.advance(1.0);
    moment("plants 1 and 2 grow");
    road.note("tool 4 dropped left of every waiting plant: back");
    road.drag(tools[3]->position(), engine::Vec2(plants[2]->px() - 100, plants[2]->py() + 50));
    road.advance(0.25);
    moment("tool 4 back");
    std::weak_ptr<ToolBase> can1 = tools[0];
    ASSERT_TRUE(until([&] { return can1.expired() || !can1.lock()->parent(); }, 2));
    moment("can 1 gone, 3 s after it poured");
    tapTool(*tools[3]);
    road.advance(0.1);
    tapTool(*tools[4]);
    moment("tools 4 and 5 tapped: plants 3 and 4, the last served");
    road.advance(0.2);
    waitForPicking(0.2);
    pickAll();
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    testing_support::expectGolden("number/plant_kettle", road.text());
}

// On a tall screen the panel is placed by the screen's height; the mounds and the bags are not.
TEST(PlantRoadScreens, TheGardenBuiltOnATallScreen) {
    auto h = testing_support::packHarness("number", 960, 720);
    h->app().globals.CYCLE_SCENE_COUNT = 4;
    Road road(*h);
    road.start("plant");
    auto layer = h->findType<number::plant::Main>();
    ASSERT_TRUE(layer);
    road.moment("built 960x720", *layer);
    EXPECT_TRUE(h->errors().empty()) << h->errors().front();
    testing_support::expectGolden("number/plant_screens", road.text());
}

}  // namespace
}  // namespace plant_test
