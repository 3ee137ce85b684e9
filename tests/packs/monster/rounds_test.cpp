// Find-me and sort-me played through their touch surface: a later level's map run and win show,
// the way home by a tap on the return layer or by itself; three misses; the back button mid-roll.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <iostream>
#include <limits>

#include "engine/audio.h"
#include "engine/log.h"
#include "host/app.h"
#include "packs/monster/app/common/mapLayer.h"
#include "packs/monster/app/common/popup.h"
#include "packs/monster/app/common/station.h"
#include "packs/monster/app/common/winMonster.h"
#include "packs/monster/app/gameplay/layer/MainLayer.h"
#include "packs/monster/app/standin/ReturnLayer.h"
#include "monster_fixture.h"

namespace {

using monster_test::MonsterGame;
using ::testing::EndsWith;
// One jump effect is counted per hop on the road, so the difference between two counts gives the
// hops made.
constexpr const char* kJump = "sound/monster/effect/reward/jump.mp3";
constexpr const char* kArrive = "sound/monster/effect/reward/jumpto.mp3";
constexpr const char* kPlusScore = "sound/monster/effect/reward/plusscore.mp3";

class Rounds : public MonsterGame {
protected:
    // Taps the game's badge on the home and gives the round one frame to appear. A failed ASSERT
    // leaves just this helper, not the test that called it.
    void enter(int game) {
        tapAt(monster::gameplay::Main::badgePlace(game));
        h.frames(1);
        ASSERT_TRUE(round());
        ASSERT_EQ(round()->game(), game);
    }
    // Starts with levels already won and enters the game from the home.
    void enterAfter(int game, int wonBefore) {
        // The store is filled before the round opens, since the round takes its level from it: 2
        // levels won open level 3.
        setWon(game, wonBefore);
        start();
        enter(game);
        EXPECT_EQ(round()->level(), wonBefore + 1);
    }
    // Counts the log's entries into the home since the start, so callers compare a reading taken
    // before a step with one taken after it.
    int switchesHome() const {
        int n = 0;
        for (const auto& l : const_cast<testing_support::Harness&>(h).engine().log.printed())
            if (l == "enterScene gameplay") ++n;
        return n;
    }
    // Gives an empty string for a node that is no sprite or has no texture, so the comparison
    // fails with a message instead of a null access.
    std::string imageOf(const std::shared_ptr<engine::Node>& n) const {
        auto* s = dynamic_cast<engine::Sprite*>(n.get());
        return s && s->texture() ? s->texture()->key() : "";
    }
    // Wins the round and waits for the arrival at its station; gives the hops made.
    int winAndArrive() {
        // The hops are a difference of counts, but the arrival is awaited as a total of one, so
        // this serves one win per test. The 15 s limit leaves room for 15 hops of 0.45 s, about
        // 6.8 s.
        int jumps = countPlayed(kJump);
        tapAllInOrder();
        EXPECT_GT(framesUntil([&] { return countPlayed(kArrive) == 1; }, 15), 0);
        return countPlayed(kJump) - jumps;
    }
    // Later calls overwrite earlier ones, so this is the handle of the latest play, or 0 when the
    // path was not played.
    int handle(const char* path) {
        int out = 0;
        for (const auto& c : h.audio().calls())
            if (c.op == "effect" && c.path == path) out = c.handle;
        return out;
    }
};

TEST_F(Rounds, FindMeThirdLevelThenATapOnTheReturnLayer) {
    enterAfter(1, 2);
    ASSERT_EQ(round()->monsters().size(), 8u);
    EXPECT_EQ(round()->background()->getProperty("imgName").asString(), "findme/bg3.png");
    // The third station of this road is place 12, hence twelve hops.
    EXPECT_EQ(winAndArrive(), 12);
    auto map = round()->map();
    EXPECT_EQ(won(1), 3);
    // Indices are one below the places: 3 and 7 are the passed stations 4 and 8, 11 is station 12
    // where the monster has arrived, and 15 is station 16, still ahead.
    for (size_t s : {3u, 7u}) EXPECT_THAT(imageOf(map->locusPoints()[s]), EndsWith("reward/station2.png")) << s;
    EXPECT_TRUE(map->locusPoints()[11]->isInAction());
    EXPECT_THAT(imageOf(map->locusPoints()[15]), EndsWith("reward/station1.png"));
    EXPECT_EQ(round()->background()->getProperty("imgName").asString(), "findme/bg4.png");

    ASSERT_GT(framesUntil([&] { return countNamed("popup") == 1; }, 3), 0);
    // Stops 4.45 s after the window was seen, just before the pom-poms; the next wait gives them
    // six frames, so they must appear by 4.55 s.
    h.advance(4.5 - 3.0 / 60);
    EXPECT_EQ(countNamed("handLeft"), 0);
    EXPECT_GT(framesUntil([&] { return countNamed("handLeft") == 1 && countNamed("handRight") == 1; }, 0.1), 0);

    ASSERT_GT(framesUntil([&] { return countPlayed(kPlusScore) == 1; }, 3), 0);
    ASSERT_GT(framesUntil([&] { return monster::numberRun::shown() == "160"; }, 1), 0);
    h.frames(1);
    ASSERT_EQ(round()->returnLayer()->touchState(), engine::TouchState::On);
    int before = switchesHome();
    // The middle of the 960x540 screen, which the return layer covers once the roll is over.
    h.tap(480, 270);
    EXPECT_EQ(sceneName(), "gameplay");
    EXPECT_EQ(scene()->params()["index"].asInt(), 2);
    // Left alone, the round goes home 5 s after the roll. Waiting 6 s shows that the tap's switch
    // is not followed by a second one.
    h.advance(6);
    EXPECT_EQ(switchesHome() - before, 1);
    EXPECT_EQ(sceneName(), "gameplay");
    expectNoErrors();
}

TEST_F(Rounds, SortMeLastLevelRunsTheWholeRoad) {
    enterAfter(3, 3);
    EXPECT_EQ(round()->monsters().size(), 9u);
    // The fourth and last station is place 15, the end of the road, so the monster hops along all
    // of it.
    EXPECT_EQ(winAndArrive(), 15);
    auto map = round()->map();
    EXPECT_THAT(imageOf(map->locusPoints().back()), EndsWith("reward/endPoint2.png"));
    EXPECT_FALSE(map->locusPoints().back()->isInAction());
    EXPECT_EQ(round()->background()->getProperty("imgName").asString(), "classme/bg4.png");  // capped at the last

    ASSERT_GT(framesUntil([&] { return countNamed("popup") == 1; }, 3), 0);
    auto monster = h.findType<monster::winMonster>();
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->index(), 3);
    h.advance(4.6);
    EXPECT_EQ(countNamed("handLeft"), 1);  // sort-me throws its pom-poms
    ASSERT_GT(framesUntil([&] { return countPlayed(kPlusScore) == 1; }, 3), 0);
    // The score sound lasts as long as the roll, so its end marks the moment when the full score
    // is shown and the 5 s wait for home begins.
    ASSERT_GT(framesUntil([&] { return !h.audio().isPlaying(handle(kPlusScore)); }, 1), 0);
    EXPECT_EQ(monster::numberRun::shown(), "180");
    int home = framesUntil([&] { return sceneName() == "gameplay"; }, 6);
    // Accepts 299 to 301 frames. A wait that ran out gives -1 and fails here too.
    EXPECT_NEAR(home / 60.0, 5.0, 1.5 / 60);
    expectNoErrors();
}

