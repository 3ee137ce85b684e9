// The fish game's rules on the harness: the end of catching once, the silent mascot in the bucket
// phase, taps in the first second and one catch at a time, the cast and reel ticks, the fifth
// wanted fish on its end point, quick slot taps, a held fish that swims off, and the hand-over
// meeting the back button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/director.h"
#include "framework/screen_size.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/fish/config/ZuzuMovekeys.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "packs/number/app/goods/layer/MainLayer.h"
#include "fish_fixture.h"

namespace fish_test {
namespace {

constexpr double kTol = 1.5 / 60;
namespace keys = number::fish::ZuzuMovekeys;
using engine::Vec2;

int named(testing_support::Harness& h, const std::string& name) {
    return int(h.findAll([&](engine::Node& n) { return n.name() == name; }).size());
}

struct FishRules : FishGame {
    // Catches n wanted fish one after the other; the landing times.
    std::vector<double> catchAll(int n) {
        std::vector<double> out;
        for (int k = 0; k < n; ++k) {
            auto c = catchOne();
            EXPECT_GT(c.landing, 0) << k;
            EXPECT_FALSE(c.refused) << k;
            out.push_back(now());
        }
        return out;
    }
};

// ---- the end of catching ----

TEST_F(FishRules, TheLastTwoCatchesWithinASecondEndCatchingOnce) {
    enterFish(1);
    h.advance(1.05);
    auto landings = catchAll(4);
    // Two more wanted fish within reach, so the sixth bite can follow the fifth landing at once.
    ASSERT_GT(waitFor([&] { return swimmers("obj").size() >= 3; }, 20), 0);
    for (double t : catchAll(2)) landings.push_back(t);
    ASSERT_EQ(landings.size(), 6u);
    ASSERT_LT(landings[5] - landings[4], 1.0) << "the sixth landed within 1 s of the fifth";
    double last = landings[5];
    EXPECT_GT(waitFor([&] { return layer()->mask() != nullptr; }, 3), 0);
    EXPECT_NEAR(now() - last, 2.0, kTol);
    EXPECT_GT(waitFor([&] { return layer()->finger() != nullptr; }, 3), 0);
    EXPECT_NEAR(now() - last, 4.0, kTol);
    h.advance(1.5);
    EXPECT_EQ(layer()->endRuns(), 1);
    EXPECT_EQ(sentStatix("FishEnd"), 1);
    EXPECT_EQ(played("00801009"), 1) << "one end cheer";
    EXPECT_EQ(played("008027") + played("008051"), 1) << "one prompt";
    EXPECT_EQ(named(h, "fishMask"), 1);
    EXPECT_EQ(named(h, "fishBucketFront"), 1);
    EXPECT_EQ(named(h, "fishBucketBack"), 1);
    EXPECT_EQ(named(h, "fishFinger"), 1);
    auto c = centreOf(*layer()->clearframeFishs().front());
    h.tap(c.x, c.y);
    EXPECT_EQ(layer()->fishJumpNumber(), 1);
    EXPECT_EQ(named(h, "fishFinger"), 0) << "the first slot tap takes the only finger away";
    h.advance(5);
    EXPECT_EQ(named(h, "fishFinger"), 0);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- the mascot's idle sound ----

TEST_F(FishRules, NoIdleSoundOnceTheBucketPhaseStarts) {
    enterFish(1);
    h.advance(1.05);
    catchAll(6);
    ASSERT_GT(waitFor([&] { return layer()->mask() != nullptr; }, 3), 0);
    auto zuzu = layer()->zuzu();
    EXPECT_TRUE(zuzu->isEnd());
    EXPECT_EQ(*zuzu->moveId(), keys::breathing.name);
    int idle = played(number::fish::ZuzuArmature::kIdleSound);
    h.advance(12);  // many breaths
    EXPECT_EQ(played(number::fish::ZuzuArmature::kIdleSound), idle);
}

TEST_F(FishRules, AnIdleSoundArmedBeforeTheEndFlagPlaysNothing) {
    enterFish(1);
    h.advance(0.5);
    auto zuzu = layer()->zuzu();
    int idle = played(number::fish::ZuzuArmature::kIdleSound);
    zuzu->fnForSoundStandby();  // the 1.5-s delay is running, no sound handle yet
    EXPECT_FALSE(zuzu->soundTag());
    h.advance(0.5);
    zuzu->setIsend(true);
    h.advance(3);
    EXPECT_EQ(played(number::fish::ZuzuArmature::kIdleSound), idle);
    EXPECT_FALSE(zuzu->soundTag());
}

// The breathing is started twice at the entry (by the actor base and by the layer); between them
// they arm one idle sound, and from then on one comes with each breath (the placeholder's breath:
// 48 frames at 24/60, 2 s).
TEST_F(FishRules, OneIdleSoundPerBreathFromTheEntry) {
    enterFish(1);
    const double entered = now();
    std::vector<double> heard;
    while (now() - entered < 9.9) {
        h.frames(1);
        for (int n = played(number::fish::ZuzuArmature::kIdleSound); int(heard.size()) < n;)
            heard.push_back(now() - entered);
    }
    ASSERT_EQ(heard.size(), 5u);
    for (size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], 1.5 + 2.0 * double(i), 2 * kTol) << i;
}

TEST_F(FishRules, WhileCatchingTheIdleSoundComesBackAfterABreath) {
    enterFish(1);
    EXPECT_GT(waitFor([&] { return played(number::fish::ZuzuArmature::kIdleSound) > 0; }, 10), 0)
        << "the breathing mascot has an idle sound";
}

// ---- touches ----

TEST_F(FishRules, ATapInTheFirstSecondCasts) {
    enterFish(1);
    EXPECT_EQ(layer()->touchState(), engine::TouchState::Unbound);
    auto fish = swimmer("obj");
    ASSERT_TRUE(fish);
    auto p = bonePoint(*fish);
    Vec2 rest = layer()->fishhook()->position();
    h.tap(p.x, p.y);
    EXPECT_LT(now(), 0.5);
    EXPECT_FALSE(layer()->geTisAllowFish());
    EXPECT_TRUE(layer()->hasTimer());
    EXPECT_EQ(played("00801003"), 1);
    EXPECT_EQ(*layer()->zuzu()->moveId(), keys::throwRod.name);
    h.frames(3);
    EXPECT_GT((layer()->fishhook()->position() - rest).length(), 1) << "the hook goes out";
    EXPECT_GT(waitFor([&] { return layer()->number() == 1; }, 2), 0) << "and the fish bites";
}

TEST_F(FishRules, OneCatchAtATime) {
    enterFish(1);
    h.advance(1.05);
    ASSERT_GT(waitFor([&] { return swimmers("obj").size() >= 2; }, 20), 0);
    auto first = tapFish("obj");
    ASSERT_TRUE(first);
    h.frames(2);
    auto second = swimmer("obj");
    ASSERT_TRUE(second);
    auto p = bonePoint(*second);
    h.tap(p.x, p.y);
    EXPECT_TRUE(second->isInAction()) << "a second fish keeps swimming while the first is on the line";
    EXPECT_GT(waitFor([&] { return cheers() == 1; }, 3), 0);
    h.advance(0.5);
    EXPECT_EQ(layer()->number(), 1);
}

// A touch that begins on the fish's bones and ends anywhere else still catches it; claiming it
// silences the effects playing.
TEST_F(FishRules, ATouchFromTheBonesEndingElsewhereCatchesAndSilencesEffects) {
    enterFish(1);
    h.advance(1.05);
    auto fish = swimmer("obj");
    ASSERT_TRUE(fish);
    auto p = bonePoint(*fish);
    auto stops = [&] {
        int n = 0;
        for (auto& c : h.audio().calls()) n += c.op == "stopAll" ? 1 : 0;
        return n;
    };
    int before = stops();
    h.down(p.x, p.y);
    EXPECT_EQ(stops(), before + 1);
    h.frames(1);
    h.move(p.x + 200, p.y + 150);
    h.frames(1);
    h.up(p.x + 200, p.y + 150);
    EXPECT_EQ(played("00801003"), 1);
    EXPECT_FALSE(fish->isInAction()) << "it stopped swimming";
    EXPECT_GT(waitFor([&] { return layer()->number() == 1; }, 2), 0);
}

// The second cheer hides the gear until it ends; then the mascot breathes and shows it again.
TEST_F(FishRules, TheSecondCheerHidesTheGearUntilItEnds) {
    enterFish(1);
    h.advance(1.05);
    catchAll(1);
    EXPECT_TRUE(layer()->fishhook()->isVisible());
    EXPECT_EQ(*layer()->zuzu()->moveId(), keys::happyA.name);
    EXPECT_EQ(played("00801006"), 1);
    catchAll(1);
    EXPECT_EQ(*layer()->zuzu()->moveId(), keys::happyB.name);
    EXPECT_EQ(played("00801007"), 1);
    for (auto& node : layer()->fishingGear()) EXPECT_FALSE(node->isVisible());
    ASSERT_GT(waitFor([&] { return *layer()->zuzu()->moveId() == keys::breathing.name; }, 3), 0);
    for (auto& node : layer()->fishingGear()) EXPECT_TRUE(node->isVisible());
}

// A thrown-back fish pauses 0.5 s, then swims 100 lower by half the screen to the right (facing
// right) or the whole screen to the left, at 500 a second, and is replaced.
TEST_F(FishRules, AThrownBackFishSwimsOffAndIsReplaced) {
    enterFish(1);
    h.advance(1.05);
    auto fish = swimmer("other");
    ASSERT_TRUE(fish);
    auto c = catchOne("other");
    ASSERT_TRUE(c.refused);
    Vec2 landed = fish->position();
    double at = now();
    Vec2 by = fish->isFlipX() ? Vec2{qx::V::w() / 2, -100} : Vec2{-qx::V::w(), -100};
    h.advance(0.45);
    EXPECT_EQ(fish->position(), landed) << "the pause";
    ASSERT_GT(waitFor([&] { return fish->parent() == nullptr; }, 5), 0);
    EXPECT_NEAR(now() - at, 0.5 + by.length() / 500, 2.5 / 60);
    EXPECT_LT((fish->position() - (landed + by)).length(), 1e-6);
    EXPECT_EQ(count("other"), 2);
}

// ---- the cast and the reel, tick by tick ----

struct Reach {
    double distance;
    int moves;          // ticks that moved the hook
    double stopOffset;  // how far from the target it stopped
};
void PrintTo(const Reach& r, std::ostream* os) { *os << "distance " << r.distance; }

class HookTicks : public FishGame, public ::testing::WithParamInterface<Reach> {
protected:
    // A wanted fish held still at `at`.
    std::shared_ptr<FishBase> stillFish(Vec2 at) {
        auto fish = swimmer("obj");
        EXPECT_TRUE(fish);
        if (!fish) return nullptr;
        fish->stopAllActions();
        fish->setPosition(at);
        return fish;
    }
    // Frames until pred, counting those in which the hook moved.
    int movesUntil(const std::function<bool()>& pred) {
        int moves = 0;
        for (int i = 0; i < 200 && !pred(); ++i) {
            Vec2 before = layer()->fishhook()->position();
            h.frames(1);
            moves += (layer()->fishhook()->position() - before).length() > 1e-9 ? 1 : 0;
        }
        EXPECT_TRUE(pred());
        return moves;
    }
};

TEST_P(HookTicks, CastMeasuresBeforeItsMoveAndStopsWithoutMoving) {
    auto r = GetParam();
    enterFish(1);
    h.advance(1.05);
    Vec2 hook = layer()->fishhook()->position();
    auto fish = stillFish(hook + Vec2{r.distance, 0});
    ASSERT_TRUE(fish);
    layer()->fnForBeginFishing(*fish);
    int moves = movesUntil([&] { return layer()->number() == 1; });
    EXPECT_EQ(moves, r.moves);
    EXPECT_NEAR((fish->position() - layer()->fishhook()->position()).length(), r.stopOffset, 1e-6);
    EXPECT_EQ(*layer()->zuzu()->moveId(), keys::takeupLine.name);
}

TEST_P(HookTicks, ReelMeasuresBeforeItsMoveAndStopsWithoutMoving) {
    auto r = GetParam();
    enterFish(1);
    h.advance(1.05);
    Vec2 start = layer()->reelPoint() - Vec2{0, r.distance};
    layer()->fishhook()->setPosition(start);
    auto fish = stillFish(start);  // the cast stops on its first tick
    ASSERT_TRUE(fish);
    layer()->fnForBeginFishing(*fish);
    h.frames(1);
    ASSERT_EQ(layer()->number(), 1);
    int moves = movesUntil([&] { return cheers() == 1; });
    EXPECT_EQ(moves, r.moves);
    EXPECT_NEAR((layer()->reelPoint() - layer()->fishhook()->position()).length(), r.stopOffset, 1e-6);
    EXPECT_FALSE(layer()->hasTimer());
    for (double v : {fish->position().x, fish->position().y}) EXPECT_TRUE(std::isfinite(v));
}

// 20 steps of d/20: it stops at the first tick measuring under 10.
INSTANTIATE_TEST_SUITE_P(Distances, HookTicks,
                         ::testing::Values(Reach{5, 0, 5}, Reach{150, 19, 7.5}, Reach{250, 20, 0}),
                         [](const auto& info) { return "d" + std::to_string(int(info.param.distance)); });

// ---- the fifth wanted fish ----

// Put at x -100 or V.w + 100 by chance, the fifth may start on its own end point: it is replaced at
// once, and nothing gets a non-finite position.
TEST(FishFifth, OnItsEndPointItIsReplacedAtOnce) {
    int onEnd = 0;
    for (uint32_t seed = 1; seed <= 12 && onEnd < 2; ++seed) {
        struct Game : FishGame {
            explicit Game(uint32_t s) : FishGame(fishSettings("en", s)) {}
            void TestBody() override {}
            using FishGame::count;
            using FishGame::enterFish;
            using FishGame::fishes;
            using FishGame::h;
            using FishGame::waitFor;
        } g(seed);
        g.enterFish(1);
        std::vector<std::shared_ptr<FishBase>> first = g.fishes();
        ASSERT_EQ(first.size(), 6u);
        ASSERT_GT(g.waitFor([&] { return g.count("obj") == 5; }, 1.2), 0) << seed;
        g.h.frames(2);
        std::shared_ptr<FishBase> fifth;
        for (auto& f : g.fishes())
            if (std::find(first.begin(), first.end(), f) == first.end()) fifth = f;
        for (auto& f : g.fishes())
            EXPECT_TRUE(std::isfinite(f->position().x) && std::isfinite(f->position().y)) << seed;
        EXPECT_EQ(g.count("obj"), 5) << seed;
        EXPECT_EQ(g.fishes().size(), 7u) << seed;
        ASSERT_TRUE(fifth) << seed;
        if (std::abs(fifth->position().x - fifth->_pointStart.x) < 10) {
            // Near its spawn point, not at x -100 or V.w + 100: the replacement of one that started
            // on its end point.
            ++onEnd;
            EXPECT_TRUE(fifth->isInAction());
        }
        EXPECT_TRUE(g.h.errors().empty()) << g.h.errors().front();
    }
    EXPECT_GT(onEnd, 0) << "no seed put the fifth fish on its end point";
}

// ---- the bucket ----

// Slot fishes tapped in quick succession each show their own number on landing; the hand-over
// starts at the first bucket landing after the last tap, once.
TEST_F(FishRules, QuickSlotTapsCountEachLandingAndHandOverOnce) {
    enterFish(1);
    h.advance(1.05);
    catchAll(6);
    ASSERT_GT(waitFor([&] { return layer()->clearframeFishs().front()->touchState() == engine::TouchState::On; }, 5), 0);
    int cheersBefore = played("00801009");
    for (int k = 1; k <= 6; ++k) {
        auto c = centreOf(*layer()->clearframeFishs().at(size_t(k - 1)));
        h.tap(c.x, c.y);
        h.advance(0.05);
    }
    EXPECT_EQ(layer()->fishJumpNumber(), 6);
    ASSERT_FALSE(layer()->bucketNumber()->isVisible()) << "all tapped before the first landing";
    std::vector<int> seen;
    double firstLanding = -1;
    waitFor([&] {
        auto n = layer()->bucketNumber();
        if (n->isVisible() && (seen.empty() || seen.back() != shows(*n))) {
            seen.push_back(shows(*n));
            if (firstLanding < 0) firstLanding = now();
        }
        return seen.size() == 6;
    }, 3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "each landing shows its own number";
    EXPECT_TRUE(layer()->isClickEnd()) << "the first landing found all six tapped";
    EXPECT_EQ(sentStatix("FishBucketEnd"), 1);
    ASSERT_GT(waitFor([&] { return sceneName() == "goods"; }, 6), 0);
    EXPECT_NEAR(now() - firstLanding, 5.0, kTol);
    EXPECT_EQ(played("00801009"), cheersBefore + 1);
    EXPECT_EQ(sentStatix("FishBucketEnd"), 1);
    EXPECT_EQ(number::goods::GoodsDataMange::requireGoodsData().number, 6);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// A fish that swims off while the finger is on it loses the touch: its release casts nothing.
TEST_F(FishRules, AFishRemovedWhileHeldLosesTheTouch) {
    enterFish(1);
    h.advance(1.05);
    auto fish = swimmer("obj");
    ASSERT_TRUE(fish);
    auto p = bonePoint(*fish);
    h.down(p.x, p.y);
    h.frames(1);
    fish->fnForRemove();  // what the end of its path does
    h.frames(1);
    h.up(p.x, p.y);
    h.frames(2);
    EXPECT_EQ(played("00801003"), 0);
    EXPECT_FALSE(layer()->hasTimer());
    EXPECT_TRUE(layer()->geTisAllowFish());
    EXPECT_EQ(count("obj"), 5) << "and it is replaced";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}


// The back button's action (0.2 s after its release) in the frame the hand-over asks for the goods
// game: the first switch wins, the other is dropped, and the goods game plays on.
TEST_F(FishRules, HandOverAndBackButtonInOneFrameTheFirstSwitchWins) {
    enterFish(1);
    h.advance(1.05);
    catchAll(6);
    ASSERT_GT(waitFor([&] { return layer()->clearframeFishs().front()->touchState() == engine::TouchState::On; }, 5), 0);
    for (auto& slot : layer()->clearframeFishs()) {
        auto c = centreOf(*slot);
        h.tap(c.x, c.y);
    }
    ASSERT_GT(waitFor([&] { return layer()->isClickEnd(); }, 2), 0);
    ASSERT_GT(waitFor([&] { return h.engine().director().isSwitchPending(); }, 6), 0);
    size_t logged = h.engine().log.printed().size();
    number::buttonLayerOf(*layer()).btnBackforwardEvent();
    h.frames(2);
    EXPECT_EQ(sceneName(), "goods");
    bool dropped = false;
    const auto& lines = h.engine().log.printed();
    for (size_t i = logged; i < lines.size(); ++i) dropped = dropped || lines[i].find("enterScene select ignored") != std::string::npos;
    EXPECT_TRUE(dropped) << "the back button asked for the hub, too late";
    h.advance(3);
    EXPECT_EQ(sceneName(), "goods");
    EXPECT_TRUE(h.findType<number::goods::Main>());
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}


}  // namespace
}  // namespace fish_test
