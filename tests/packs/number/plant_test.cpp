// The garden played through its touch surface: from the hub through the choice, the sowing, the
// tools, the growing and the picking into the goods game and back to the hub.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/armature_data.h"
#include "engine/particles.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "packs/number/app/goods/layer/MainLayer.h"
#include "packs/number/app/goods/node/GoodState.h"
#include "packs/number/app/select/layer/MainLayer.h"
#include "plant_fixture.h"

namespace plant_test {
namespace {

// One and a half sixtieths of a second, 0.025 s: the slack for every moment the long test compares
// with the clock.
constexpr double kTol = 1.5 / 60;

// The basket bursts: count bursts standing at the basket spots (y 70).
std::vector<int> basketBursts(testing_support::Harness& h) {
    // The name carries the count: the ten letters of "plantCount", then the number, so
    // "plantCount2" gives 2. A matching name with no digits after it would make stoi throw. The
    // exact y of 70 leaves out nodes of the same name standing elsewhere.
    std::vector<int> out;
    for (auto& n : h.findAll([](engine::Node& n) { return n.name().rfind("plantCount", 0) == 0 && n.position().y == 70; }))
        out.push_back(std::stoi(n->name().substr(10)));
    // The order is the one findAll yields, not the order of picking, so the caller sorts before
    // comparing.
    return out;
}

// One continuous play in which each phase starts from the state the last one left. Moments are
// measured from a reference time taken at the event that starts them (entered, T, served, picking,
// last), so moving a step or adding an advance shifts what follows it.
TEST_F(PlantGame, FromTheHubThroughEveryPhaseToTheGoodsGameAndBack) {
    // Set before the start, because the garden takes its number of mounds, bags and plants from
    // it; the goods game raises it to 4 further down.
    h.app().globals.CYCLE_SCENE_COUNT = 3;
    h.start();
    ASSERT_EQ(sceneName(), "select");
    h.advance(1.05);
    auto hub = h.findType<number::select::Main>();
    ASSERT_TRUE(hub);
    auto c = centreOf(*hub->buildings().at("plant"));
    h.tap(c.x, c.y);
    ASSERT_GT(waitFor([&] { return sceneName() == "plant"; }, 1), 0);
    double entered = now();
    ASSERT_TRUE(layer());
    EXPECT_EQ(layer()->count(), 3);
    EXPECT_EQ(layer()->mounds().size(), 3u);
    EXPECT_EQ(layer()->seedBagVector().size(), 3u);
    EXPECT_EQ(panelShows(), 0) << "the panel starts empty";

    // The prompt at 0.5 s; the layer takes touches from then on.
    EXPECT_GT(waitFor([&] { return played("008012") == 1; }, 1), 0);
    EXPECT_NEAR(now() - entered, 0.5, kTol);
    EXPECT_EQ(layer()->touchState(), engine::TouchState::On);

    // The choice: the name at the release, fnForPlant 0.2 s later (T).
    h.advance(0.2);
    chooseBag("eggplant");
    EXPECT_EQ(played("008014"), 1);
    double released = now();
    EXPECT_GT(waitFor([&] { return layer()->seedBagVector().empty(); }, 1), 0);
    double T = now();
    EXPECT_NEAR(T - released, 0.2, kTol);
    EXPECT_EQ(layer()->plantKind(), "eggplant");

    // Times count from T, not from the row before, so small delays do not add up. The rows must
    // stay in time order: the loop waits for them one after another, and a row placed too late
    // would be noticed only after its moment had passed.
    struct Moment {
        const char* what;
        double at;  // after T
        std::function<bool()> happened;
    };
    auto plantingBags = [&] {
        return int(h.findAll([](engine::Node& n) { return n.name() == "plantingBag.eggplant"; }).size());
    };
    // Raised as a side effect of the first planting bag's condition; the && lets it rise only
    // while a bag is on the stage.
    int bagsSeen = 0;
    std::vector<Moment> sowing = {
        {"eggplant statix", 1.0, [&] { return sent("PlantEggplant") == 1; }},
        {"planting bag 1", 1.7, [&] { return plantingBags() >= 1 && ++bagsSeen; }},
        {"planting bag 2", 2.4, [&] { return plantingBags() >= 2 || bagsSeen >= 2; }},
        {"sprout 1", 2.9, [&] { return layer()->plantVector().size() == 1; }},
        {"all statix", 3.1, [&] { return sent("PlantAll") == 1; }},
        {"sprout 2", 3.6, [&] { return layer()->plantVector().size() == 2; }},
        {"sprout 3", 4.3, [&] { return layer()->plantVector().size() == 3; }},
        {"tools made", 5.1, [&] { return layer()->toolVector().size() == 3; }},
        {"tool 1 pops", 5.8, [&] { return played("00801005") == 1; }},
        {"tool 3 pops", 7.2, [&] { return played("00801005") == 3; }},
        {"tools take touches", 8.0,
         [&] { return layer()->toolVector().back()->touchState() == engine::TouchState::On; }},
    };
    // Keeps only changes and skips the empty panel's 0, so readings of 0, 1, 1, 0, 2 become {1,
    // 2}.
    std::vector<int> panelSeen;
    for (auto& m : sowing) {
        // The panel is read inside the condition, before the moment is tested, so that a number
        // shown and cleared between two moments is still caught.
        double waited = waitFor([&] {
            int p = panelShows();
            if (p && (panelSeen.empty() || panelSeen.back() != p)) panelSeen.push_back(p);
            return m.happened();
        });
        // A wait of zero passes here, unlike the other waits in this test, which must be greater;
        // the next check judges the time itself.
        ASSERT_GE(waited, 0) << m.what;
        EXPECT_NEAR(now() - T, m.at, kTol) << m.what;
    }
    EXPECT_EQ(panelSeen, (std::vector<int>{1, 2, 3})) << "each sprout says its number";
    // The game picks the tool, so the test follows toolName(). The sum proves that just one prompt
    // was spoken, the next line that it was the right one.
    EXPECT_EQ(played("008016") + played("008017"), 1) << "the tool prompt";
    EXPECT_EQ(played(layer()->toolName() == "sun" ? "008017" : "008016"), 1);
    EXPECT_EQ(sent(layer()->toolName() == "sun" ? "PlantSunBegin" : "PlantKettleBegin"), 1);
    for (auto& tool : layer()->toolVector()) EXPECT_DOUBLE_EQ(tool->scaleX(), 1.0);

    // Copies, since a served plant leaves plantVector() while the checks below still need it by
    // its old index.
    auto plants = layer()->plantVector();
    auto tools = layer()->toolVector();
    ASSERT_EQ(plants.size(), 3u);
    ASSERT_EQ(tools.size(), 3u);

    // Tool 1 tapped: plant 1, panel 1.
    tapTool(*tools[0]);
    EXPECT_EQ(layer()->plantGrowVector().back(), plants[0]);
    h.advance(0.3);
    EXPECT_EQ(panelShows(), 1);
    EXPECT_LT((tools[0]->position() - (plants[0]->position() + engine::Vec2(100, 150))).length(), 1e-6);

    // Tool 2 dragged to 100 right of and 100 above plant 2's foot: served.
    h.drag(tools[1]->position(), plants[1]->position() + engine::Vec2(100, 100));
    EXPECT_EQ(layer()->plantGrowVector().back(), plants[1]);
    h.advance(0.3);
    EXPECT_EQ(panelShows(), 2);

    // Tool 3 dropped left of plant 3's left edge: back in 0.2 s, untouchable meanwhile.
    engine::Vec2 home = tools[2]->pointStart();
    // px() is the middle of the plant, so half its width leads to the left edge.
    double leftEdge = plants[2]->px() - plants[2]->cw() / 2;
    engine::Vec2 drop{leftEdge - 20, plants[2]->py() + 80};
    // Keeps the drop close to the foot, so that the refusal comes from the left edge and not from
    // the distance.
    ASSERT_LT((drop - plants[2]->position()).length(), 200);
    h.drag(tools[2]->position(), drop);
    EXPECT_EQ(layer()->plantVector().size(), 1u);
    // Half way through the 0.2 s slide; the 0.15 s after the tap carries the tool past its end.
    h.advance(0.1);
    tapTool(*tools[2]);
    EXPECT_EQ(layer()->plantVector().size(), 1u) << "a tool on its way back takes no touch";
    h.advance(0.15);
    EXPECT_LT((tools[2]->position() - home).length(), 1e-6);
    EXPECT_EQ(tools[2]->touchState(), engine::TouchState::On);
    tapTool(*tools[2]);
    double served = now();
    EXPECT_TRUE(layer()->plantVector().empty());
    EXPECT_EQ(sent("PlantGrowup"), 1);
    EXPECT_EQ(sent(layer()->toolName() == "sun" ? "PlantSunEnd" : "PlantKettleEnd"), 1);
    h.advance(0.3);
    EXPECT_EQ(panelShows(), 3);

    // While the last tool serves its plant.
    h.advance(0.9);
    EXPECT_TRUE(h.screenshot(screenshotPath("plant_serving.png")));

    // 3 s after the last serve: "they have grown" and the flowers; at 7 s the fruit may be picked.
    EXPECT_GT(waitFor([&] { return played("008018") == 1; }), 0);
    EXPECT_NEAR(now() - served, 3.0, kTol);
    EXPECT_EQ(h.findAll([](engine::Node& n) { return n.name() == "plantFlower"; }).size(), 6u);
    // Waits for the first plant only; the loop then demands that the others are ready at the same
    // moment.
    EXPECT_GT(waitFor([&] { return plants[0]->canFruit(); }), 0);
    EXPECT_NEAR(now() - served, 7.0, kTol);
    for (auto& p : plants) {
        EXPECT_TRUE(p->canFruit());
        EXPECT_EQ(p->moveId(), p->moves().standbyC);
        EXPECT_EQ(p->touchState(), engine::TouchState::On);
    }
    double picking = now();
    EXPECT_GT(waitFor([&] { return played("00804008") == 1; }), 0);
    // The first pulse comes after half the eggplant's period of 4.25 s, at 2.125 s, the second a
    // full period later, at 6.375 s.
    EXPECT_NEAR(now() - picking, 4.25 / 2, kTol);
    EXPECT_GT(waitFor([&] { return played("00804008") == 2; }), 0);
    EXPECT_NEAR(now() - picking, 4.25 * 1.5, kTol);

    // Fruit 1 and 2 within 0.5 s: the panel says 1, 2 and each burst shows its own fruit's count.
    auto f1 = fruitOf(*plants[0]);
    h.tap(f1.x, f1.y);
    EXPECT_FALSE(plants[0]->canFruit());
    // The count rises at the tap, before the fruit lands, so a second pick can overtake the first
    // one's burst; hence the check that the bursts show 1 and 2 rather than 2 twice.
    EXPECT_EQ(layer()->number(), 1);
    h.advance(0.2);
    auto f2 = fruitOf(*plants[1]);
    h.tap(f2.x, f2.y);
    EXPECT_EQ(layer()->number(), 2);
    h.advance(0.1);
    EXPECT_TRUE(h.screenshot(screenshotPath("plant_picking.png")));
    h.advance(0.4);
    EXPECT_EQ(panelShows(), 2);
    auto bursts = basketBursts(h);
    std::sort(bursts.begin(), bursts.end());
    EXPECT_EQ(bursts, (std::vector<int>{1, 2})) << "each burst shows the count its fruit made";
    auto fruit = h.findAll([](engine::Node& n) { return n.name() == "plantFruit"; });
    ASSERT_EQ(fruit.size(), 2u);
    // Picked fruit lie 25 apart, the first at x 350.
    EXPECT_NEAR(fruit[0]->position().x, 350, 1e-9);
    EXPECT_NEAR(fruit[1]->position().x, 375, 1e-9);

    // The last fruit: the cheer 1 s later, the goods game 4 s later.
    int cheers = played("00801009");
    auto f3 = fruitOf(*plants[2]);
    h.tap(f3.x, f3.y);
    double last = now();
    EXPECT_EQ(sent("PlantPicked"), 1);
    // The third pulse would fall 10.625 s after picking began. The last pick comes at about 7.1 s
    // and the scene changes some 4 s later, so a pulse left running would be heard before the
    // goods game and raise this count.
    int pulses = played("00804008");
    EXPECT_GT(waitFor([&] { return played("00801009") == cheers + 1; }), 0);
    EXPECT_NEAR(now() - last, 1.0, kTol);
    EXPECT_GT(waitFor([&] { return sceneName() == "goods"; }), 0);
    EXPECT_NEAR(now() - last, 4.0, 2 * kTol);
    EXPECT_EQ(played("00804008"), pulses) << "the fruit pulse stopped with the last pick";
    EXPECT_EQ(number::goods::GoodsDataMange::requireGoodsData(), number::goodsData("plant", "eggplant", 3));
    // Leaving the garden drops the skeletons of all three kinds, not just the eggplant played
    // here; the second visit below shows that they can be registered again.
    auto& skeletons = h.engine().service<engine::ArmatureDataManager>();
    for (const char* xml : {"armature/plant/corn/yumi.xml", "armature/plant/eggplant/qzsz.xml",
                            "armature/plant/tomato/fqsz.xml"})
        EXPECT_FALSE(skeletons.isRegistered(xml)) << xml;

    // The goods game: three taps on the pile, then back to the hub with the next round.
    h.advance(2.2);
    auto goods = h.findType<number::goods::Main>();
    ASSERT_TRUE(goods);
    for (int i = 0; i < 3; ++i) {
        // Read anew for each tap, so the tap follows the pile wherever it stands by then.
        auto pile = goods->goodState()->position();
        h.tap(pile.x, pile.y);
        h.advance(0.9);
    }
    EXPECT_EQ(goods->number(), 3);
    EXPECT_GT(waitFor([&] { return sceneName() == "select"; }, 6), 0);
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 4);

