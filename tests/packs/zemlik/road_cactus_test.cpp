// The oval's row of three cacti, played to its end: the wheel to the cactus item, the first
// cactus leaning and coming into the centre, touches off its outline and far from every juice
// spot, the spots touched in turn until its spines have fallen onto the ground, the row moving on,
// the second cactus's spines flying below the screen, the third, and the finale.
#include <gtest/gtest.h>

#include <optional>

#include "packs/zemlik/app/common/node/Turntable.h"
#include "packs/zemlik/app/common/scene/ShapeButtonLayer.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/oval/layer/MainLayer.h"
#include "packs/zemlik/app/oval/node/CactusSprite.h"
#include "packs/zemlik/zemlik_road.h"

namespace {

using engine::Vec2;
using zemlik::oval::CactusSprite;
using zemlik_road::Road;
using zemlik_road::Timeline;

class CactusRoad : public zemlik_road::ShapeSceneRoad {
protected:
    zemlik::oval::Main& oval() const { return main<zemlik::oval::Main>(); }

    // A point inside the centre cactus's outline, 50 or more from every spot of its lean.
    std::optional<Vec2> farFromEverySpot(const CactusSprite& c) const {
        for (double y = 60; y < 440; y += 4)
            for (double x = 30; x < 330; x += 4) {
                const Vec2 p{x, y};
                bool near = false;
                for (const auto& s : c.spots()) near |= p.distance(s) < 50;
                const Vec2 screen = c.toWorld(p);
                if (!near && c.isTouchA(screen.x, screen.y) && c.worldBoundingBox().contains(screen)) return screen;
            }
        return std::nullopt;
    }

    // Touches the centre cactus on its spots in list order until every spine has fallen; the
    // first touch's fall is shown as it goes.
    void clear(CactusSprite& c, const std::string& which, double firstFall) {
        bool first = true;
        for (const auto& spot : c.spots()) {
            if (c.dropCount >= c.stabsNum) break;
            const Vec2 at = c.toWorld(spot);
            Timeline t(road);
            lastTap_ = road.frame();
            road.tap(at);
            if (first) {
                first = false;
                t.moment(0.1, which + ": the first spot's spines falling", oval());
                t.moment(firstFall, which + ": they have fallen", oval());
            }
        }
    }
    // From the last spine: the act ends and the wheel comes back; 0.5 s later the row moves on.
    void advance(const std::string& which) {
        Timeline t(road, lastTap_);
        road.moment(which + ": its last spine falls", oval());
        t.moment(0.5, which + ": the row moves on", oval());
        t.moment(0.75, which + ": moving", oval());
        t.moment(1.0, which + ": moved", oval());
    }

    int lastTap_ = 0;  // the frame of the latest spot touch
};

TEST_F(CactusRoad, ThreeCactiToTheFinale) {
    road.start("oval");
    tl.at(0.5);
    tl.restart();
    road.tap(icon(3));
    tl.at(1.5);  // the switch's end builds the row
    road.moment("the cactus row built");
    tl.restart();
    auto first = oval().cactusTab.at(1);
    tl.moment(0.25, "the first cactus leaning", *first);
    tl.moment(0.5, "leaned", *first);
    tl.moment(0.75, "shifting", *first);
    tl.moment(1.0, "shifted; coming to the centre", *first);
    tl.moment(1.5, "near the centre", *first);
    tl.moment(1.6, "settling", *first);
    tl.moment(1.75, "in the centre, its spines on the layer", oval());

    road.tap({440, 430});  // inside its picture, outside its outline
    auto far = farFromEverySpot(*first);
    ASSERT_TRUE(far);
    road.tap(*far);
    road.moment("touches that make nothing fall", *first);
    clear(*first, "first cactus", 0.8);
    advance("first cactus");

    auto second = oval().cactusTab.at(2);
    ASSERT_EQ(oval().currentCactus, second);
    clear(*second, "second cactus", 0.4);
    advance("second cactus");

    auto third = oval().cactusTab.at(3);
    ASSERT_EQ(oval().currentCactus, third);
    clear(*third, "third cactus", 0.4);
    Timeline t(road, lastTap_);
    road.moment("third cactus: its last spine falls", oval());
    t.moment(0.5, "the finale begins", oval());
    t.moment(0.8, "the finale grown", oval());
    t.moment(1.1, "the finale done", oval());
    road.tap(third->toWorld(third->spots().back()));
    road.moment("a touch on the finished row", oval());
    EXPECT_TRUE(h->errors().empty());
    testing_support::expectGolden("zemlik/cactus", road.text());
}

}  // namespace
