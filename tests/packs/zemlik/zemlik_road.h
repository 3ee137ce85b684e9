// Recorded roads on the drawing pack: a harness on the real pack with the test's own language or
// screen, a timeline that steps to the moments of an animation counted from where it began, and
// the screen point of a node to touch.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/scene.h"
#include "packs/zemlik/app/common/node/Turntable.h"
#include "packs/zemlik/app/common/scene/ShapeButtonLayer.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/zemlik_fixture.h"
#include "support/road.h"

namespace zemlik_road {

using testing_support::Road;

inline std::unique_ptr<testing_support::Harness> harness(const std::string& lang = "en", int width = 960,
                                                         int height = 540) {
    return testing_support::packHarness(zemlik_test::zemlikSettings(lang, width, height));
}

inline engine::Vec2 centre(const engine::Node& n) {
    auto b = n.worldBoundingBox();
    return {b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2};
}
inline engine::Vec2 centre(const std::shared_ptr<engine::Node>& n) {
    EXPECT_TRUE(n);
    return n ? centre(*n) : engine::Vec2{};
}

// Seconds on an animation's own clock, counted from the frame the road stands on when the timeline
// is made or restarted: actions begun by a touch, or while that frame was stepped (a scene built
// in it), take their first step in the next frame. at(t) steps to the frame t seconds later.
class Timeline {
public:
    explicit Timeline(Road& road) : road_(road), start_(road.frame()) {}
    Timeline(Road& road, int startFrame) : road_(road), start_(startFrame) {}
    void restart() { start_ = road_.frame(); }
    void at(double t) {
        const int f = start_ + int(std::lround(t * 60));
        if (f > road_.frame()) road_.frames(f - road_.frame());
    }
    void moment(double t, const std::string& label) {
        at(t);
        road_.moment(label + " (" + seconds(t) + ")");
    }
    void moment(double t, const std::string& label, const engine::Node& root) {
        at(t);
        road_.moment(label + " (" + seconds(t) + ")", root);
    }

    // Steps frames until the scene `name` runs (at most 10 s; a scene other than `old` when given)
    // and restarts there: the frame that built it is its time 0.
    void untilScene(testing_support::Harness& h, const std::string& name, const engine::Scene* old = nullptr) {
        auto arrived = [&] { return h.scene() && h.scene() != old && h.scene()->sceneName == name; };
        for (int i = 0; i < 600 && !arrived(); ++i) road_.frames(1);
        ASSERT_TRUE(arrived()) << "no scene " << name;
        restart();
    }

private:
    static std::string seconds(double t) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f s", t);
        return buf;
    }
    Road& road_;
    int start_;
};

// A title's squash and sound: pressing, pressed, back; a second touch inside its 0.2 s cool-down
// starts nothing.
inline void titleSquash(Road& road, const engine::Node& title) {
    const auto at = centre(title);
    Timeline squash(road);
    road.tap(at);
    squash.moment(0.05, "title pressing", title);
    road.tap(at);
    squash.moment(0.1, "title pressed", title);
    squash.moment(0.2, "title back", title);
}

// A road in a shape scene: the harness, the road, a timeline from the road's start, and the
// running scene's parts.
class ShapeSceneRoad : public ::testing::Test {
protected:
    ShapeSceneRoad() : h(harness()), road(*h), tl(road) {}

    zemlik::ZemlikScene& scene() const { return *dynamic_cast<zemlik::ZemlikScene*>(h->scene()); }
    zemlik::ShapeButtonLayer& buttons() const {
        return *std::dynamic_pointer_cast<zemlik::ShapeButtonLayer>(scene().getButtonLayer());
    }
    zemlik::TurntableSprite& wheel() const { return *buttons().turntable(); }
    template <class Layer>
    Layer& main() const {
        return *std::dynamic_pointer_cast<Layer>(scene().getMainLayer());
    }
    // The screen point of a wheel icon.
    engine::Vec2 icon(int slot) const { return wheel().toWorld(wheel().item(slot).position()); }

    std::unique_ptr<testing_support::Harness> h;
    Road road;
    Timeline tl;
};

}  // namespace zemlik_road