    // The next visit registers the forgotten skeletons again: round 4 sprouts four plants.
    h.advance(1.05);
    // Looked up again because the hub has been entered anew; the earlier pointer belongs to the
    // first visit.
    hub = h.findType<number::select::Main>();
    ASSERT_TRUE(hub);
    c = centreOf(*hub->buildings().at("plant"));
    h.tap(c.x, c.y);
    ASSERT_GT(waitFor([&] { return sceneName() == "plant"; }, 1), 0);
    EXPECT_EQ(layer()->count(), 4);
    playToTools("corn");
    EXPECT_EQ(layer()->plantVector().size(), 4u);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// Leaves in the middle of the sowing, with sprouts and tools still to come.
TEST_F(PlantGame, TheBackButtonLeadsToTheHubAtAnyTime) {
    enterPlant(3);
    h.advance(0.6);
    chooseBag("tomato");
    h.advance(3.0);  // sowing
    auto back = number::buttonLayerOf(*layer()).backButton();
    ASSERT_TRUE(back);
    auto c = centreOf(*back);
    h.tap(c.x, c.y);
    ASSERT_GT(waitFor([&] { return sceneName() == "select"; }, 2), 0);
    // Longer than the whole sowing, which takes 8 s in the test above, so a step that outlived the
    // garden would have time to raise an error or change the scene.
    h.advance(10);
    EXPECT_EQ(sceneName(), "select");
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
}  // namespace plant_test
