// Connect-me played through its touch surface: home badge, the five monsters in order with their
// dots, the map to the first station, the win show, the rolling score and the way home.
#include <gtest/gtest.h>

#include <iostream>

#include "engine/audio.h"
#include "host/app.h"
#include "packs/monster/app/common/locusPoint.h"
#include "packs/monster/app/common/mapLayer.h"
#include "packs/monster/app/common/mapMonster.h"
#include "packs/monster/app/common/p_data.h"
#include "packs/monster/app/common/popup.h"
#include "packs/monster/app/common/station.h"
#include "packs/monster/app/gameplay/layer/MainLayer.h"
#include "packs/monster/app/standin/RoundBackground.h"
#include "packs/monster/app/standin/ReturnLayer.h"
#include "monster_fixture.h"

namespace {

using monster_test::MonsterGame;
namespace pd = monster::p_data;
constexpr const char* kPlusScore = "sound/monster/effect/reward/plusscore.mp3";

class ConnectMe : public MonsterGame {};

TEST_F(ConnectMe, FirstLevelFromHomeToHomeAgain) {
    start();
    shot("monster_home.png");
    tapAt(monster::gameplay::Main::badgePlace(2));
    h.frames(1);
    ASSERT_EQ(sceneName(), "connectme");
    auto r = round();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->level(), 1);
    ASSERT_EQ(r->monsters().size(), 5u);
    auto places = *pd::getPoints(5, 1);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(r->monsters()[i]->position(), places[i]);

    tapMonster(0);
    EXPECT_EQ(countNamed("dot"), 0);
    tapMonster(1);
    EXPECT_EQ(countNamed("dot"), 11);
    tapMonster(2);
    tapMonster(3);
    shot("monster_connectme_dots.png");
    tapMonster(4);  // the last right tap wins the level
    EXPECT_EQ(r->score(), 100);
    EXPECT_EQ(won(2), 1);
    auto map = r->map();
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getParent(), r.get());
    // The badge monster stood on the start marker (it has already left on its first hop).
    EXPECT_EQ(map->childByName("startpoint")->position(), (engine::Vec2{235, 445}));
    EXPECT_EQ(map->monster()->anchor(), (engine::Vec2{0.5, 0}));
    EXPECT_LT(map->monster()->position().x, 260.0);

    // Four hops of 0.45 s; the tap's two frames already ran.
    int jumps = countPlayed("sound/monster/effect/reward/jump.mp3");
    h.advance(0.9 - 2.0 / 60);
    shot("monster_map_hop.png");
    int arrival = framesUntil([&] { return countPlayed("sound/monster/effect/reward/jumpto.mp3") == 1; }, 2);
    ASSERT_GT(arrival, 0);
    EXPECT_NEAR(0.9 + arrival / 60.0, 1.8, 2.5 / 60);
    EXPECT_EQ(countPlayed("sound/monster/effect/reward/jump.mp3") - jumps, 4);
    EXPECT_EQ(map->correntStation(), 5);
    EXPECT_NEAR(map->monster()->position().x, map->locusPos()[3].x, 1e-6);
    EXPECT_NEAR(map->monster()->position().y, map->locusPos()[3].y, 1e-6);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::dynamic_pointer_cast<monster::locusPoint>(map->locusPoints()[size_t(i)])->isLit());
    EXPECT_FALSE(std::dynamic_pointer_cast<monster::locusPoint>(map->locusPoints()[4])->isLit());
    EXPECT_TRUE(map->locusPoints()[3]->isInAction());  // the station flickers
    EXPECT_EQ(r->background()->changedTo(), 1);       // at once, at arrival
    EXPECT_EQ(r->background()->getProperty("imgName").asString(), "connectme/bg2.png");

    // The callback 2.4 s later opens the win window.
    int opened = framesUntil([&] { return countNamed("popup") == 1; }, 3);
    EXPECT_NEAR(opened / 60.0, 2.4, 1.5 / 60);
    EXPECT_FALSE(map->isVisible());
    auto board = monster::popup::state().window.lock();
    ASSERT_TRUE(board);
    double startY = board->position().y;
    h.advance(5.1);
    EXPECT_EQ(board->position().y, startY);  // still waiting below the screen
    h.advance(0.2);
    EXPECT_GT(board->position().y, startY);  // slid in at 5.2 s
    EXPECT_EQ(countNamed("handLeft") + countNamed("handRight"), 0);  // no pom-poms in connect-me

    // The score rolls 22 a frame from 6.5 s: 100 on the fifth frame.
    int rollStart = framesUntil([&] { return countPlayed(kPlusScore) == 1; }, 2);
    ASSERT_GT(rollStart, 0);
    EXPECT_EQ(monster::numberRun::shown(), "22");  // the first frame of the roll
    int rolled = framesUntil([&] { return monster::numberRun::shown() == "100"; }, 1);
    EXPECT_EQ(rolled + 1, 5);
    shot("monster_win_score.png");
    const auto& calls = h.audio().calls();
    int handle = 0;
    for (const auto& c : calls)
        if (c.op == "effect" && c.path == kPlusScore) {
            EXPECT_TRUE(c.loop);
            handle = c.handle;
        }
    EXPECT_FALSE(h.audio().isPlaying(handle));
    EXPECT_EQ(r->returnLayer()->touchState(), engine::TouchState::On);

    int home = framesUntil([&] { return sceneName() == "gameplay"; }, 6);
    EXPECT_NEAR(home / 60.0, 5.0, 2.0 / 60);
    EXPECT_EQ(scene()->params()["index"].asInt(), 2);
    expectNoErrors();

    tapAt(monster::gameplay::Main::badgePlace(2));
    h.frames(1);
    ASSERT_EQ(sceneName(), "connectme");
    EXPECT_EQ(round()->level(), 2);
    EXPECT_EQ(round()->monsters().size(), 6u);
}

}  // namespace
