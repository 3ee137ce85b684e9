// The circle scene's honeycomb game played by touch: little bees released, tapped and pushed out,
// the shared buzz, the fat bee's act to its end, a fat bee torn down mid-act; and the dizzy stars.
#include <gtest/gtest.h>

#include "framework/registry.h"
#include "packs/zemlik/app/circle/layer/MainLayer.h"
#include "packs/zemlik/app/circle/node/BeeFatSprite.h"
#include "packs/zemlik/app/circle/node/BeeSprite.h"
#include "packs/zemlik/app/common/layer/GuideLayer.h"
#include "packs/zemlik/app/common/node/StarParticle.h"
#include "packs/zemlik/honeycomb.h"
#include "packs/zemlik/shapes_fixture.h"

namespace {

using engine::Vec2;
using zemlik::StarParticle;
using zemlik::circle::BeeFatSprite;
using zemlik::circle::BeeSprite;
using zemlik_test::ShapeGame;
using zemlik_test::screenshotPath;

// Finds the bees by searching the scene anew on each call, so a bee that has left the tree drops
// out of the answers and an empty or null result means it is gone. The helpers need a shape scene
// to be open, because circle() goes through shapeScene() without checking it; each test therefore
// calls openShape first.
class Circle : public ShapeGame {
protected:
    std::shared_ptr<zemlik::circle::Main> circle() const {
        return std::dynamic_pointer_cast<zemlik::circle::Main>(shapeScene()->getMainLayer());
    }
    // Dying bees are still listed until they leave the tree. The order is that of findAll, and the
    // first test relies on the oldest bee coming first.
    std::vector<std::shared_ptr<BeeSprite>> littleBees() const {
        std::vector<std::shared_ptr<BeeSprite>> out;
        // The predicate lets through BeeSprite nodes alone, which is what makes the static cast
        // below valid.
        for (auto& n : h.findAll([](engine::Node& n) { return dynamic_cast<BeeSprite*>(&n) != nullptr; }))
            out.push_back(std::static_pointer_cast<BeeSprite>(n));
        return out;
    }
    std::shared_ptr<BeeFatSprite> fatBee() const { return h.findType<BeeFatSprite>(); }
    // Asks for a point no bee covers, since a bee lying there could take the tap in place of the
    // honeycomb. The ASSERT leaves just this helper, not the calling test.
    void tapHoneycomb() {
        auto p = zemlik_test::freeHoneycombPoint(h, *circle());
        ASSERT_TRUE(p) << "the bees cover the whole honeycomb";
        h.tap(p->x, p->y);
    }
};

// Four taps release four little bees and one fat bee. The fat bee is followed to the end of its
// act first, then the little ones are tapped away, so that the buzz can be watched until the last
// of them is gone.
TEST_F(Circle, BeesAreReleasedTappedPushedOutAndTheBuzzEndsWithTheLast) {
    openShape("circle");
    auto main = circle();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->item(), 4) << "the circle opens on the honeycomb";
    EXPECT_TRUE(std::dynamic_pointer_cast<zemlik::Guide>(shapeScene()->getGuideLayer())) << "the common guide layer";
    EXPECT_EQ(main->beeSound, 1);
    tapHoneycomb();
    EXPECT_EQ(littleBees().size(), 1u);
    ASSERT_TRUE(fatBee());
    EXPECT_TRUE(main->isShowBeeFat);
    ASSERT_TRUE(main->soundBees);
    // The handle is copied because soundBees is empty once the buzz ends, while the checks further
    // down must still ask about this clip.
    const int buzz = *main->soundBees;
    EXPECT_TRUE(h.audio().isPlaying(buzz));
    // With the first tap this makes four releases, all before the fat bee has finished squeezing
    // out, so no second fat bee may appear.
    for (int i = 0; i < 3; ++i) tapHoneycomb();
    EXPECT_EQ(h.findAll([](engine::Node& n) { return dynamic_cast<BeeFatSprite*>(&n) != nullptr; }).size(), 1u)
        << "one fat bee while it squeezes out";
    auto bees = littleBees();
    // Four nodes are in the tree although one is already dying: 4 released less 1 pushed out
    // leaves the 3 that liveBees counts.
    ASSERT_EQ(bees.size(), 4u);
    EXPECT_TRUE(bees.front()->isDie) << "the fourth pushes the oldest out";
    EXPECT_EQ(zemlik::circle::liveBees(*main->beeLittles).size(), 3u);
    EXPECT_EQ(played(BeeSprite::kBuzz), 1) << "one shared buzz";

    // The fat bee: dizzy stars at 3.25 s, off the screen, then the act ends.
    h.advance(3.4);
    auto fat = fatBee();
    ASSERT_TRUE(fat->starParticle);
    EXPECT_FALSE(main->isShowBeeFat);
    EXPECT_EQ(fat->localZ(), 50);
    EXPECT_EQ(played("fatBeeHello1"), 1);
    // beeSound was 1 before the first greeting and fatBeeHello1 has been played, so it now stands
    // at the next greeting's number.
    EXPECT_EQ(main->beeSound, 2);
    h.screenshot(screenshotPath("circle_bees_dizzy.png"));
    // The fat bee's act is over when its node has left the tree, and that is the moment the game
    // state is read.
    secondsUntil([&] { return !fatBee(); }, 12);
    EXPECT_EQ(info().gameState, "showRef");
    EXPECT_TRUE(zemlik::circle::liveBees(*main->beeFats).empty());