TEST_F(Rounds, ThreeMissesGiveTheShortShow) {
    start();
    enter(1);
    // The right order starts at index 0, which is left untapped, so each of these three taps is a
    // miss.
    tapMonster(1);
    tapMonster(2);
    EXPECT_EQ(countNamed("popup"), 0);
    tapMonster(3);
    EXPECT_EQ(round()->misses(), 3);
    EXPECT_EQ(countNamed("popup"), 1);
    EXPECT_EQ(round()->touchState(), engine::TouchState::Off);
    EXPECT_EQ(countPlayed("sound/monster/effect/reward/faildeffect.mp3"), 1);
    EXPECT_EQ(h.audio().music(), "sound/monster/music/quiet.mp3");
    auto board = monster::popup::state().window.lock();
    ASSERT_TRUE(board);
    EXPECT_GT(board->position().y, -100);  // sliding in at once
    auto small = h.findType<monster::winMonster>();
    ASSERT_TRUE(small);
    EXPECT_EQ(small->getParent(), board.get());
    EXPECT_DOUBLE_EQ(small->scale(), 0.7);
    int roll = framesUntil([&] { return countPlayed(kPlusScore) == 1; }, 2);
    // 1.3 s are 78 frames, so about 76 are left to count here.
    EXPECT_NEAR((roll + 2) / 60.0, 1.3, 1.5 / 60);  // the third tap's two frames came first
    shot("monster_fail_show.png");
    EXPECT_EQ(countNamed("flower"), 0);
    EXPECT_EQ(countNamed("lightSpot") + countNamed("lightBeam"), 0);
    EXPECT_FALSE(round()->map());
    EXPECT_EQ(won(1), 0);
    h.frames(2);
    EXPECT_EQ(monster::numberRun::shown(), "0");
    expectNoErrors();
}

