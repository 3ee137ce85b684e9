// The circle's honeycomb and its bees, played to the end: a tap on the honeycomb lets out a little
// bee and the fat bee; the fat bee squeezes out frame by frame, pops free, sits dizzy under its
// stars while it wobbles, and flies off laughing, which ends the act; more taps let out little
// bees until a fourth pushes the oldest out; a second fat bee greets with the next clip; the
// little bees tapped shoot off, and the last one off the screen ends the buzz.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "packs/zemlik/app/circle/layer/MainLayer.h"
#include "packs/zemlik/app/circle/node/BeeFatSprite.h"
#include "packs/zemlik/app/circle/node/BeeSprite.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/honeycomb.h"
#include "packs/zemlik/zemlik_road.h"

namespace {

using engine::Vec2;
using zemlik::circle::BeeFatSprite;
using zemlik::circle::BeeSprite;
using zemlik_road::centre;
using zemlik_road::Road;
using zemlik_road::Timeline;

class BeesRoad : public zemlik_road::ShapeSceneRoad {
protected:
    zemlik::circle::Main& circle() const { return main<zemlik::circle::Main>(); }
    template <class Bee>
    std::vector<std::shared_ptr<Bee>> bees() const {
        std::vector<std::shared_ptr<Bee>> out;
        for (auto& n : h->findAll([](engine::Node& n) { return dynamic_cast<Bee*>(&n) != nullptr; }))
            out.push_back(std::static_pointer_cast<Bee>(n));
        return out;
    }
    void tapHoneycomb() {
        auto p = zemlik_test::freeHoneycombPoint(*h, circle());
        ASSERT_TRUE(p) << "the bees cover the whole honeycomb";
        road.tap(*p);
    }
};

TEST_F(BeesRoad, TheHoneycombsBeesToTheEnd) {
    road.start("circle");
    road.moment("the honeycomb");
    tl.at(0.5);

    Timeline act(road);
    tapHoneycomb();
    auto fat = bees<BeeFatSprite>().at(0);
    auto first = bees<BeeSprite>().at(0);
    road.moment("out come a little bee and the fat bee", circle());
    // What happens next, in the order of its times on the act's clock.
    std::vector<std::pair<double, std::function<void()>>> plan;
    auto at = [&](double t, const std::string& label, const engine::Node& node) {
        plan.emplace_back(t, [&act, t, label, &node] { act.moment(t, label, node); });
    };
    // The little bee's wings: nine frames of 1/18 s, round and round.
    for (int k = 0; k <= 9; ++k) at((k + 0.5) / 18, "little bee, wing frame " + std::to_string(k % 9 + 1), *first);
    // Three more little bees; the fourth pushes the oldest out.
    for (int i = 1; i <= 3; ++i)
        plan.emplace_back(0.6 + 0.1 * i, [&act, this, i] {
            act.at(0.6 + 0.1 * i);
            tapHoneycomb();
        });
    plan.emplace_back(1.0, [&] { act.moment(1.0, "four little bees, the oldest leaving", circle()); });
    // The fat bee squeezes out over 22 frames of 1/8 s; greets at 0.6 s and struggles at 1.6 s.
    for (int k = 1; k <= 22; ++k) at((k - 0.5) / 8, "fat bee squeezing, frame " + std::to_string(k), *fat);
    // 2.75 s: the shove, four frames of 1/8 s while it moves out.
    for (int k = 1; k <= 4; ++k) at(2.75 + (k - 0.5) / 8, "fat bee popping, frame " + std::to_string(k), *fat);
    at(3.05, "popped out", *fat);
    // 3.25 s: dizzy under its stars, wobbling until 5.75 s.
    at(3.25 + 1.0 / 12, "dizzy, frame 1", *fat);
    at(3.25 + 3.0 / 12, "dizzy, frame 2", *fat);
    at(3.25 + 5.0 / 12, "dizzy, frame 1 again", *fat);
    at(4.0, "wobbled right", *fat);
    at(4.5, "wobbled left", *fat);
    at(5.0, "wobbled right again", *fat);
    at(5.5, "wobbled left again", *fat);
    // A second fat bee while the first sits dizzy: the next greeting.
    plan.emplace_back(4.5, [&] {
        act.at(4.5);
        tapHoneycomb();
    });
    at(5.75, "the first fat bee flies off", *fat);
    at(5.75 + 1.0 / 12, "flying, frame 1", *fat);
    at(5.75 + 3.0 / 12, "flying, frame 2", *fat);
    plan.emplace_back(6.5, [&] { act.moment(6.5, "flying off", circle()); });
    std::stable_sort(plan.begin(), plan.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [t, step] : plan) step();
    for (int i = 0; i < 1200 && fat->parent(); ++i) road.frames(1);
    road.moment("the first fat bee is gone: the act has ended", circle());

    // The little bees tapped shoot off; the last one off the screen ends the buzz.
    for (int taps = 0; taps < 8; ++taps) {
        std::shared_ptr<BeeSprite> target;
        for (auto& bee : bees<BeeSprite>())
            if (!bee->isDie) target = bee;
        if (!target) break;
        road.tap(centre(*target));
    }
    road.moment("every little bee tapped", circle());
    for (int i = 0; i < 600 && !bees<BeeSprite>().empty(); ++i) road.frames(1);
    road.moment("the little bees are gone", circle());
    for (int i = 0; i < 1200 && !bees<BeeFatSprite>().empty(); ++i) road.frames(1);
    road.moment("the second fat bee is gone too", circle());
    EXPECT_TRUE(h->errors().empty());
    testing_support::expectGolden("zemlik/bees", road.text());
}

}  // namespace
