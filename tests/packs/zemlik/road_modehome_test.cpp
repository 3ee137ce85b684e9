// The drawing pack's mode homes as a child meets them, on the development scene "modeHome": the
// title base's entry (title and shadow, the stars popping out and wobbling) and the title's
// squash; the dot-drawing cards rising, bobbing and leading to their shapes; the two-mode buttons
// with their ripples, sparkles and breathing, the first-visit hand and its taps, and the buttons'
// wiggle into "Select"; the free-drawing home on a Chinese device, whose music waits for the
// spoken title.
#include <gtest/gtest.h>

#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/gameplay/layer/DotMagicLayer.h"
#include "packs/zemlik/app/gameplay/layer/GuideMainLayer.h"
#include "packs/zemlik/app/gameplay/layer/NormalLayer.h"
#include "packs/zemlik/zemlik_road.h"

namespace {

namespace EGameMode = zemlik::EGameMode;
using zemlik::ControllInfo;
using zemlik_road::centre;
using zemlik_road::Road;
using zemlik_road::Timeline;
using zemlik_road::titleSquash;

// The title base's time line, from the build: title and shadow in 0.5 s, stars at 0.4, 0.5, 0.6
// and 0.7 s, each 0.5 s into its end point, stars 2 and 4 wobbling from 1 s.
void titleEntry(Timeline& tl, const engine::Node& home) {
    tl.moment(0.25, "flying in", home);
    tl.moment(0.4, "star 2 pops out", home);
    tl.moment(0.5, "title and shadow at rest, star 4 pops out", home);
    tl.moment(0.6, "star 1 pops out", home);
    tl.moment(0.7, "star 3 pops out", home);
    tl.moment(0.9, "star 2 out", home);
    tl.moment(1.0, "star 4 out, stars 1 and 3 wobbled once", home);
    tl.moment(1.2, "star 3 out", home);
    tl.moment(2.0, "stars 1 and 3 back, 2 and 4 wobbled once", home);
    tl.moment(3.0, "stars 2 and 4 back", home);
}

template <class Layer>
std::shared_ptr<Layer> enterHome(Road& road, testing_support::Harness& h, Timeline& tl) {
    h.app().game.enterScene("modeHome");
    tl.untilScene(h, "modeHome");
    auto home = h.findType<Layer>();
    EXPECT_TRUE(home);
    if (home) road.moment("home built");
    return home;
}

TEST(ModeHomeRoad, DotDrawingCardsRiseBobAndLeadToTheirShapes) {
    auto h = zemlik_road::harness();
    Road road(*h);
    road.start();
    ControllInfo::get().GAMEMODE = EGameMode::DotMagic;
    Timeline tl(road);
    auto home = enterHome<zemlik::gameplay::DotMagic>(road, *h, tl);
    ASSERT_TRUE(home);
    titleEntry(tl, *home);
    tl.moment(3.3, "the cards bob up", *home->item(3).node);
    tl.moment(3.6, "the cards bob down", *home->item(3).node);
    titleSquash(road, *home->title());

    // The left card: pressed it shrinks, released it drops away and its shape opens.
    auto& left = *home->item(3).node;
    road.down(centre(left));
    road.frames(1);
    road.moment("left card pressed", left);
    Timeline drop(road);
    road.up(centre(left));
    drop.moment(0.1, "left card dropping", left);
    drop.moment(0.2, "left card dropped", left);
    tl.untilScene(*h, "oval");
    road.note("arrived in " + h->scene()->sceneName);
    // The middle and right cards from a new home.
    for (int n : {1, 2}) {
        home = enterHome<zemlik::gameplay::DotMagic>(road, *h, tl);
        ASSERT_TRUE(home);
        tl.at(1.0);
        road.tap(centre(*home->item(n).node));
        tl.untilScene(*h, zemlik::lowerCase(home->item(n).sceneName));
        road.note("arrived in " + h->scene()->sceneName);
    }
    EXPECT_TRUE(h->errors().empty());
    testing_support::expectGolden("zemlik/modehome_dotmagic", road.text());
}

TEST(ModeHomeRoad, TwoModeButtonsTheFirstVisitHandAndSelect) {
    auto h = zemlik_road::harness();
    Road road(*h);
    road.start();
    ControllInfo::get().GAMEMODE = EGameMode::Normal;
    ControllInfo::get().isFirstEnterGameplay = true;
    Timeline tl(road);
    auto home = enterHome<zemlik::gameplay::Normal>(road, *h, tl);
    ASSERT_TRUE(home);
    tl.moment(0.2, "buttons about to enter", *home);
    tl.moment(0.45, "left side entering", *home);
    tl.moment(0.7, "left side in", *home);
    tl.moment(0.9, "right side in", *home);
    tl.moment(1.0, "ripple 1 round, left breathed in", *home);
    tl.moment(1.4, "ripple 2 round", *home);
    tl.moment(1.5, "hand sets off", *home);
    tl.moment(2.0, "left breathed out, right breathed in", *home);
    // The hand arrives at 2.5 s and taps: nine frames of 0.1 s, then 1.5 s still.
    auto hand = home->handle();
    ASSERT_TRUE(hand);
    tl.moment(2.5, "hand arrived", *hand);
    for (int f = 1; f <= 9; ++f) tl.moment(2.5 + 0.1 * f, "hand frame " + std::to_string(f), *hand);
    tl.moment(4.8, "hand resting", *hand);
    tl.moment(5.0, "hand taps again", *hand);
    tl.moment(5.5, "all at rest", *home);

    // The free-drawing button takes the hand away, wiggles and opens "Select" with scene id 2.
    Timeline wiggle(road);
    road.tap(centre(*home->btnZYH()));
    wiggle.moment(0.1, "free drawing wiggled", *home);
    tl.untilScene(*h, "Select");
    road.moment("select");

    // A new home shows no hand; the layer hands a touch on the title, or on the dot-drawing
    // button, to it; leaving stops the title's sound.
    home = enterHome<zemlik::gameplay::Normal>(road, *h, tl);
    ASSERT_TRUE(home);
    tl.at(1.0);
    road.tap({900, 500});
    road.tap(centre(*home->title()));
    tl.at(1.3);
    Timeline dot(road);
    road.tap(centre(*home->btnKPT()));
    dot.moment(0.1, "dot drawing wiggled", *home->btnKPT());
    tl.untilScene(*h, "Select");
    road.moment("select again");
    EXPECT_TRUE(h->errors().empty());
    testing_support::expectGolden("zemlik/modehome_normal", road.text());
}

TEST(ModeHomeRoad, FreeDrawingOnAChineseDeviceSpeaksTheTitleBeforeTheMusic) {
    auto h = zemlik_road::harness("zh");
    Road road(*h);
    road.start();
    ControllInfo::get().GAMEMODE = EGameMode::Ligature;
    ControllInfo::get().isFirstEnterGameplay = true;
    Timeline tl(road);
    auto home = enterHome<zemlik::gameplay::GuideMain>(road, *h, tl);
    ASSERT_TRUE(home);
    tl.moment(0.7, "stars out", *home);
    tl.at(1.3);
    road.note("music due");
    tl.moment(1.5, "hand sets off", *home);
    titleSquash(road, *home->title());
    EXPECT_TRUE(h->errors().empty());
    testing_support::expectGolden("zemlik/modehome_ligature", road.text());
}

}  // namespace
