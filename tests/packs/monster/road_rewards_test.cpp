// The monster pack's map and reward window as a child meets them: a find-me win that hops past two
// stations to the third, the map's close, the win show and the score roll, the way home; a
// connect-me win (spins, no pom-poms); three misses and the short show; the back button mid-roll.
#include <gtest/gtest.h>

#include "framework/store.h"
#include "packs/monster/app/common/scene/ButtonLayer.h"
#include "packs/monster/app/common/scene/MonsterScene.h"
#include "packs/monster/app/gameplay/layer/MainLayer.h"
#include "packs/monster/app/standin/RoundLayer.h"
#include "packs/monster/app/standin/RoundMonster.h"
#include "support/road.h"

namespace {

using testing_support::Road;

class MonsterRoad : public ::testing::Test {
protected:
    MonsterRoad() : h(testing_support::packHarness("monster")), road(*h) {}

    std::shared_ptr<monster::standin::RoundLayer> round() const {
        return h->findType<monster::standin::RoundLayer>();
    }
    void enter(int game) {
        road.tap(monster::gameplay::Main::badgePlace(game));
        road.frames(1);
        ASSERT_TRUE(round());
    }
    void tapMonster(size_t i) { road.tap(round()->monsters().at(i)->position()); }
    void winRound() {
        for (size_t i = 0; i < round()->monsters().size(); ++i) tapMonster(i);
    }
    std::shared_ptr<engine::Node> popup() const { return h->find("popup"); }
    // Steps frame by frame until the reward window opens; its first frame.
    int waitForWindow() {
        int limit = road.frame() + 60 * 12;
        while (!popup() && road.frame() < limit) road.frames(1);
        EXPECT_TRUE(popup()) << "no reward window";
        if (auto p = popup()) road.watch(p);
        return road.frame();
    }
    // Steps to t seconds after `from` (a frame count of the road) and records the window.
    void windowAt(int from, double t, const std::string& label) {
        int target = from + int(t * 60 + 0.5);
        if (target > road.frame()) road.frames(target - road.frame());
        auto p = popup();
        ASSERT_TRUE(p) << label;
        road.moment(label, *p);
    }

    std::unique_ptr<testing_support::Harness> h;
    Road road;
};

TEST_F(MonsterRoad, FindMeWinHopsShowsAndRollsHome) {
    qx::ST::setNumber(monster::standin::RoundLayer::storeKey(1), 2);
    road.start();
    road.moment("home");
    enter(1);
    road.moment("find-me level 3");
    winRound();
    auto map = round()->map();
    ASSERT_TRUE(map);
    road.moment("map built", *map);
    road.watch(map);
    int start = road.frame();
    // Twelve hops of 0.45 s: every few hops, the arrival, the dance and the close.
    for (double t : {0.45, 1.8, 3.6, 5.4}) {
        road.frames(start + int(t * 60 + 0.5) - road.frame());
        road.moment("map " + std::to_string(int(t * 100)) + " cs", *map);
    }
    int arrival = road.frame();
    for (double t : {0.3, 0.9, 1.5, 1.9, 2.1, 2.3}) {
        road.frames(arrival + int(t * 60 + 0.5) - road.frame());
        road.moment("arrived +" + std::to_string(int(t * 100)) + " cs", *map);
    }
    int show = waitForWindow();
    road.moment("map closed", *map);
    for (double t : {0.0, 0.3, 0.5, 1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 4.7, 5.0, 5.1, 5.3, 5.5, 6.0, 6.1, 6.2})
        windowAt(show, t, "win show +" + std::to_string(int(t * 100)) + " cs");
    road.advance(0.5);
    road.moment("rolled");
    road.advance(5.1);
    road.moment("home again");
    testing_support::expectGolden("monster/find_me_win", road.text());
}

TEST_F(MonsterRoad, ConnectMeWinSpinsWithoutPomPoms) {
    road.start();
    enter(2);
    road.moment("connect-me level 1");
    winRound();
    int show = waitForWindow();
    for (double t : {0.0, 0.3, 1.0, 1.5, 1.75, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.2, 5.6, 6.0, 6.5, 6.8})
        windowAt(show, t, "win show +" + std::to_string(int(t * 100)) + " cs");
    testing_support::expectGolden("monster/connect_me_win", road.text());
}

TEST_F(MonsterRoad, ThreeMissesGiveTheShortShow) {
    road.start();
    enter(3);
    road.moment("sort-me level 1");
    tapMonster(1);
    tapMonster(2);
    tapMonster(3);
    int show = road.frame();
    for (double t : {0.0, 0.4, 0.8, 1.3, 1.4})
        windowAt(show, t, "short show +" + std::to_string(int(t * 100)) + " cs");
    road.advance(5.5);
    road.moment("home again");
    testing_support::expectGolden("monster/sort_me_loss", road.text());
}

TEST_F(MonsterRoad, BackMidRollStopsTheCount) {
    qx::ST::setNumber(monster::standin::RoundLayer::storeKey(1), 2);
    road.start();
    enter(1);
    winRound();
    int show = waitForWindow();
    // The roll of 160 by 22 a frame starts 6 s into the show and takes eight frames.
    windowAt(show, 6.05, "rolling");
    auto* scene = dynamic_cast<monster::MonsterScene*>(h->scene());
    ASSERT_TRUE(scene);
    auto back = scene->getButtonLayer()->backButton();
    ASSERT_TRUE(back);
    road.tap(back->position());
    road.moment("left mid-roll");
    road.advance(6);
    road.moment("home, nothing follows");
    testing_support::expectGolden("monster/leave_mid_roll", road.text());
}

}  // namespace
