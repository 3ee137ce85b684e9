// The oval's dark pitaya washed by the rain, played to its end: the wheel to the pitaya, the three
// clouds dropping in, a cloud tapped too early (a bounce, and its cool-down), four touches on the
// fruit (the pupils turn, a drizzle drop at each finger, the random drizzle speeding up until its
// loop sounds) and the drizzle clearing the dark mask by its 43rd drop, then a cloud tap: the
// heavy rain's six waves, the fruit turning white, the clouds leaving and the rain's end.
#include <gtest/gtest.h>

#include "packs/zemlik/app/common/node/Turntable.h"
#include "packs/zemlik/app/common/scene/ShapeButtonLayer.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/oval/layer/MainLayer.h"
#include "packs/zemlik/app/oval/layer/RainLayer.h"
#include "packs/zemlik/app/oval/node/Eye.h"
#include "packs/zemlik/zemlik_road.h"

namespace {

using engine::Vec2;
using zemlik::oval::Rain;
using zemlik_road::centre;
using zemlik_road::Road;
using zemlik_road::Timeline;

class PitayaRoad : public zemlik_road::ShapeSceneRoad {
protected:
    zemlik::oval::Main& oval() const { return main<zemlik::oval::Main>(); }
    // The fruit, its mask and its eyes (the puddles are the owner's own).
    void pitaya(const std::string& label) {
        road.moment(label + ": the fruit", *oval().pitaya2);
        road.moment(label + ": its mask", *oval().mask);
        road.moment(label + ": left eye", *oval().eyeL);
        road.moment(label + ": right eye", *oval().eyeR);
    }
    // Steps until the drizzle has made n drops (at most 10 s).
    void untilDrops(Rain& r, int n) {
        for (int i = 0; i < 600 && r.rainCount < n; ++i) road.frames(1);
        EXPECT_GE(r.rainCount, n);
    }
    void tapCloud(const engine::Node& cloud) {
        auto box = cloud.worldBoundingBox();
        road.tap({box.origin.x + box.size.width / 2, box.origin.y + box.size.height * 0.6});
    }
};

TEST_F(PitayaRoad, DrizzleHeavyRainAndTheEnd) {
    road.start("oval");
    tl.at(0.5);
    tl.restart();
    road.tap(icon(4));
    tl.at(1.5);  // the switch's end builds the pitaya
    road.moment("the pitaya built");
    tl.restart();
    auto r = oval().rain();
    ASSERT_TRUE(r);
    tl.moment(0.15, "the centre cloud dropping", *r);
    tl.moment(0.3, "the centre cloud over the edge", *r);
    tl.moment(0.5, "the centre cloud in, the left one dropping", *r);
    tl.moment(0.7, "the left cloud in, the right one dropping", *r);
    tl.moment(0.9, "all three in; the layer takes touches", *r);

    // A cloud tapped before the fruit has been touched three times only bounces; a second tap
    // within its second of cool-down is ignored.
    Timeline bounce(road);
    tapCloud(*r->cloudL);
    bounce.moment(0.1, "the left cloud squeezed", *r->cloudL);
    bounce.moment(0.2, "the left cloud back", *r->cloudL);
    tapCloud(*r->cloudL);
    bounce.moment(0.35, "a tap in its cool-down", *r->cloudL);

    // Four touches on the fruit, 0.1 s apart.
    const Vec2 fruit{700, 200};
    Timeline touches(road);
    road.tap(fruit);
    touches.moment(0.1, "first touch: its drop falling", *r);
    pitaya("first touch");
    for (int i = 1; i < 4; ++i) {
        touches.at(0.1 * i + 0.05);
        road.tap(fruit + Vec2{-40.0 * i, 30.0 * i});
    }
    pitaya("four touches");
    touches.moment(0.8, "the drizzle", *r);
    untilDrops(*r, 8);
    road.moment("eight drops", *r);
    untilDrops(*r, 10);
    pitaya("ten drops");
    untilDrops(*r, 42);
    pitaya("42 drops");
    untilDrops(*r, 43);
    pitaya("43 drops: the mask is clear");
    road.advance(1.0);
    road.moment("no more drizzle drops", *r);

    // The heavy rain: one cloud tap, six waves, then the clouds leave and the rain ends.
    Timeline heavy(road);
    tapCloud(*r->cloudC);
    heavy.moment(0.05, "the first wave", *r);
    pitaya("the heavy rain");
    heavy.moment(0.55, "the second wave", *r);
    heavy.moment(1.05, "the third wave", *r);
    heavy.moment(2.55, "the sixth wave", *r);
    heavy.moment(3.0, "the rain stops, the clouds begin to leave", *r);
    heavy.moment(3.25, "the left cloud rising", *r);
    heavy.moment(3.5, "the centre cloud gone", *r);
    heavy.moment(3.95, "all clouds gone", *r);
    heavy.at(4.75);
    road.moment("the rain's end");
    EXPECT_TRUE(h->errors().empty());
    testing_support::expectGolden("zemlik/pitaya", road.text());
}

}  // namespace
