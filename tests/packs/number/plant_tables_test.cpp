// The garden's layouts for every round, as played: the mounds (place and drawing order), the
// choice bags, the planting bags over the mounds, the sprouts on them and the row of tools; every
// plant kind's skeleton, fruit bone, movements and voices; and which waiting plant a dropped tool
// serves when several wait.
#include <gtest/gtest.h>

#include <cmath>

#include "packs/number/app/plant/config/PlantArmatureConfig.h"
#include "packs/number/app/plant/config/PlantSoundConfig.h"
#include "plant_fixture.h"

namespace plant_test {
namespace {

using engine::Vec2;

struct Mound {
    Vec2 at;
    int z;
};
struct Layout {
    int n;
    std::vector<Mound> mounds;
    std::vector<double> toolXs;  // every tool stands at y 67
};
void PrintTo(const Layout& l, std::ostream* os) { *os << "N = " << l.n; }

class PlantLayout : public PlantGame, public ::testing::WithParamInterface<Layout> {};

TEST_P(PlantLayout, MoundsBagsSproutsAndToolsWhereTheRoundPutsThem) {
    const auto l = GetParam();
    enterPlant(l.n);
    const auto& mounds = layer()->mounds();
    ASSERT_EQ(mounds.size(), l.mounds.size());
    for (size_t i = 0; i < mounds.size(); ++i) {
        EXPECT_EQ(mounds[i]->position(), l.mounds[i].at) << "mound " << i + 1;
        EXPECT_EQ(mounds[i]->localZ(), l.mounds[i].z) << "mound " << i + 1;
    }
    EXPECT_EQ(bag("corn")->position(), (Vec2{250, 79}));
    EXPECT_EQ(bag("eggplant")->position(), (Vec2{480, 79}));
    EXPECT_EQ(bag("tomato")->position(), (Vec2{710, 79}));

    h.advance(0.6);
    chooseBag("corn");
    std::vector<Vec2> planting;  // each planting bag where it first shows
    ASSERT_GT(waitFor([&] {
                  for (auto& b : h.findAll([](engine::Node& n) { return n.name() == "plantingBag.corn"; }))
                      if (std::find(planting.begin(), planting.end(), b->position()) == planting.end())
                          planting.push_back(b->position());
                  return layer()->plantVector().size() == l.mounds.size();
              }),
              0);
    ASSERT_EQ(planting.size(), l.mounds.size());
    for (size_t i = 0; i < planting.size(); ++i) {
        EXPECT_EQ(planting[i], l.mounds[i].at + Vec2(100, 100)) << "planting bag " << i + 1;
        auto plant = layer()->plantVector()[i];
        EXPECT_EQ(plant->position(), l.mounds[i].at) << "sprout " << i + 1;
        EXPECT_EQ(plant->localZ(), l.mounds[i].z) << "sprout " << i + 1;
    }

    ASSERT_GT(waitFor([&] { return layer()->toolVector().size() == l.toolXs.size(); }), 0);
    for (size_t i = 0; i < l.toolXs.size(); ++i) {
        EXPECT_EQ(layer()->toolVector()[i]->position(), (Vec2{l.toolXs[i], 67})) << "tool " << i + 1;
        EXPECT_EQ(layer()->toolVector()[i]->pointStart(), (Vec2{l.toolXs[i], 67})) << "tool " << i + 1;
    }
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Rounds, PlantLayout,
    ::testing::Values(
        Layout{1, {{{480, 114}, 1}}, {480}},
        Layout{2, {{{238, 103}, 1}, {{692, 103}, 1}}, {386, 519}},
        Layout{3, {{{153, 60}, 2}, {{461, 107}, 1}, {{806, 60}, 2}}, {328, 461, 589}},
        Layout{4, {{{124, 63}, 2}, {{339, 117}, 1}, {{594, 117}, 1}, {{834, 63}, 2}}, {283, 412, 541, 667}},
        Layout{5, {{{88, 37}, 3}, {{242, 112}, 2}, {{455, 145}, 1}, {{663, 112}, 2}, {{854, 37}, 3}},
               {201, 330, 456, 586, 713}}),
    [](const auto& info) { return "N" + std::to_string(info.param.n); });

// ---- the plant kinds ----

struct Kind {
    const char* kind;
    const char* file;
    const char* armature;
    const char* fruit;
    std::vector<std::string> moves;  // growupA, standbyA, growupB, standbyB, standbyC, standbyD
    const char* name;                // its name voice, and under "zht"
    const char* nameZht;
    double pulse;                    // the fruit-pulse sound's period
    const char* growth;              // the sound of its growth after the watering can
};
void PrintTo(const Kind& k, std::ostream* os) { *os << k.kind; }
class PlantKind : public PlantGame, public ::testing::WithParamInterface<Kind> {};

TEST_P(PlantKind, SkeletonFruitMovementsAndVoices) {
    namespace sounds = number::plant::PlantSoundConfig;
    const auto k = GetParam();
    enterPlant(1);
    EXPECT_EQ(std::string(number::plant::PlantArmatureConfig::get(k.kind).file), k.file);
    layer()->initFile(k.kind);
    auto plant = layer()->getPlant(k.kind);
    layer()->addChild(plant);
    EXPECT_EQ(plant->_armature->armatureName(), k.armature);
    EXPECT_EQ(plant->_fruitId, k.fruit);
    EXPECT_NE(plant->_armature->getBone(k.fruit).bone(), nullptr) << "the fruit bone is in the skeleton";
    const auto& m = plant->moves();
    EXPECT_EQ((std::vector<std::string>{m.growupA, m.standbyA, m.growupB, m.standbyB, m.standbyC, m.standbyD}), k.moves);
    EXPECT_EQ(plant->moveId(), k.moves[0]) << "a new plant sprouts";
    EXPECT_EQ(sounds::nameVoice(k.kind, "en"), k.name);
    EXPECT_EQ(sounds::nameVoice(k.kind, "zh"), k.name);
    EXPECT_EQ(sounds::nameVoice(k.kind, "zht"), k.nameZht);
    EXPECT_EQ(sounds::fruitPulsePeriod(k.kind), k.pulse);
    EXPECT_EQ(sounds::growthSound(k.kind), k.growth);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, PlantKind,
    ::testing::Values(Kind{"corn", "armature/plant/corn/yumi", "zhongzidongh", "yumi",
                           {"faya", "daiji", "growup", "yumiface", "redy", "daiji2"}, "008013", "008013", 2.2, "00804004"},
                      Kind{"eggplant", "armature/plant/eggplant/qzsz", "qzsz", "qzsz-qiezi",
                           {"qzsz1", "qzsz2", "qzsz3", "shuai", "daiji1", "wuguoshi"}, "008014", "008014", 4.25, "00804005"},
                      Kind{"tomato", "armature/plant/tomato/fqsz", "fqsz", "fqsz-gs1",
                           {"fqsz1", "fqsz2", "fqsz3", "shuai", "daiji2", "wuguoshi"}, "008015", "008095", 3.8, "00804006"}),
    [](const auto& info) { return std::string(info.param.kind); });

TEST(PlantVoices, TheCountOfTheAnnouncementByRound) {
    namespace sounds = number::plant::PlantSoundConfig;
    EXPECT_EQ((std::vector<std::string>{sounds::numberVoice(1), sounds::numberVoice(2), sounds::numberVoice(3),
                                        sounds::numberVoice(4), sounds::numberVoice(5)}),
              (std::vector<std::string>{"008045", "008046", "008047", "008048", "008049"}));
    EXPECT_EQ(sounds::toolPrompt("sun"), "008017");
    EXPECT_EQ(sounds::toolPrompt("kettle"), "008016");
}

// ---- the nearest waiting plant (round 5, corn: the sprouts are 128 wide) ----
// Feet: 1 (88, 37), 2 (242, 112), 3 (455, 145), 4 (663, 112), 5 (854, 37).

struct Nearest {
    const char* what;
    Vec2 drop;
    int served;  // the plant served (1-based), 0 when the tool goes back
};
void PrintTo(const Nearest& n, std::ostream* os) { *os << n.what; }

class PlantNearest : public PlantGame, public ::testing::WithParamInterface<Nearest> {};

TEST_P(PlantNearest, ADroppedToolServesTheNearestWaitingPlantWhoseLeftEdgeIsLeftOfIt) {
    const auto c = GetParam();
    enterPlant(5);
    playToTools("corn");
    auto plants = layer()->plantVector();
    ASSERT_EQ(plants.size(), 5u);
    ASSERT_DOUBLE_EQ(plants[0]->cw(), 128);
    auto tool = layer()->toolVector().front();
    h.drag(tool->position(), c.drop);
    if (c.served == 0) {
        EXPECT_EQ(layer()->plantVector().size(), 5u);
        EXPECT_TRUE(layer()->plantGrowVector().empty());
    } else {
        ASSERT_EQ(layer()->plantGrowVector().size(), 1u);
        EXPECT_EQ(layer()->plantGrowVector().front(), plants[size_t(c.served - 1)]);
        EXPECT_EQ(layer()->plantVector().size(), 4u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, PlantNearest,
    ::testing::Values(
        // Plant 4 at 141, nearer than the earlier plants 1 to 3 that also qualify.
        Nearest{"aLaterPlantNearer", {763, 212}, 4},
        // Plant 5 at 111 is nearer, but its left edge (790) is right of the tool: plant 4 at 124.
        Nearest{"theNearestRightOfTheTool", {786, 125}, 4},
        // Plant 3 at 56 is taken and lies above the tool: back, although plant 2 (160) lies below it.
        Nearest{"theNearestAboveTheTool", {400, 135}, 0},
        // Plant 2 at 90.
        Nearest{"plant2", {330, 130}, 2}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlantGame, OfTwoWaitingPlantsAtOneDistanceTheEarlierSproutedIsTaken) {
    enterPlant(5);
    playToTools("corn");
    auto plants = layer()->plantVector();
    ASSERT_EQ(plants.size(), 5u);
    // Plant 4 moved straight above plant 2's foot (242, 112): a drop at (252, 150) is 10 right of
    // both and 38 from each foot.
    plants[3]->setPosition(242, 188);
    Vec2 drop{252, 150};
    auto best = layer()->getMinLethtNode(plants, drop);
    EXPECT_EQ(best.node, plants[1]);
    EXPECT_DOUBLE_EQ(best.distance, std::hypot(10, 38));
    std::vector<std::shared_ptr<PlantBase>> swapped{plants[3], plants[1]};
    EXPECT_EQ(layer()->getMinLethtNode(swapped, drop).node, plants[3]) << "the earlier in the list";
    auto none = layer()->getMinLethtNode(plants, {20, 300});
    EXPECT_EQ(none.node, nullptr) << "left of every left edge";
    EXPECT_EQ(none.distance, 1000);
    // Played: plant 2, whose foot is below the tool, is served (plant 4's is above it).
    auto tool = layer()->toolVector().front();
    h.drag(tool->position(), drop);
    ASSERT_EQ(layer()->plantGrowVector().size(), 1u);
    EXPECT_EQ(layer()->plantGrowVector().front(), plants[1]);
}

}  // namespace
}  // namespace plant_test
