// The drawing pack's pages as a child meets them: the welcome page's falling title, its wobbling
// Play and the title's squash; Play to the shape-choice page and its drop-in; Home back to the
// welcome page; a shape into its scene through the loading scene and the scene's back button to
// the welcome page again. Then the video button on and off the native video list, and the pages'
// layout on a wide and a tall screen.
#include <gtest/gtest.h>

#include "packs/zemlik/app/choose/layer/MainLayer.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
#include "packs/zemlik/zemlik_road.h"

namespace {

using zemlik_road::centre;
using zemlik_road::Road;
using zemlik_road::Timeline;
using Welcome = zemlik::gameplay::Main;
using Choice = zemlik::choose::Main;

// The shape-choice page's drop-in, from its build to the shapes bobbing at rest.
// (The steps begun by a timed call start a frame late.)
void dropIn(Timeline& tl, const engine::Node& page) {
    tl.moment(0.02, "choice: its page timing begins", page);
    tl.moment(0.53, "choice: Home shows, shape 2 bobs", page);
    tl.moment(0.68, "choice: shape 2 dropping", page);
    tl.moment(0.78, "choice: shape 1 dropping", page);
    tl.moment(0.88, "choice: shape 3 dropping", page);
    tl.moment(0.95, "choice: shape 2 down, shape 1 bobs", page);
    tl.moment(1.05, "choice: shape 1 down", page);
    tl.moment(1.15, "choice: shape 3 down", page);
    tl.moment(1.35, "choice: shape 3 bobs", page);
    tl.moment(1.53, "choice: shape 2 at the bottom of its bob", page);
    tl.moment(2.53, "choice: shape 2 back up", page);
}

TEST(PagesRoad, WelcomeChoiceHomeShapeAndBack) {
    auto h = zemlik_road::harness();
    Road road(*h);
    road.start();
    Timeline tl(road);
    auto welcome = h->findType<Welcome>();
    ASSERT_TRUE(welcome);
    road.moment("welcome built");
    tl.moment(0.25, "welcome: title falling, Play squashing", *welcome);
    tl.moment(0.3, "welcome: Play's first squash", *welcome->playBtn());
    tl.moment(0.5, "welcome: title at rest, Play's second squash", *welcome);
    tl.moment(0.7, "welcome: Play's third squash", *welcome->playBtn());
    tl.moment(0.9, "welcome: Play's fourth squash", *welcome->playBtn());
    tl.moment(1.0, "welcome: Play back to 1", *welcome->playBtn());
    tl.moment(3.95, "welcome: Play's pause", *welcome->playBtn());
    tl.moment(4.3, "welcome: Play's second cycle", *welcome->playBtn());

    // The title squashes with its sound; a touch in its 0.2 s cool-down starts nothing.
    tl.at(4.5);
    zemlik_road::titleSquash(road, *welcome->title());
    road.frames(6);
    Timeline again(road);
    road.tap(centre(*welcome->title()));
    again.moment(0.1, "title again", *welcome->title());

    // Play: its wobble stops, it squashes, and the choice page opens.
    Timeline play(road);
    road.tap(centre(*welcome->playBtn()));
    play.moment(0.1, "Play squashed", *welcome->playBtn());
    tl.untilScene(*h, "choose");
    auto choice = h->findType<Choice>();
    ASSERT_TRUE(choice);
    road.moment("choice built");
    dropIn(tl, *choice);

    // Home: at the press it shrinks and ends one timing; it springs back and leaves.
    Timeline home(road);
    road.down(choice->btnBack()->position());
    road.frames(1);
    road.moment("Home pressed", *choice->btnBack());
    road.up(choice->btnBack()->position());
    home.moment(0.15, "Home springing back", *choice->btnBack());
    tl.untilScene(*h, "gameplay");
    welcome = h->findType<Welcome>();
    ASSERT_TRUE(welcome);
    road.moment("welcome again");
    tl.at(1.0);
    road.tap(centre(*welcome->playBtn()));
    tl.untilScene(*h, "choose");
    choice = h->findType<Choice>();
    ASSERT_TRUE(choice);
    tl.at(1.6);

    // The oval: named, pressed and lifted, and 1.2 s after the tap its scene.
    Timeline shape(road);
    road.tap(centre(*choice->item(1).node));
    shape.moment(0.1, "oval pressed", *choice->item(1).node);
    shape.moment(0.2, "oval lifted", *choice->item(1).node);
    shape.at(1.2);
    tl.untilScene(*h, "oval");
    road.frames(1);
    road.moment("oval built");

    // Back from the shape scene to the welcome page.
    auto main = h->findType<zemlik::ShapeMain>();
    ASSERT_TRUE(main);
    road.down(centre(*main->btnBack));
    road.frames(1);
    road.moment("back pressed", *main->btnBack);
    road.up(centre(*main->btnBack));
    tl.untilScene(*h, "gameplay");
    road.moment("welcome from the oval");
    EXPECT_TRUE(h->errors().empty());
    testing_support::expectGolden("zemlik/pages", road.text());
}

}  // namespace

