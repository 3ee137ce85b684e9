// The win show of the reward window on a bare scene, per game: confetti, the monster's entry, the
// light, the pom-poms, the board's entry and rise, the burst and halo, and the score's start.
#include <gtest/gtest.h>

#include "engine/audio.h"
#include "packs/monster/app/common/popup.h"
#include "packs/monster/app/common/winMonster.h"
#include "monster_fixture.h"

namespace {

using monster_test::MonsterGame;
constexpr const char* kPlusScore = "sound/monster/effect/reward/plusscore.mp3";

struct Show {
    int game;
    bool pomPoms;
    double board;  // the board starts to slide in
    double lightOut;
};
void PrintTo(const Show& s, std::ostream* os) { *os << "game " << s.game; }

class WinShow : public MonsterGame, public ::testing::WithParamInterface<Show> {};

TEST_P(WinShow, Timeline) {
    const Show s = GetParam();
    auto bare = startBare();
    auto layer = monster::popup::create(200, nullptr, s.game, 2);
    bare->addChild(layer);
    EXPECT_EQ(countPlayed("sound/monster/effect/reward/wineffect.mp3"), 1);
    EXPECT_EQ(h.audio().music(), "sound/monster/music/quiet.mp3");
    auto monster = h.findType<monster::winMonster>();
    ASSERT_TRUE(monster);
    EXPECT_EQ(monster->position(), monster::winMonster::entryPlace(s.game));
    EXPECT_EQ(monster->localZ(), monster::popup::kMonsterZ);
    auto board = monster::popup::state().window.lock();
    auto beam = h.find("lightBeam");
    ASSERT_TRUE(board && beam);
    EXPECT_EQ(beam->scaleY(), 0);

    // Frames counted from the window's creation.
    int frame = 0;
    auto at = [&](double seconds) {
        int target = int(seconds * 60 + 0.5);
        h.frames(target - frame);
        frame = target;
    };
    at(0.2 + 1.0 / 60);
    EXPECT_EQ(countNamed("flower"), 2);  // two streams of confetti
    at(1.2);
    EXPECT_NEAR(beam->scaleY(), 1.05, 1e-9);
    at(s.board - 1.0 / 60);
    EXPECT_EQ(board->position().y, -100);
    EXPECT_EQ(countNamed("handLeft"), s.pomPoms ? 1 : 0);
    at(s.board + 2.0 / 60);
    EXPECT_GT(board->position().y, -100);
    EXPECT_EQ(board->localZ(), monster::popup::kBoardZ);
    at(s.lightOut + 2.0 / 60);
    EXPECT_EQ(beam->scaleY(), 0);
    at(s.board + 0.4 + 2.0 / 60);
    EXPECT_EQ(board->localZ(), monster::popup::kBoardRaisedZ);
    at(s.board + 0.8 - 1.0 / 60);
    EXPECT_EQ(countNamed("winParticle") + countNamed("sunshine"), 0);
    at(s.board + 0.8 + 2.0 / 60);
    EXPECT_EQ(countNamed("sunshine"), 1);
    EXPECT_EQ(countNamed("winParticle"), 1);
    at(s.board + 1.3 - 1.0 / 60);
    EXPECT_EQ(countPlayed(kPlusScore), 0);
    at(s.board + 1.3 + 2.0 / 60);
    EXPECT_EQ(countPlayed(kPlusScore), 1);
    // The confetti stopped with the dance: the last pieces have landed and gone.
    h.advance(3.1);
    EXPECT_EQ(countNamed("flower"), 0);
    EXPECT_NEAR(monster->scale(), 0.6, 1e-9);
    EXPECT_EQ(monster::numberRun::shown(), "200");
    expectNoErrors();
}

INSTANTIATE_TEST_SUITE_P(Games, WinShow,
                         ::testing::Values(Show{1, true, 4.7, 5.1}, Show{2, false, 5.2, 5.4}, Show{3, true, 4.7, 5.1}),
                         [](const auto& info) { return "game" + std::to_string(info.param.game); });

}  // namespace