    // Tap the three wandering bees; each leaves, and the last one off the screen ends the buzz.
    clearRecords();
    // A tap on a bee may land on another one in front of it: either way one bee leaves per tap.
    for (int taps = 0; taps < 6; ++taps) {
        std::shared_ptr<BeeSprite> target;
        // There is no break, so the last live bee in the list becomes the target. It is looked up
        // again after each tap because the tap may have hit a different bee.
        for (auto& bee : littleBees())
            if (!bee->isDie) target = bee;
        if (!target) break;
        tapNode(*target);
    }
    for (auto& bee : littleBees()) {
        EXPECT_TRUE(bee->isDie);
        EXPECT_EQ(bee->touchState(), engine::TouchState::Off) << "cannot be tapped again";
    }
    EXPECT_EQ(played(BeeSprite::kDieSound), 3);
    // All the bees are dying but still on their way out, so the buzz must go on; it stops when the
    // last one has left the tree.
    EXPECT_TRUE(h.audio().isPlaying(buzz));
    secondsUntil([&] { return littleBees().empty(); }, 4);
    EXPECT_FALSE(h.audio().isPlaying(buzz));
    EXPECT_FALSE(main->soundBees);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// Each round waits 3.3 s, long enough for the fat bee to be out and the next tap to release a new
// one. The fourth round shows the number wrapping from 3 back to 1.
TEST_F(Circle, SuccessiveFatBeesGreetInTurn) {
    openShape("circle");
    std::vector<std::string> greetings;
    for (int i = 0; i < 4; ++i) {
        // Without this a greeting from an earlier round would be counted again in this one.
        clearRecords();
        tapHoneycomb();
        h.advance(3.3);
        for (int n = 1; n <= 3; ++n)
            if (played("fatBeeHello" + std::to_string(n))) greetings.push_back(std::to_string(n));
    }
    EXPECT_EQ(greetings, (std::vector<std::string>{"1", "2", "3", "1"}));
}

// One second in, the greeting is still sounding. Both handles are taken before the back button is
// tapped, since the layer and the bee that hold them go with the scene.
TEST_F(Circle, AFatBeeTornDownMidActStopsItsClipsAndTheBuzzStops) {
    openShape("circle");
    tapHoneycomb();
    h.advance(1.0);
    auto fat = fatBee();
    ASSERT_TRUE(fat->soundFatBeeHello);
    const int hello = *fat->soundFatBeeHello;
    const int buzz = *circle()->soundBees;
    EXPECT_TRUE(h.audio().isPlaying(hello));
    tapNode(circle()->btnBack);
    h.frames(2);
    EXPECT_EQ(sceneName(), "gameplay");
    EXPECT_FALSE(h.audio().isPlaying(hello));
    EXPECT_FALSE(h.audio().isPlaying(buzz));
    // Goes through the recorded calls rather than known handles, so item 4 clips that no field
    // exposes are checked as well.
    for (const auto& c : h.audio().calls()) {
        if (c.op == "effect" && c.path.find("effect/circle/item4/") != std::string::npos) {
            EXPECT_FALSE(h.audio().isPlaying(c.handle)) << c.path;
        }
    }
}

// ---- the stars ----

class Stars : public ShapeGame {
protected:
    // Builds the node through its registered module name, as the app does, and adds it to the
    // running scene so its actions advance. The star positions checked below are relative to this
    // node, not to the screen.
    std::shared_ptr<StarParticle> make(const std::string& module, engine::ValueMap params) {
        auto node = std::dynamic_pointer_cast<StarParticle>(qx::createNode(module, params));
        EXPECT_TRUE(node);
        node->setPosition(480, 270);
        h.scene()->addChild(node, 2000);
        return node;
    }
};

// The orbit is an ellipse through four points, left, lower, right and upper. Here its radii are 50
// and 20, and stars start on successive points.
TEST_F(Stars, OrbitPointsScalesAndDepth) {
    openShape("semicircle");
    auto two = make("app.common.node.StarParticle", {{"image", "star1.png"}, {"number", 2}, {"starScale", 1.3}, {"endScale", 0.7}});
    ASSERT_EQ(two->particles.size(), 2u);
    EXPECT_EQ(two->particles[0]->position(), Vec2(-50, 0));
    EXPECT_EQ(two->particles[1]->position(), Vec2(0, -20));
    EXPECT_DOUBLE_EQ(two->particles[0]->scaleX(), 1.3);
    EXPECT_DOUBLE_EQ(two->particles[1]->scaleX(), 0.7);
    EXPECT_EQ(two->particles[1]->localZ(), 1);
    // One turn takes 1 s over four points, so a quarter turn is 0.25 s; the further 0.75 s below
    // completes the circle.
    h.advance(0.25);
    EXPECT_NEAR(two->particles[0]->position().y, -20, 1e-6) << "left to lower in a quarter";
    h.advance(0.75);
    EXPECT_NEAR(two->particles[0]->position().x, -50, 1e-6) << "back after lifeCycle";
    EXPECT_NEAR(two->particles[0]->scaleX(), 1.3, 1e-6);

    // Empties the log so that a StarParticle line found below can only come from the node made
    // next.
    h.engine().log.clear();
    auto many = make("app.drawck.node.StarParticle", {{"image", "star1.png"}, {"number", 6}});
    // Six stars are asked for, but there are four orbit points, so four are made and the log
    // mentions it.
    EXPECT_EQ(many->particles.size(), 4u) << "one star per orbit point";
    EXPECT_EQ(many->particles[0]->position(), Vec2(-40, 0)) << "the drawck stars' radius";
    bool logged = false;
    for (const auto& line : h.engine().log.printed()) logged |= line.find("StarParticle") != std::string::npos;
    EXPECT_TRUE(logged);
    // The depths are read after the motion has begun, because they belong to the leg a star is on
    // and not to its starting point.
    h.frames(2);
    EXPECT_EQ(many->particles[2]->localZ(), -1) << "leaving the right point: behind";
    EXPECT_EQ(many->particles[3]->localZ(), 1) << "leaving the upper point: in front";
}

}  // namespace
