// The fish game's scene on the harness: the entry's voices, music, event and ad timer, odd scene
// arguments, missing pictures, the back button mid-reel, where the art lands, the screenshot
// mid-reel and the headless command.
#include <gtest/gtest.h>

#include "engine/sprite.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/fish/layer/MainBaseLayer.h"
#include "packs/number/app/fish/node/LineNode.h"
#include "packs/number/com/NativeAd.h"
#include "support/program.h"
#include "fish_fixture.h"

namespace fish_test {
namespace {

// One and a half frames at 60 a second, 0.025 s. waitFor looks only after a whole frame, so a
// moment can be noticed up to a frame late.
constexpr double kTol = 1.5 / 60;
using engine::Vec2;

struct FishScene : FishGame {};

// ---- the entry ----

// The music and the ad timer at once, the opening line at 1 s (the layer's touch bound then), the
// wanted count at 2.5 s; the first-entry event once per installation.
TEST_F(FishScene, EntryVoicesMusicAndFirstEntryEvent) {
    enterFish(1);
    double entered = now();
    // The opening and wanted-count voices depend on the sea's kind, which can differ between runs,
    // so the expected ids are picked from the layer instead of being fixed.
    bool lobster = layer()->kind() == "lobster";
    EXPECT_NE(h.audio().music().find("/00801001.mp3"), std::string::npos) << h.audio().music();
    EXPECT_FALSE(number::nativeAd(h.app()).timer.running()) << "no ads in this channel";
    EXPECT_EQ(sentEvent("wdy034"), 1);
    const char* opening = lobster ? "008050" : "008026";
    ASSERT_GT(waitFor([&] { return played(opening) == 1; }, 2), 0);
    EXPECT_NEAR(now() - entered, 1.0, kTol);
    EXPECT_EQ(layer()->touchState(), engine::TouchState::On);
    const char* wanted = lobster ? "008052" : "008029";
    // This limit counts from the opening line, not from the entry, so the wait alone would accept
    // a voice as late as about 3 s; the check after it narrows that to 2.5 s.
    ASSERT_GT(waitFor([&] { return played(wanted) == 1; }, 2), 0);
    EXPECT_NEAR(now() - entered, 2.5, kTol);
    EXPECT_EQ(layer()->effectIWantNumberpath(5), lobster ? "008056" : "008033");

    // A second entry within the same app: the layer is built anew while the event count has to
    // stay at 1.
    h.app().game.enterScene("fish");
    h.frames(2);
    ASSERT_TRUE(layer());
    EXPECT_EQ(sentEvent("wdy034"), 1) << "once per installation";
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}


host::Settings adSettings() {
    auto s = fishSettings("zh");
    // The channel is the only setting changed here, and it decides whether the entry starts the ad
    // timer; under the fixture's default settings the timer stays still.
    s.channel = "A023";
    return s;
}

struct FishWithAds : FishGame {
    FishWithAds() : FishGame(adSettings()) {}
};

TEST_F(FishWithAds, TheEntryStartsTheAdTimer) {
    enterFish(1);
    EXPECT_TRUE(number::nativeAd(h.app()).timer.running());
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- scene arguments, broken builds, the back button ----

TEST_F(FishScene, JunkSceneArgumentsPlayAsUsual) {
    // Each value has the wrong type for its key: a number for the goods record, a list for the
    // kind, a word for the number. The round must still come out as six fish.
    engine::ValueMap junk{{"goodsData", 5}, {"kind", engine::ValueList{1, "x"}}, {"number", "three"}};
    enterFish(1, engine::Value(junk));
    // Touch is bound at 1 s, so 1.05 s leaves a few frames to spare before the first tap.
    h.advance(1.05);
    EXPECT_EQ(layer()->count(), 6);
    auto c = catchOne();
    EXPECT_GT(c.landing, 0);
    EXPECT_EQ(layer()->number(), 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The name is kept apart from the path because a test name may hold only letters, digits and
// underscores, not the slashes and dots of a file.
struct Missing {
    const char* file;
    const char* name;
};
void PrintTo(const Missing& m, std::ostream* os) { *os << m.file; }

class FishBrokenBuild : public FishGame, public ::testing::WithParamInterface<Missing> {
protected:
    // The parameter is already set when the fixture is constructed, so the picture can be withheld
    // before the app starts.
    FishBrokenBuild() : FishGame(fishSettings(), {GetParam().file}) {}
};

// A picture that cannot be loaded stands in as a labelled box: one report naming it, and the rest
// of the sea is built and played.
TEST_P(FishBrokenBuild, ReportsOnceATapCastsAndTheBackButtonStillWorks) {
    enterFish(1);
    // Must stop the test on a mismatch, since the next line reads the first report.
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_EQ(h.errors().front(), std::string("image not found: ") + GetParam().file);
    EXPECT_FALSE(layer()->isBroken());
    auto standIns = h.findAll([](engine::Node& n) {
        // Nodes that are not sprites give null from the cast and are skipped before isStandIn is
        // asked.
        auto* s = dynamic_cast<engine::Sprite*>(&n);
        return s && s->isStandIn() && s->isVisible();
    });
    EXPECT_FALSE(standIns.empty()) << "the missing picture shows as the labelled box";
    h.advance(1.05);
    EXPECT_TRUE(h.screenshot(screenshotPath(std::string("fish_missing_") + GetParam().name + ".png")));
    ASSERT_TRUE(tapFish("obj"));
    EXPECT_GT(waitFor([&] { return layer()->number() == 1; }, 2), 0);
    EXPECT_EQ(played("00801003"), 1) << "a cast";
    EXPECT_EQ(h.errors().size(), 1u) << "reported once";
    auto back = number::buttonLayerOf(*layer()).backButton();
    ASSERT_TRUE(back);
    auto c = centreOf(*back);
    h.tap(c.x, c.y);
    EXPECT_GT(waitFor([&] { return sceneName() == "select"; }, 2), 0);
    EXPECT_EQ(h.errors().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, FishBrokenBuild,
                         ::testing::Values(Missing{"fish/bg.png", "background"},
                                           Missing{"fish/association/frame.png", "thoughtBubble"},
                                           Missing{"fish/wave.png", "wave"},
                                           Missing{"fish/fishinggear/line.png", "line"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FishScene, TheBackButtonLeadsToTheHubMidReel) {
    enterFish(1);
    h.advance(1.05);
    ASSERT_TRUE(tapFish("obj"));
    h.frames(5);
    ASSERT_TRUE(layer()->hasTimer());
    // Held weakly so that the test itself does not keep the layer alive after the scene changes.
    std::weak_ptr<number::fish::Main> sea = layer();
    auto back = number::buttonLayerOf(*layer()).backButton();
    ASSERT_TRUE(back);
    auto c = centreOf(*back);
    h.tap(c.x, c.y);
    ASSERT_GT(waitFor([&] { return sceneName() == "select"; }, 2), 0);
    // Leaves time for anything still pending from the reel to fire; none of it may move the scene
    // away from the hub.
    h.advance(3);
    EXPECT_EQ(sceneName(), "select");
    if (auto s = sea.lock()) {
        EXPECT_FALSE(s->hasTimer()) << "the reel timer closes with the layer";
    }
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- pictures ----

TEST_F(FishScene, ScreenshotMidReelWithTheLineUnderWater) {
    enterFish(1);
    h.advance(1.05);
    ASSERT_TRUE(tapFish("obj"));
    ASSERT_GT(waitFor([&] { return layer()->number() == 1; }, 2), 0);
    double sea = number::fish::MainBase::seaHeight();
    h.frames(6);
    auto hook = layer()->fishhook()->position();
    ASSERT_LT(hook.y, sea - 20) << "still under water";
    EXPECT_NEAR(layer()->buoy()->position().y, sea, 1e-6) << "the cork floats on the surface";
    EXPECT_TRUE(layer()->lineB()->isVisible());
    EXPECT_TRUE(h.screenshot(screenshotPath("fish_reel.png")));
}

// ---- the program, headless ----

TEST(FishProgram, HeadlessDrawsTheSea) {
    auto r = testing_support::runHeadlessShot({"--pack", "number", "--headless", "--seconds", "4", "--scene", "fish"});
    EXPECT_EQ(r.run.status, 0) << r.run.output;
    ASSERT_TRUE(r.image) << r.run.output;
    const auto& img = r.image;
    // Mostly sea blue, the seabed's sand at the bottom.
    int sea = 0;
    // Samples every fourth pixel both ways, a sixteenth of the picture, which is why the limit
    // below divides both sides by 4. A 960 x 640 picture would need more than 240 * 160 / 3 =
    // 12800 hits.
    for (int y = 0; y < img->height; y += 4)
        for (int x = 0; x < img->width; x += 4) {
            auto c = img->at(x, y);
            // Blue must lead red by more than 60 and also beat green: (40, 120, 200) counts, a
            // pale (180, 210, 230) does not.
            sea += c.b > c.r + 60 && c.b > c.g ? 1 : 0;
        }
    EXPECT_GT(sea, (img->width / 4) * (img->height / 4) / 3) << "a third or more is sea";
    // Rows count from the top, so height - 5 is just above the lower edge.
    auto sand = img->at(img->width / 2, img->height - 5);
    EXPECT_GT(sand.r, sand.b) << "sand under the sea";
}


// ---- where the art lands ----

struct Facing {
    const char* kind;
    bool flipX;
};
void PrintTo(const Facing& f, std::ostream* os) { *os << f.kind << (f.flipX ? " facing right" : " facing left"); }
class FishHookPoint : public FishGame, public ::testing::WithParamInterface<Facing> {};

// The position of a fish (its kind's anchor) lies on its head, facing either way, also after the
// refit of a flip; the rod tip lies on the mascot's rod.
TEST_P(FishHookPoint, AnchorOnTheHeadAndTheRodTipOnTheRod) {
    auto c = GetParam();
    enterFish(1);
    auto fish = layer()->getFish(c.kind, "other");
    layer()->addChild(fish, 500);
    fish->setPosition(480, 150);
    // Fitted to the opposite facing first, so that the second fit has to replace an anchor already
    // set for the other side.
    fish->setFlipX(!c.flipX);
    fish->fnForFixAnchor(!c.flipX);
    fish->setFlipX(c.flipX);  // turned round, as a fish that swims back
    fish->fnForFixAnchor(c.flipX);
    EXPECT_EQ(fish->anchor(), FishBase::kindAnchor(c.kind, c.flipX));
    // The bones' boxes are read only after a frame has run with the new facing.
    h.frames(1);
    auto head = fish->_armature->getBone("head")->displayWorldBox();
    EXPECT_TRUE(head.contains({480, 150})) << c.kind << " head " << head.midX() << "," << head.midY();
    auto rod = layer()->zuzu()->_armature->getBone("rod")->displayWorldBox();
    Vec2 tip = layer()->rodTip();
    EXPECT_LE(rod.minX(), tip.x);
    // One unit of slack, as the tip sits right at the edge of the box.
    EXPECT_GE(rod.maxX() + 1, tip.x) << "the tip is the rod's end";
    EXPECT_LE(rod.minY() - 1, tip.y);
    EXPECT_GE(rod.maxY() + 1, tip.y);
}

INSTANTIATE_TEST_SUITE_P(Kinds, FishHookPoint,
                         ::testing::Values(Facing{"betta", false}, Facing{"betta", true}, Facing{"puffer", false},
                                           Facing{"puffer", true}, Facing{"lobster", false}, Facing{"lobster", true},
                                           Facing{"tropicalfish", false}, Facing{"tropicalfish", true},
                                           Facing{"grouper", false}, Facing{"grouper", true}),
                         [](const auto& info) {
                             // Kind and facing together keep the ten names distinct, such as
                             // bettaLeft and bettaRight.
                             return std::string(info.param.kind) + (info.param.flipX ? "Right" : "Left");
                         });


}  // namespace
}  // namespace fish_test
