// The fish game's round data and the geometry of its scenery: the bags of kinds and spawn points,
// the count by cycle index, the catch-frame layouts, the line pieces and the wave scroll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/error.h"
#include "framework/screen_size.h"
#include "packs/number/app/fish/config/FishArmatureConfig.h"
#include "packs/number/app/fish/config/FishKindConfig.h"
#include "packs/number/app/fish/const/FishDataMange.h"
#include "packs/number/app/fish/node/LineNode.h"
#include "packs/number/app/fish/node/WaveNode.h"
#include "fish_fixture.h"

namespace fish_test {
namespace {

namespace data = number::fish::FishDataMange;
using engine::Vec2;

// SetUp starts the app before each test body, so the tests built on this fixture call the data
// functions directly, without entering a fish round first.
struct FishData : FishGame {
    void SetUp() override { h.start(); }
};

// Each data::ctor() begins a round by drawing one wanted kind from a bag without putting it back.
// Five rounds therefore use up the five kinds, which the set shows by reaching size 5.
TEST_F(FishData, FiveRoundsFiveWantedKindsThenAFullBag) {
    std::set<std::string> wanted;
    for (int round = 0; round < 5; ++round) {
        data::ctor();
        wanted.insert(data::getFishObjName());
        auto others = data::getFishOtherKinds();
        EXPECT_EQ(others.size(), 4u);
        // The wanted kind must not be among the other four, or a fish spawned as "other" would
        // look just like the ones to catch.
        EXPECT_EQ(std::count(others.begin(), others.end(), data::getFishObjName()), 0);
    }
    EXPECT_EQ(wanted.size(), 5u);
    // The bag stays empty after its last draw and is refilled only when the next round needs a
    // kind: five back in, one drawn, four left.
    EXPECT_TRUE(data::wantedBag().empty());
    data::ctor();
    EXPECT_EQ(data::wantedBag().size(), 4u) << "the sixth round draws from a refilled bag";
}

// getFishOther() deals the round's four other kinds in random order, each once per pass, and
// starts another pass when they run out.
TEST_F(FishData, OtherKindsComeInPassesOfFourAndEachRoundStartsAPass) {
    data::ctor();
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i) drawn.push_back(data::getFishOther());
    // The order of the draws is random, so both lists are sorted and compared as sets.
    auto sorted = drawn;
    std::sort(sorted.begin(), sorted.end());
    auto others = data::getFishOtherKinds();
    std::sort(others.begin(), others.end());
    EXPECT_EQ(sorted, others);
    EXPECT_TRUE(std::count(drawn.begin(), drawn.end(), data::getFishOther()) == 1) << "the fifth repeats one";
    // The sixth draw leaves the second pass half used. If ctor() kept the two kinds left over, the
    // four draws below would mix old kinds with new ones and could repeat one or give the new
    // wanted kind.
    data::getFishOther();
    data::ctor();  // a new round: a new pass, from the new round's four
    std::set<std::string> fresh;
    for (int i = 0; i < 4; ++i) fresh.insert(data::getFishOther());
    EXPECT_EQ(fresh.size(), 4u);
    EXPECT_EQ(fresh.count(data::getFishObjName()), 0u);
}

// Two sides times three heights make six points: 200 to the left of zero and 200 beyond w, at y
// 80, 120 and 150. The list itself has a fixed order, which is compared exactly; the draws are
// random, so only how often each point comes up is checked.
TEST_F(FishData, SixSpawnPointsPerPassFromTheScreenAtFirstUse) {
    data::ctor();
    double w = qx::V::w();
    std::vector<Vec2> expected = {{-200, 80}, {w + 200, 80}, {-200, 120}, {w + 200, 120}, {-200, 150}, {w + 200, 150}};
    EXPECT_EQ(data::spawnPoints(), expected);
    std::vector<Vec2> drawn;
    for (int i = 0; i < 6; ++i) drawn.push_back(data::getFishPoint());
    for (auto& p : expected) EXPECT_EQ(std::count(drawn.begin(), drawn.end(), p), 1);
    auto seventh = data::getFishPoint();
    EXPECT_EQ(std::count(expected.begin(), expected.end(), seventh), 1) << "a new pass";
}

// One cycle index, the fish count it must give and whether it must be reported in the log. The
// count is 5 plus the index after clamping to 1 to 5, so index 0 counts as 1 and gives 6, and
// index 6 counts as 5 and gives 10.
struct Cycle {
    int index, count;
    bool warns;
};
void PrintTo(const Cycle& c, std::ostream* os) { *os << "cycle index " << c.index; }
class FishCycle : public FishData, public ::testing::WithParamInterface<Cycle> {};

TEST_P(FishCycle, CountByCycleIndexOutsideOneToFiveClamped) {
    auto c = GetParam();
    h.app().globals.CYCLE_SCENE_COUNT = c.index;
    // Starting the app may already have printed lines, so only those added from here on are
    // searched for the warning.
    size_t before = h.engine().log.printed().size();
    data::ctor();
    EXPECT_EQ(data::getNumber(), c.count);
    bool warned = false;
    const auto& lines = h.engine().log.printed();
    for (size_t i = before; i < lines.size(); ++i) warned = warned || lines[i].find("CYCLE_SCENE_COUNT") != std::string::npos;
    EXPECT_EQ(warned, c.warns);
}

// Both ends of the valid range, which must stay silent, and the first index outside each end,
// which must warn.
INSTANTIATE_TEST_SUITE_P(Indexes, FishCycle,
                         ::testing::Values(Cycle{0, 6, true}, Cycle{1, 6, false}, Cycle{5, 10, false},
                                           Cycle{6, 10, true}),
                         [](const auto& info) { return "Index" + std::to_string(info.param.index); });

// The frame fills two columns, x 812 and 905, from the top down. An odd count puts its last fish
// between them at x 857, as 7 and 9 show. Counts outside 6 to 10 have no layout and throw instead
// of returning an empty list.
TEST_F(FishData, CatchFrameLayouts) {
    std::vector<Vec2> seven = {{812, 362}, {905, 362}, {812, 268}, {905, 268}, {812, 174}, {905, 174}, {857, 80}};
    EXPECT_EQ(data::getClearFishPoint(7), seven);
    auto nine = data::getClearFishPoint(9);
    ASSERT_EQ(nine.size(), 9u);
    EXPECT_EQ(nine.back(), (Vec2{857, 78}));
    auto ten = data::getClearFishPoint(10);
    EXPECT_EQ(ten.back(), (Vec2{905, 78}));
    EXPECT_EQ(data::getClearFishPoint(6).back(), (Vec2{905, 120}));
    EXPECT_THROW(data::getClearFishPoint(5), engine::ScriptError);
    EXPECT_THROW(data::getClearFishPoint(11), engine::ScriptError);
}

// Every slot of every count, as the frame lists them and as the layer places its hidden slot fishes
// (40 to the left of the frame's list on a 16:9 screen).
struct Slots {
    int n;
    std::vector<Vec2> points;
};
void PrintTo(const Slots& s, std::ostream* os) { *os << "N = " << s.n; }
class CatchFrame : public FishGame, public ::testing::WithParamInterface<Slots> {};

TEST_P(CatchFrame, SlotsByCount) {
    const auto s = GetParam();
    // The layer's count is the cycle index plus 5, so a frame of 8 needs index 3.
    number_test::startOn(h, "fish", s.n - 5, {});
    ASSERT_TRUE(layer());
    ASSERT_EQ(layer()->count(), s.n);
    EXPECT_EQ(data::getClearFishPoint(s.n), s.points);
    const auto& slots = layer()->clearframeFishs();
    // Has to stop the test on a mismatch, because the loop indexes s.points by the layer's own
    // slots.
    ASSERT_EQ(slots.size(), s.points.size());
    for (size_t k = 0; k < slots.size(); ++k) {
        // For N = 6 the first slot is listed at (812, 340) and must stand at (772, 340).
        EXPECT_EQ(slots[k]->position(), s.points[k] - Vec2(40, 0)) << "slot " << k + 1;
        // Slot values count from 1, while the vector counts from 0.
        EXPECT_EQ(slots[k]->_value, int(k) + 1);
        EXPECT_FALSE(slots[k]->isVisible());
    }
}

// The rows move closer as the count grows: 110 apart for 6, 94 for 7 and 8, 70 for 9 and 10.
INSTANTIATE_TEST_SUITE_P(
    Counts, CatchFrame,
    ::testing::Values(
        Slots{6, {{812, 340}, {905, 340}, {812, 230}, {905, 230}, {812, 120}, {905, 120}}},
        Slots{7, {{812, 362}, {905, 362}, {812, 268}, {905, 268}, {812, 174}, {905, 174}, {857, 80}}},
        Slots{8, {{812, 362}, {905, 362}, {812, 268}, {905, 268}, {812, 174}, {905, 174}, {812, 80}, {905, 80}}},
        Slots{9, {{812, 358}, {905, 358}, {812, 288}, {905, 288}, {812, 218}, {905, 218}, {812, 148}, {905, 148},
                  {857, 78}}},
        Slots{10, {{812, 358}, {905, 358}, {812, 288}, {905, 288}, {812, 218}, {905, 218}, {812, 148}, {905, 148},
                   {812, 78}, {905, 78}}}),
    [](const auto& info) { return "N" + std::to_string(info.param.n); });

// Every kind as the layer makes it: its skeleton, its scale and its hook point per facing.
struct Kind {
    // The key that both FishArmatureConfig::get() and the layer's getFish() take.
    const char* kind;
    const char* file;
    // The armature's name within the skeleton, which need not match the file name: the lobster's
    // file ends in longxia, its armature is longxialongxia.
    const char* armature;
    double scale;
    Vec2 right, left;  // the anchor facing right (mirrored) and facing left
};
void PrintTo(const Kind& k, std::ostream* os) { *os << k.kind; }
class FishKind : public FishGame, public ::testing::WithParamInterface<Kind> {};

TEST_P(FishKind, SkeletonScaleAndHookPoint) {
    const auto k = GetParam();
    enterFish(1);
    EXPECT_EQ(std::string(number::fish::FishArmatureConfig::get(k.kind).file), k.file);
    auto fish = layer()->getFish(k.kind, "other");
    layer()->addChild(fish, 500);
    EXPECT_EQ(fish->_armature->armatureName(), k.armature);
    EXPECT_EQ(fish->scaleX(), k.scale);
    EXPECT_EQ(fish->scaleY(), k.scale);
    // The mirroring and the anchor are set by separate calls that must agree: a mirrored fish
    // faces right and takes the right-hand anchor. Both facings are tried on one fish, so the
    // second call also has to replace the first one's anchor.
    fish->setFlipX(true);
    fish->fnForFixAnchor(true);
    EXPECT_EQ(fish->anchor(), k.right);
    fish->setFlipX(false);
    fish->fnForFixAnchor(false);
    EXPECT_EQ(fish->anchor(), k.left);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FishKind,
    ::testing::Values(Kind{"betta", "armature/fish/fish/betta/douyu", "douyu", 1, {0.9, 0.5}, {0.1, 0.5}},
                      Kind{"grouper", "armature/fish/fish/grouper/shibanyu", "redaiyu2shibanyu", 0.8, {0.9, 0.35}, {0.1, 0.35}},
                      Kind{"lobster", "armature/fish/fish/lobster/longxia", "longxialongxia", 0.5, {0.7, 0.5}, {0.3, 0.5}},
                      Kind{"puffer", "armature/fish/fish/puffer/hetunyu2", "hetun", 1, {0.9, 0.6}, {0.1, 0.6}},
                      Kind{"tropicalfish", "armature/fish/fish/tropicalfish/redaiyu", "butterflyfish_fin07", 0.5,
                           {0.9, 0.3}, {0.1, 0.3}}),
    [](const auto& info) { return std::string(info.param.kind); });

// The wanted-count lines, N = 6 to 10, in a lobster round and in any other; five rounds in a row
// want five different kinds, so one of them is the lobster's.
TEST_F(FishGame, TheWantedCountLinesByCountAndKind) {
    // Both lists are ordered by count: entry 0 is the line for 6 fishes, entry 4 the one for 10.
    const std::vector<std::string> lobster{"008052", "008053", "008054", "008055", "008056"};
    const std::vector<std::string> others{"008029", "008030", "008031", "008032", "008033"};
    bool lobsterSeen = false;
    for (int round = 1; round <= 5; ++round) {
        if (round == 1) {
            enterFish(1);
        } else {
            // Set before the scene is entered, because the new layer takes its count from it:
            // round 3 must give 8 fishes.
            h.app().globals.CYCLE_SCENE_COUNT = round;
            h.app().game.enterScene("fish");
            h.frames(2);
        }
        ASSERT_TRUE(layer());
        ASSERT_EQ(layer()->count(), round + 5);
        bool isLobster = layer()->kind() == "lobster";
        lobsterSeen = lobsterSeen || isLobster;
        const auto& ids = isLobster ? lobster : others;
        for (int num = 1; num <= 5; ++num) EXPECT_EQ(layer()->effectIWantNumberpath(num), ids[size_t(num - 1)]);
        const std::string opening = isLobster ? "008050" : "008026", wanted = ids[size_t(round - 1)];
        // Sounds played in earlier rounds stay in the record, and an opening line recurs between
        // rounds. The totals are therefore read first, and each must rise by exactly one.
        int opened = played(opening), said = played(wanted);
        h.advance(2.6);
        EXPECT_EQ(played(opening), opened + 1) << "round " << round;
        EXPECT_EQ(played(wanted), said + 1) << "round " << round;
    }
    // Without a lobster round the lobster lines would go unchecked and the test would still pass.
    EXPECT_TRUE(lobsterSeen);
}

TEST(FishKinds, TableOrderAndIds) {
    const auto& t = number::fish::FishKindConfig::table();
    EXPECT_EQ(number::fish::FishKindConfig::keys(),
              (std::vector<std::string>{"betta", "puffer", "lobster", "tropicalfish", "grouper"}));
    // The ids follow the key order counted from 1, so tropicalfish, fourth in the list, has id 4.
    EXPECT_EQ(t.get("tropicalfish").asInt(), 4);
    EXPECT_TRUE(t.extended());
}

// A line piece from a to b with the turn and stretch it must get. The strip is 2 units high, so
// scaleY is half the distance: 100 units down gives 50. Rotation is in degrees, clockwise from
// hanging straight down, so an end to the left is 90 and one to the right is -90.
struct Piece {
    const char* name;
    Vec2 a, b;
    double rotation, scaleY;
};
void PrintTo(const Piece& p, std::ostream* os) { *os << p.name; }
class LinePieces : public FishData, public ::testing::WithParamInterface<Piece> {};

TEST_P(LinePieces, HangsFromATowardsB) {
    auto c = GetParam();
    auto piece = std::make_shared<number::fish::LineNode>();
    piece->fnForLineAToB(c.a, c.b);
    EXPECT_NEAR(piece->rotation(), c.rotation, 1e-9);
    EXPECT_NEAR(piece->scaleY(), c.scaleY, 1e-9);
    EXPECT_EQ(piece->position(), c.a);
    if (c.scaleY > 0) {
        // The strip's bottom end (2 units below its top centre, turned and stretched) is b.
        double rad = c.rotation * 3.14159265358979323846 / 180;
        Vec2 down{0, -2 * c.scaleY};
        // A clockwise turn with y pointing up. For DownLeftSlant the length is 50 and the rotation
        // about 36.87 degrees, so down is (0, -50) and the end comes out at (-30, -40), which is
        // b.
        Vec2 end{c.a.x + down.x * std::cos(rad) + down.y * std::sin(rad), c.a.y - down.x * std::sin(rad) + down.y * std::cos(rad)};
        EXPECT_NEAR(end.x, c.b.x, 1e-9);
        EXPECT_NEAR(end.y, c.b.y, 1e-9);
    }
}

// SamePoint fixes the result for a piece of no length: scaleY 0 and a rotation of 90 rather than
// an undefined angle.
INSTANTIATE_TEST_SUITE_P(Angles, LinePieces,
                         ::testing::Values(Piece{"StraightDown", {100, 300}, {100, 200}, 0, 50},
                                           Piece{"Right", {100, 300}, {180, 300}, -90, 40},
                                           Piece{"Left", {100, 300}, {40, 300}, 90, 30},
                                           Piece{"SamePoint", {100, 300}, {100, 300}, 90, 0},
                                           Piece{"DownLeftSlant", {0, 0}, {-30, -40},
                                                 90 - std::atan2(40, 30) * 180 / 3.14159265358979323846, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

// A missing picture: the labelled box, reported once for every piece, hangs from a to b as well.
TEST_F(FishData, APieceWithoutItsPictureStandsInAndStillHangsFromAToB) {
    engine::ValueMap params{{"img", "fish/fishinggear/none.png"}};
    for (double length : {100.0, 240.0}) {
        auto piece = std::make_shared<number::fish::LineNode>(engine::Value(params));
        h.scene()->addChild(piece);
        EXPECT_TRUE(piece->isStandIn());
        piece->fnForLineAToB({100, 300}, {100, 300 - length});
        EXPECT_NEAR(piece->scaleY() * piece->contentSize().height, length, 1e-9);
    }
    // Stops here if the list is empty, since front() below needs an entry.
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(h.errors().front(), "image not found: fish/fishinggear/none.png");
}

TEST_F(FishData, WaveWindowSlidesAndWrapsAfterAWidth) {
    auto wave = std::make_shared<number::fish::WaveNode>();
    h.scene()->addChild(wave);
    int w = int(wave->contentSize().width);
    ASSERT_EQ(w, 1024);
    wave->scrollStep();
    // The window moves left by one from 0, and -1 wraps to the last column, 1023.
    EXPECT_EQ(wave->textureRect().origin.x, w - 1);
    // With the step above this makes 1024 steps, one full width, so the offset must be back at 0
    // and not at -1024.
    for (int i = 1; i < w; ++i) wave->scrollStep();
    EXPECT_EQ(wave->offset(), 0);
    EXPECT_EQ(wave->textureRect().origin.x, 0);
    wave->scrollStep();
    EXPECT_EQ(wave->textureRect().origin.x, w - 1);
    // A plain % in C++ keeps the sign, giving -1 for -1 % 8, so negative positions have to be
    // brought back into 0 to 7. The -9 case goes past a whole width and still lands on 7.
    EXPECT_EQ(number::fish::waveWindowX(-1, 8), 7);
    EXPECT_EQ(number::fish::waveWindowX(-9, 8), 7);
    EXPECT_EQ(number::fish::waveWindowX(3, 8), 3);
    // seaCycleMove: repeat wrapping, one step a frame at the default speed.
    wave->seaCycleMove();
    // A window that starts near the right edge runs past it, and repeat wrapping fills that part
    // from the picture's left side.
    EXPECT_TRUE(wave->texture()->params.repeat);
    h.frames(3);
    // One step by hand since the last wrap and three by frames make four: 1024 - 4 = 1020.
    EXPECT_EQ(wave->textureRect().origin.x, w - 4);
}

}  // namespace
}  // namespace fish_test