TEST_F(Rounds, BackMidRollStopsTheCountAndTheNextWindowBindsNothing) {
    start();
    enter(1);
    // Holding the old layer keeps it alive after its scene is gone, so its state can still be
    // checked at the end.
    auto oldReturn = std::static_pointer_cast<engine::Node>(round()->returnLayer());
    // A score of 1000 keeps the roll running past the ten frames below; the 160 of a level 3 win
    // would be done in eight.
    scene()->addChild(monster::popup::create(1000, oldReturn, 1, 1), monster::MonsterScene::kPopupZ);
    ASSERT_GT(framesUntil([&] { return countPlayed(kPlusScore) == 1; }, 2), 0);
    h.frames(10);
    int counting = handle(kPlusScore);
    ASSERT_TRUE(h.audio().isPlaying(counting));
    auto back = scene()->getButtonLayer()->backButton();
    ASSERT_TRUE(back);
    tapAt(back->position());
    ASSERT_EQ(sceneName(), "gameplay");
    EXPECT_FALSE(h.audio().isPlaying(counting));
    int before = switchesHome();

    // A window without a return layer on the home: the roll ends, nothing is bound, no switch.
    scene()->addChild(monster::popup::create(40, nullptr, 2, 1), monster::MonsterScene::kPopupZ);
    // The count runs over the whole test, so the second window's roll makes it two.
    ASSERT_GT(framesUntil([&] { return countPlayed(kPlusScore) == 2; }, 2), 0);
    h.frames(3);
    EXPECT_EQ(monster::numberRun::shown(), "40");
    // Longer than the 5 s after which a bound return layer would go home by itself.
    h.advance(6);
    EXPECT_EQ(oldReturn->touchState(), engine::TouchState::Off);
    EXPECT_EQ(oldReturn->runningActionCount(), 0);
    EXPECT_EQ(switchesHome(), before);
    EXPECT_EQ(sceneName(), "gameplay");
    expectNoErrors();
}

// A damaged or edited store: the highest level won is never converted unchecked; the round starts at
// level 1, the log names the key, and a win stores level 1.
class DamagedLevelWon : public Rounds, public ::testing::WithParamInterface<double> {};

TEST_P(DamagedLevelWon, TheRoundStartsAtTheFirstLevel) {
    setWon(2, GetParam());
    start();
    enter(2);
    EXPECT_EQ(round()->level(), 1);
    int naming = 0;
    // The key is searched with its quotes, so a longer key that contains it does not count.
    for (const auto& l : h.engine().log.printed())
        naming += l.find("\"" + monster::standin::RoundLayer::storeKey(2) + "\"") != std::string::npos;
    EXPECT_EQ(naming, 1);
    winAndArrive();
    EXPECT_EQ(won(2), 1);
    expectNoErrors();
}

// Names are picked by parameter index, so this list must keep the order and length of the values
// below. LargestInt is the case where adding one to reach the next level would overflow an int.
const char* const kStoredNames[] = {"Huge", "Infinite", "NaN", "LargestInt", "Negative", "AboveLastStation"};

INSTANTIATE_TEST_SUITE_P(Stored, DamagedLevelWon,
                         ::testing::Values(1e20, std::numeric_limits<double>::infinity(),
                                           std::numeric_limits<double>::quiet_NaN(), 2147483647.0, -5.0, 1000.0),
                         [](const auto& info) { return std::string(kStoredNames[info.index]); });

}  // namespace
