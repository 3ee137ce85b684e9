// The fish game as a child meets it, round 1 (six fish): the sea built, the voices of the first
// seconds, a fish of another kind thrown back, the six wanted fish caught into the frame, the end of
// catching, the guide, the catch tapped into the bucket and the hand-over to the goods game. Then
// the sea built on a tall and on a wide screen, round 5 (ten fish).
#include <gtest/gtest.h>

#include "engine/particles.h"
#include "fish_fixture.h"
#include "support/road.h"

namespace fish_test {
namespace {

using testing_support::Road;

class FishRoad : public FishGame {
protected:
    Road road{h};

    void moment(const std::string& label) { road.moment(label, *layer()); }
    // Steps frame by frame until pred holds; false when it did not within limit.
    bool until(const std::function<bool()>& pred, double limit = 10) { return waitFor(pred, limit) >= 0; }
    bool mascotBreathes() const { return layer()->zuzu()->moveId() == std::optional<std::string>("huxi"); }
    // Taps a fish of that type that swims clear of the others, once fishing is allowed.
    std::shared_ptr<FishBase> tapSwimmer(const std::string& type) {
        std::shared_ptr<FishBase> fish;
        if (!until([&] { return (fish = swimmer(type)) && layer()->geTisAllowFish(); }, 20)) return nullptr;
        road.tap(bonePoint(*fish));
        return fish;
    }
};

TEST_F(FishRoad, AWrongCatchSixWantedFishTheBucketAndTheGoodsGame) {
    h.app().globals.CYCLE_SCENE_COUNT = 1;
    road.start("fish");
    ASSERT_TRUE(layer());
    road.watch(layer());
    moment("built");
    road.advance(1.0);
    moment("opening line, the fifth wanted fish");
    road.advance(1.5);
    moment("wanted-count line");

    // A fish of another kind: cast, bite, reel, refusal, and it swims away.
    road.note("a fish of another kind");
    auto other = tapSwimmer("other");
    ASSERT_TRUE(other);
    moment("cast begins");
    ASSERT_TRUE(until([&] { return other->_moveId == FishBase::kBite; }, 1));
    moment("other fish bites");
    road.frames(8);
    moment("other fish reeled");
    ASSERT_TRUE(until([&] { return played("008028") == 1; }, 1));
    moment("other fish landed");
    road.advance(0.5);
    moment("other fish turns away");
    road.advance(0.5);
    moment("other fish swims off");
    std::weak_ptr<FishBase> away = other;
    ASSERT_TRUE(until([&] { return away.expired() || !away.lock()->parent(); }, 15));
    moment("other fish gone, another in its place");
    ASSERT_TRUE(until([&] { return mascotBreathes(); }, 5));

    // Six wanted fish: the first seen through every step, the second's cheer hides the gear.
    for (int k = 1; k <= 6; ++k) {
        road.note("wanted fish " + std::to_string(k));
        ASSERT_TRUE(tapSwimmer("obj")) << k;
        std::string fish = "wanted fish " + std::to_string(k);
        if (k == 1) {
            road.frames(5);
            moment(fish + " mid-cast");
        }
        ASSERT_TRUE(until([&] { return layer()->number() == k; }, 1)) << k;
        if (k == 1) {
            moment(fish + " bites, counted");
            road.frames(13);
            moment(fish + " count shown");
        }
        int heard = cheers();
        ASSERT_TRUE(until([&] { return cheers() > heard; }, 1)) << k;
        if (k == 1 || k == 2 || k == 6) moment(fish + " landed");
        if (k == 1) {
            road.frames(11);
            moment(fish + " flies to its slot");
            road.frames(1);
            moment(fish + " drawn over the frame (0.2 s)");
            road.frames(18);
            moment("slot 1 shown");
        } else {
            road.advance(0.5);
        }
        if (k <= 2) {
            ASSERT_TRUE(until([&] { return mascotBreathes(); }, 5)) << k;
            moment("cheer " + std::to_string(k) + " over");
        }
    }
    // Counted from the sixth landing.
    road.advance(0.5);
    moment("catching over (1 s)");
    road.advance(1.0);
    moment("bucket phase (2 s)");
    road.advance(1.0);
    moment("buckets in place (3 s)");
    road.advance(0.2 - 1.0 / 60);
    moment("slots still shut");
    road.frames(1);
    moment("slots take taps (3.2 s)");
    road.advance(0.8 - 1.0 / 60);
    moment("no guide yet");
    road.frames(1);
    moment("guide shown (4 s)");
    road.advance(0.25);
    moment("the slots pulse");
    road.advance(0.25);
    for (int k = 1; k <= 6; ++k) {
        auto slot = layer()->clearframeFishs().at(size_t(k - 1));
        road.tap(centreOf(*slot));
        if (k == 1) {
            moment("slot 1 tapped");
            // What the text does not show of the trail to the bucket: it emits for 0.7 s.
            auto trails = h.findAll([](engine::Node& n) {
                auto* p = dynamic_cast<engine::ParticleSystem*>(&n);
                return p && p->file() == "common/particle/itemjump.plist" && p->config().duration == 0.7;
            });
            EXPECT_EQ(trails.size(), 1u);
            road.advance(0.3);
            moment("slot 1 drawn lower");
            road.advance(0.25);
            moment("buckets pulse");
            road.advance(0.15);
            moment("slot 1 in the bucket");
        } else {
            road.advance(0.8);
        }
    }
    moment("all in the bucket");
    road.advance(1.0);
    moment("cheer");
    ASSERT_TRUE(until([&] { return sceneName() == "goods"; }, 6));
    road.frames(1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    testing_support::expectGolden("number/fish", road.text());
}

// Round 5 on screens of other shapes: the offsets and the screen's height in every placement.
TEST(FishRoadScreens, TheSeaBuiltOnATallAndAWideScreen) {
    std::string text;
    for (auto [w, hgt] : {std::pair{960, 720}, std::pair{1170, 540}}) {
        auto h = testing_support::packHarness("number", w, hgt);
        h->app().globals.CYCLE_SCENE_COUNT = 5;
        Road road(*h);
        road.start("fish");
        auto layer = h->findType<number::fish::Main>();
        ASSERT_TRUE(layer);
        road.moment("built " + std::to_string(w) + "x" + std::to_string(hgt), *layer);
        road.advance(1.25);
        road.moment("the fifth wanted fish, the rays swaying", *layer);
        EXPECT_TRUE(h->errors().empty()) << h->errors().front();
        text += road.text();
    }
    testing_support::expectGolden("number/fish_screens", text);
}

}  // namespace
}  // namespace fish_test
