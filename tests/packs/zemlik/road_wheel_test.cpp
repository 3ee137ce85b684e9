// The item wheel turning, as a child plays it in the semicircle scene (whose items are stand-ins):
// the idle hand at the item, taps that choose nothing, a quarter turn, the slide out and the new
// item's layers, the act's end bringing the wheel back and the hand at the refresh button, a half
// turn, refresh into the dot game and back onto the stored slot, and the switches up to the cheer
// that moves on to the oval.
#include <gtest/gtest.h>

#include "framework/framework.h"
#include "framework/registry.h"
#include "packs/zemlik/app/common/layer/GuideLayer.h"
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"
#include "packs/zemlik/app/common/node/Turntable.h"
#include "packs/zemlik/app/common/scene/ShapeButtonLayer.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/zemlik_road.h"

namespace {

using engine::Vec2;
using zemlik_road::centre;
using zemlik_road::Road;
using zemlik_road::Timeline;

class WheelRoad : public zemlik_road::ShapeSceneRoad {
protected:
    zemlik::ShapeMain& item() const { return main<zemlik::ShapeMain>(); }
    zemlik::Guide& guide() const { return *std::dynamic_pointer_cast<zemlik::Guide>(scene().getGuideLayer()); }
    Vec2 wheelCentre() const { return wheel().parent()->toWorld(wheel().position()); }

    // A tap on an icon and the switch's time line: turning, turned and highlighted, the pause,
    // the slide out, and the new item's layers.
    void turnTo(int slot, const std::string& what, bool full = true) {
        Timeline t(road);
        road.tap(icon(slot));
        if (full) {
            t.moment(0.25, what + ": turning", buttons());
            t.moment(0.5, what + ": turned", buttons());
            t.moment(1.0, what + ": sliding out", buttons());
            t.moment(1.25, what + ": half out", buttons());
        } else {
            t.moment(0.5, what + ": turned", buttons());
        }
        t.moment(1.5, what + ": out", buttons());
    }
    // The stand-in's tap ends its act: the wheel slides back and unlocks.
    void endAct(const std::string& what, bool full = true) {
        road.moment(what + ": the item", item());
        Timeline t(road);
        road.tap(centre(item().standIn()));
        if (full) t.moment(0.25, what + ": wheel coming back", buttons());
        t.moment(0.5, what + ": wheel back", buttons());
    }
};

TEST_F(WheelRoad, TurnsSlidesRebuildsAndCheers) {
    road.start("semicircle");
    tl.restart();
    road.moment("semicircle built");

    // Ten seconds without a touch: the hand at the item, five frames, four more, two seconds still.
    tl.moment(9.95, "idle", guide());
    tl.moment(10.0, "hand", guide());
    for (int f = 1; f <= 9; ++f) tl.moment(10.0 + 0.1 * f, "hand frame " + std::to_string(f), guide());
    tl.moment(12.85, "hand still", guide());
    tl.moment(12.95, "hand again", guide());

    // The top icon clicks and turns nothing; a tap 140 away from the centre does nothing at all.
    road.tap(icon(1));
    road.tap(wheelCentre() + Vec2{140, 0});
    road.tap(wheelCentre() + Vec2{0, 139});
    road.moment("taps that turn nothing (the one 139 away clicks)", buttons());

    turnTo(2, "slot 2, a quarter turn");
    tl.restart();  // the act's tap is the last touch
    endAct("slot 2");
    tl.moment(9.95, "idle after the act", guide());
    tl.moment(10.0, "the hand at the refresh button", guide());

    turnTo(4, "slot 4, a half turn");
    endAct("slot 4");

    // Refresh opens the dot game; its tap leads back to the shape, whose wheel starts on slot 4.
    road.tap(centre(item().btnRefresh));
    tl.untilScene(*h, "Dot");
    road.tap({480, 270});
    tl.untilScene(*h, "semicircle");
    road.moment("semicircle again", buttons());

    turnTo(1, "slot 1, a quarter turn over the top", false);
    endAct("slot 1", false);
    turnTo(3, "slot 3", false);
    endAct("slot 3", false);
    turnTo(4, "slot 4", false);
    endAct("slot 4 again", false);
    // The fourth switch of the scene cheers: the old layers stay and the scene moves on.
    auto real = h->app().pack.modules.at("app.common.encourage.MainLayer");
    qx::fw().nodes.add("app.common.encourage.MainLayer", [this, real](const engine::Value& p) {
        const bool wheelFun = p["fun"].isNode() && p["fun"].asNode().get() == &wheel();
        road.note("encouragement made with gameId " + engine::formatNumber(p["gameId"].asNumber()) +
                  (wheelFun ? " and the wheel" : " without the wheel"));
        return real(p);
    });
    turnTo(1, "slot 1, the cheer", false);
    road.moment("cheering");
    tl.untilScene(*h, "oval");
    road.frames(1);
    road.moment("oval", buttons());
    EXPECT_TRUE(h->errors().empty());
    testing_support::expectGolden("zemlik/wheel", road.text());
}

}  // namespace
