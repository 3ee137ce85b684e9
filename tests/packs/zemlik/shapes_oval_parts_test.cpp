// The oval's pieces on their edges: the eye's pupil, the cactus's outline, juice spots and spine
// reach, and the rain's mended corners (a low drop, the drizzle's end, stopping mid-rain).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/error.h"

#include "packs/zemlik/app/oval/layer/MainLayer.h"
#include "packs/zemlik/app/oval/layer/RainLayer.h"
#include "packs/zemlik/app/oval/node/CactusSprite.h"
#include "packs/zemlik/app/oval/node/Eye.h"
#include "packs/zemlik/shapes_fixture.h"

namespace {

using engine::Vec2;
using zemlik::oval::CactusSprite;
using zemlik::oval::Eye;
using zemlik::oval::Rain;
using zemlik_test::ShapeGame;

// Opens the oval scene directly on a wheel slot and reaches into its parts, setting fields or
// calling methods where playing up to the edge case would take long. The cactus and rain fixtures
// below build on it, each with its own slot and waiting time.
class OvalParts : public ShapeGame {
protected:
    std::shared_ptr<zemlik::oval::Main> oval() const {
        return std::dynamic_pointer_cast<zemlik::oval::Main>(shapeScene()->getMainLayer());
    }
    // Does what openShape does, but sets the control state between its two steps: after start(),
    // and before the scene is built from it. Slot 3 opens on the cactus row and slot 4 on the
    // pitaya, with no turn of the wheel.
    void openOn(int slot) {
        start();
        info().curSceneName = "oval";
        info().topIndex = slot;
        enterShape("oval");
    }
    // An eye on the main layer, or under a node standing at `parentAt`.
    std::shared_ptr<Eye> eyeAt(Vec2 at, double scale = 1, Vec2 parentAt = {0, 0}) {
        auto eye = std::make_shared<Eye>();
        eye->setScale(scale);
        eye->setPosition(at);
        // A parentAt of (0, 0) stands for no holder at all, so the eye goes straight onto the main
        // layer.
        if (parentAt == Vec2{0, 0}) {
            oval()->addChild(eye, 50);
        } else {
            auto holder = std::make_shared<engine::Node>();
            holder->setPosition(parentAt);
            oval()->addChild(holder, 50);
            holder->addChild(eye);
        }
        return eye;
    }
    // The eyeball's position is in the eye's own units; toWorld applies the eye's scale and its
    // parents' places, which makes it comparable with a touch.
    Vec2 pupilOnScreen(const Eye& eye) const { return eye.toWorld(eye.eyeball->position()); }
};

// The pupil goes to the touch but no further than 18 screen units from the eye's centre. A touch
// 10 away is reached exactly, while one 100 away stops at 300 + 18 = 318.
TEST_F(OvalParts, ThePupilFollowsWithinItsReach) {
    openOn(4);
    auto eye = eyeAt({300, 300});
    eye->moveEyeBall(310, 300);
    EXPECT_NEAR(pupilOnScreen(*eye).distance({310, 300}), 0, 1e-9) << "under a touch 10 away";
    eye->moveEyeBall(400, 300);
    EXPECT_NEAR(pupilOnScreen(*eye).x, 318, 1e-9);
    EXPECT_NEAR(pupilOnScreen(*eye).y, 300, 1e-9);
    eye->moveEyeBall(300, 300);
    EXPECT_NEAR(eye->eyeball->position().distance(Eye::kCentre), 0, 1e-9) << "a touch on the centre";
    // At scale 0.5 the reach of 18 on screen is 18 / 0.5 = 36 in the eye's units, added to the
    // centre's x of 38.
    auto small = eyeAt({600, 100}, 0.5);
    small->moveEyeBall(700, 100);
    EXPECT_NEAR(small->eyeball->position().x, 38 + 36, 1e-9) << "18 screen units are 36 of its own";
    // Under a moved parent the centre is where the eye shows.
    auto held = eyeAt({0, 0}, 1, {200, 400});
    held->moveEyeBall(200, 500);
    EXPECT_NEAR(pupilOnScreen(*held).x, 200, 1e-9);
    EXPECT_NEAR(pupilOnScreen(*held).y, 418, 1e-9);
}

// The views are called one after another on the same eye, because what each leaves behind, pupil
// place, visibility and opacity, is part of the check.
TEST_F(OvalParts, TheLidViews) {
    openOn(4);
    auto eye = eyeAt({300, 300});
    eye->moveEyeBall(400, 300);
    const Vec2 moved = eye->eyeball->position();
    eye->showMaskUp(std::nullopt, "kpt/shape3/item4/animations/eyes_1_1.png");
    EXPECT_EQ(eye->eyeball->position(), moved) << "no point: the pupil stays";
    EXPECT_TRUE(eye->maskUp->isVisible());
    EXPECT_TRUE(eye->maskUpBg->isVisible());
    EXPECT_FALSE(eye->maskDown->isVisible());
    // A marker value: showMaskDown hides the upper lid without touching its opacity, and the next
    // showMaskUp puts it back to 255. A lid faded out earlier would otherwise stay unseen.
    eye->maskUp->setOpacity(40);
    eye->showMaskDown(std::nullopt, "kpt/shape3/item4/animations/eyes_1_2.png");
    EXPECT_EQ(eye->maskUp->opacity(), 40);
    EXPECT_FALSE(eye->maskUp->isVisible());
    EXPECT_TRUE(eye->maskDown->isVisible());
    eye->showMaskUp(Vec2{30, 30}, "kpt/shape3/item4/animations/eyes_1_1.png");
    EXPECT_EQ(eye->maskUp->opacity(), 255);
    EXPECT_EQ(eye->eyeball->position(), Vec2(30, 30));
    eye->showEye();
    EXPECT_EQ(eye->eyeball->position(), Eye::kCentre);
    EXPECT_FALSE(eye->maskUp->isVisible());
    EXPECT_FALSE(eye->maskDown->isVisible());
}

// Holds the first cactus of the row; cactusTab is keyed from 1. A fatal failure in SetUp keeps the
// test body from running, so the tests use the pointer unchecked.
class CactusParts : public OvalParts {
protected:
    std::shared_ptr<CactusSprite> first;
    void SetUp() override {
        openOn(3);
        // Time for the cactus to lean and move into the centre. The coordinates in these tests
        // hold for that resting pose.
        h.advance(1.8);
        first = oval()->cactusTab[1];
        ASSERT_TRUE(first);
        clearRecords();
    }
    Vec2 onScreen(Vec2 cactusPoint) const { return first->toWorld(cactusPoint); }
};

// Both points are first shown to lie in the picture's box, so it must be the outline that refuses
// them. The last line is the counter-check, a point the outline accepts.
TEST_F(CactusParts, TouchesOffTheOutlineAreNotTaken) {
    ASSERT_TRUE(first->worldBoundingBox().contains({440, 430}));
    h.tap(440, 430);  // inside the picture's box, outside the outline
    // Above the edge that closes the lean-left outline (its last point back to its first).
    ASSERT_TRUE(first->worldBoundingBox().contains({593, 455}));
    h.tap(593, 455);
    EXPECT_EQ(played(CactusSprite::kTouchSound), 0);
    EXPECT_TRUE(oval()->oxidationPointTab.empty());
    EXPECT_EQ(first->dropCount, 0);
    EXPECT_FALSE(first->isTouchA(593, 455));
    EXPECT_TRUE(first->isTouchA(580, 300));
}

// The touch is about 46 from spot 1 and 18 from spot 3, so both are in range. Spot 1 is taken
// because it comes first in the list, although spot 3 is nearer.
TEST_F(CactusParts, TheFirstSpotInListOrderWithin50IsUsedOnce) {
    // Within 50 of spots 1 (206, 426) and 3 (142, 427), nearer the third.
    const Vec2 touch{160, 427};
    auto at = onScreen(touch);
    ASSERT_TRUE(first->isTouchA(at.x, at.y));
    h.tap(at.x, at.y);
    EXPECT_EQ(played(CactusSprite::kTouchSound), 1);
    ASSERT_EQ(oval()->oxidationPointTab.size(), 1u);
    EXPECT_EQ(oval()->oxidationPointTab[0]->position(), Vec2(206, 426));
    h.tap(at.x, at.y);  // the first spot is used: now the third
    ASSERT_EQ(oval()->oxidationPointTab.size(), 2u);
    EXPECT_EQ(oval()->oxidationPointTab[1]->position(), Vec2(142, 427));
    EXPECT_EQ(first->oPoints.size(), 22u);
}

// The touch is still taken by the cactus and sounds, but with no spot in range there is no juice
// and no spine falls.
TEST_F(CactusParts, ATouchFarFromEverySpotSoundsAndDropsNothing) {
    // A point inside the outline 50 or more from every spot of the lean.
    std::optional<Vec2> far;
    // Tries a grid with steps of 4 in the cactus's own units; both loops stop at the first hit.
    for (double y = 60; y < 440 && !far; y += 4)
        for (double x = 30; x < 330 && !far; x += 4) {
            Vec2 p{x, y};
            bool near = false;
            // The comparison is strict, so a point exactly 50 from a spot counts as far.
            for (const auto& s : first->spots()) near |= p.distance(s) < 50;
            auto screen = onScreen(p);
            // Spots are compared in cactus units but the outline and the box in screen units, so
            // the point is kept already converted, ready for the tap.
            if (!near && first->isTouchA(screen.x, screen.y) && first->worldBoundingBox().contains(screen)) far = screen;
        }
    ASSERT_TRUE(far) << "no such point on this cactus";
    h.tap(far->x, far->y);
    EXPECT_EQ(played(CactusSprite::kTouchSound), 1);
    EXPECT_TRUE(oval()->oxidationPointTab.empty());
    EXPECT_EQ(first->dropCount, 0);
}

// The limit is strict: at a distance of 80 the spine stays, at 79.9 it falls. The first call
// leaves the spine where it was, so the second can measure from its position again.
TEST_F(CactusParts, ASpineExactly80AwayStays) {
    auto& spine = first->stabs[0];
    const Vec2 spot = spine.node->position() + Vec2{80, 0};
    first->stabsDropFirst(spot);
    EXPECT_TRUE(spine.isLife);
    first->stabsDropFirst(spine.node->position() + Vec2{79.9, 0});
    EXPECT_FALSE(spine.isLife);
}

// Keeps its own shared pointer to the rain, so the object can still be asked for its parent after
// it has left the scene.
class RainParts : public OvalParts {
protected:
    std::shared_ptr<Rain> rain;
    void SetUp() override {
        openOn(4);
        h.advance(1.0);
        rain = oval()->rain();
        ASSERT_TRUE(rain);
    }
};

// The drop is made and counted as usual, but at y 80 it stays put instead of falling.
TEST_F(RainParts, ADropAtOrBelowY100DoesNotFall) {
    rain->showRaindrop(500, 80);
    auto drops = h.findAll([](engine::Node& n) { return n.name() == "drizzleDrop"; });
    ASSERT_EQ(drops.size(), 1u);
    h.frames(3);
    EXPECT_EQ(drops[0]->position(), Vec2(500, 80));
    EXPECT_EQ(rain->rainCount, 1);
}

// Sets the counter by hand to reach the limit. From 127 one more drop is made; from 128 the call
// changes neither the counter nor the number of drops. No frame runs in between, so the first drop
// is still there to be counted.
TEST_F(RainParts, TheDrizzleMakesNoDropFrom128On) {
    auto drops = [&] { return h.findAll([](engine::Node& n) { return n.name() == "drizzleDrop"; }).size(); };
    rain->rainCount = 127;
    rain->showRaindrop(500, 400);
    EXPECT_EQ(drops(), 1u) << "the 128th drop falls";
    rain->rainCount = 128;
    rain->showRaindrop(500, 400);
    EXPECT_EQ(rain->rainCount, 128);
    EXPECT_EQ(drops(), 1u) << "none from 128 on";
}

TEST_F(RainParts, StoppingMidRainCancelsTheWavesAndSilencesIt) {
    // Stands in for three touches on the fruit, without which a cloud tap would just bounce.
    oval()->pitayaTouches = 3;
    tapNode(rain->cloudC);
    h.advance(0.7);  // two waves: three passes
    const int made = rain->dropsMade();
    // Three passes of 4 drops each.
    EXPECT_EQ(made, 12);
    ASSERT_TRUE(rain->rainSound);
    // Copied before the stop, so the clip can be asked about afterwards whatever becomes of
    // rainSound.
    const int heavy = *rain->rainSound;
    rain->stopDropRain();
    EXPECT_FALSE(h.audio().isPlaying(heavy)) << "stopped with the rain";
    // Further waves would have been due within this second; an unchanged count shows they were
    // cancelled.
    h.advance(1.0);
    EXPECT_EQ(rain->dropsMade(), made);
    // Now 1.8 s after the stop: the clouds have had time to leave, and the rain has taken itself
    // off the layer and out of the scene's rainLayer.
    h.advance(0.8);
    EXPECT_FALSE(rain->parent());
    EXPECT_FALSE(shapeScene()->rainLayer);
}

// Starting again replaces the handle in rainSound, so the earlier clip has to be stopped at that
// point or nothing would hold it any more.
TEST_F(RainParts, ASecondHeavyRainStopsTheFirstOnesSound) {
    rain->dropRainByTouchPitaya();
    const int first = *rain->rainSound;
    rain->dropRainByTouchPitaya();
    EXPECT_FALSE(h.audio().isPlaying(first));
    EXPECT_TRUE(h.audio().isPlaying(*rain->rainSound));
}

// Built from an empty value, with no owner given, the constructor throws rather than leaving a
// rain without one.
TEST_F(RainParts, RequiresItsOwner) {
    EXPECT_THROW(Rain{engine::Value{}}, engine::ScriptError);
}

}  // namespace