namespace {

// The video button: its wobble two seconds after Play's, its squash, and where it leads: the
// "movie" scene on an English device, the native video list on a Chinese one (tappable again).
std::string videoRoad(const std::string& lang) {
    auto s = zemlik_test::zemlikSettings(lang);
    s.channelConfig["mv_state"] = "true";
    auto h = testing_support::packHarness(s);
    Road road(*h);
    road.note("device language " + lang + ", video switch on");
    road.start();
    Timeline tl(road);
    auto welcome = h->findType<Welcome>();
    EXPECT_TRUE(welcome && welcome->MVBtn());
    if (!welcome || !welcome->MVBtn()) return road.text();
    road.moment("welcome built");
    auto& video = *welcome->MVBtn();
    tl.moment(1.95, "video still", video);
    tl.moment(2.3, "video's first squash", video);
    tl.moment(2.5, "video's second squash", video);
    tl.moment(2.7, "video's third squash", video);
    tl.moment(2.9, "video's fourth squash", video);
    tl.moment(3.0, "video back to 1", video);
    tl.at(4.0);
    Timeline tap(road);
    road.tap(centre(video));
    tap.moment(0.2, "video squashed", video);
    tap.moment(0.3, "video back", video);
    tap.at(0.4);
    if (h->scene() && h->scene()->sceneName == "gameplay") {
        road.tap(centre(video));
        tap.at(1.0);
    }
    road.frames(1);
    road.moment("after the video taps");
    EXPECT_TRUE(h->errors().empty());
    return road.text();
}

TEST(PagesRoad, TheVideoButtonLeadsToTheMoviesOrTheVideoList) {
    std::string text = videoRoad("en");
    text += videoRoad("zh");
    testing_support::expectGolden("zemlik/pages_video", text);
}

// The layout's offsets: on a wide screen the welcome page shifts by X_OFFSET + MOVE_CENTRE (its
// shape-choice state too) and the choice page by X_OFFSET alone; on a taller one the title grows
// and rests higher, Play rises and the shapes and Home follow the screen's height.
std::string screenRoad(int width, int height, double moveCentre) {
    auto s = zemlik_test::zemlikSettings("en", width, height);
    s.moveCentre = moveCentre;
    auto h = testing_support::packHarness(s);
    Road road(*h);
    road.note("screen " + std::to_string(width) + "x" + std::to_string(height) + ", MOVE_CENTRE " +
              std::to_string(int(moveCentre)));
    road.start();
    Timeline tl(road);
    auto welcome = h->findType<Welcome>();
    EXPECT_TRUE(welcome);
    if (!welcome) return road.text();
    road.moment("welcome built", *welcome);
    tl.at(0.6);
    road.moment("welcome at rest", *welcome);
    Timeline squash(road);
    road.tap(centre(*welcome->title()));
    squash.moment(0.1, "title pressed", *welcome->title());
    // The welcome scene entered while the pack is on its choice page shows its shapes itself.
    zemlik::ControllInfo::get().curSceneName = "select";
    const engine::Scene* first = h->scene();
    h->app().game.enterScene("gameplay");
    tl.untilScene(*h, "gameplay", first);
    road.moment("welcome layer in its shape-choice state");
    tl.at(2.0);
    road.moment("its shapes dropped in", *h->findType<Welcome>());
    h->app().game.enterScene("choose");
    tl.untilScene(*h, "choose");
    tl.at(2.0);
    road.moment("choice page at rest", *h->findType<Choice>());
    EXPECT_TRUE(h->errors().empty());
    return road.text();
}

TEST(PagesRoad, WideAndTallScreens) {
    std::string text = screenRoad(1170, 540, 20);
    text += screenRoad(960, 648, 0);
    testing_support::expectGolden("zemlik/pages_screens", text);
}

}  // namespace
