/*
 * Runs the number sprite, the circling star and the panel in a scene with pictures the fixture
 * writes itself, each number image having a width that shows which one was loaded. Tests move the
 * clock by hand, in seconds or single frames, and read positions, scales, parents and played
 * sounds between the steps. The panel tests join the parts: a change of number sends a flying
 * sprite to the panel, after which the digit shows, the plane has pulsed and the star circles. The
 * last test puts panel, star and actor in one picture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "engine/sprite.h"
#include "packs/number/app/common/node/AnimalArmatureBase.h"
#include "packs/number/app/common/node/CycleNode.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/common/node/PanelNode.h"
#include "packs/number/foundation_fixture.h"
#include "support/screenshots.h"

namespace number_test {
namespace {

using number::CycleNode;
using number::NumberSprite;
using number::PanelNode;

// A duration of -1 makes the emitter run without end, so the star does not stop by itself; it goes
// when the cycle node takes it away.
const char* kStarPlist = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
  <key>maxParticles</key><integer>40</integer>
  <key>duration</key><real>-1</real>
  <key>emitterType</key><integer>0</integer>
  <key>particleLifespan</key><real>0.6</real>
  <key>startParticleSize</key><real>24</real>
  <key>finishParticleSize</key><real>4</real>
  <key>speed</key><real>30</real>
  <key>angleVariance</key><real>180</real>
  <key>startColorRed</key><real>1</real><key>startColorGreen</key><real>0.9</real>
  <key>startColorBlue</key><real>0.2</real><key>startColorAlpha</key><real>1</real>
</dict></plist>)";

// Image widths tell the number images apart: frame numbers are 40 + n wide, "node" ones 20 + n.
class NumbersTest : public NumberFoundation {
protected:
    // The files must exist before a test puts a sprite into the scene, since the image is loaded
    // then. The goods picture for 10 is 70 wide, which keeps it apart from frame 10 (50) and node
    // 10 (30).
    NumbersTest() {
        for (int n = 1; n <= 10; ++n) {
            png("common/number/frame/" + std::to_string(n) + ".png", 40 + n, 60, {250, 250, 250, 255});
            png("node/" + std::to_string(n) + ".png", 20 + n, 30, {200, 200, 255, 255});
        }
        png("common/number/goods/10.png", 70, 72, {255, 200, 0, 255});
        png("common/panel/panel_blue.png", 200, 160, {40, 90, 220, 255});
        png("common/panel/line_white.png", 8, 300, {255, 255, 255, 255});
        write(CycleNode::kParticle, kStarPlist);
    }
    // File names of the effects played so far, in order: a path ending in "number/3.mp3" gives
    // "3.mp3". A path without a slash comes out whole, because npos + 1 wraps to 0.
    std::vector<std::string> voices() {
        std::vector<std::string> out;
        for (auto& p : h.audio().effectsPlayed()) out.push_back(p.substr(p.find_last_of('/') + 1));
        return out;
    }
    // Looks at direct children only. The panel's own number is a child of the plane, so it is not
    // counted and an empty result means that nothing is in flight.
    static std::vector<std::shared_ptr<NumberSprite>> flyingNumbers(const PanelNode& panel) {
        std::vector<std::shared_ptr<NumberSprite>> out;
        for (auto& c : panel.children())
            if (auto n = std::dynamic_pointer_cast<NumberSprite>(c)) out.push_back(n);
        return out;
    }
    // The pane point is where a flying number starts, as the fly-in test checks.
    std::shared_ptr<PanelNode> panelAt(engine::Vec2 panePoint) {
        PanelNode::Params p;
        p.panePoint = panePoint;
        auto panel = std::make_shared<PanelNode>(p);
        panel->to(*scene);
        return panel;
    }
};

TEST_F(NumbersTest, NumberSpritePathsAndImages) {
    struct Case {
        const char* prefix;  // none when null
        int value;           // none when 0
        const char* path;
        double width;
    };
    // A null prefix or a 0 leaves the default of Params in place, so the first row tests the
    // defaults: node/1.png, 20 + 1 = 21 wide. The third prefix already ends in a slash and the
    // path adds its own; the doubled slash still finds the file, 40 + 3 = 43 wide.
    const Case cases[] = {
        {nullptr, 0, "node/1.png", 21},
        {"common/number/goods", 10, "common/number/goods/10.png", 70},
        {"common/number/frame/", 3, "common/number/frame//3.png", 43},  // used as built
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.path);
        NumberSprite::Params params;
        if (c.prefix) params.prefix = c.prefix;
        if (c.value) params.value = c.value;
        auto n = std::make_shared<NumberSprite>(params);
        EXPECT_FALSE(n->hasPicture());  // the image comes with onRender
        n->to(*scene);
        EXPECT_EQ(n->imagePath(n->_value), c.path);
        EXPECT_TRUE(n->hasPicture());
        EXPECT_DOUBLE_EQ(n->contentSize().width, c.width);
    }
}

// Three ways to change the image: the first two swap it without a sound, the last one also speaks.
// Widths follow the frame images, so 44 means that 4 is shown and 43 that 3 is.
TEST_F(NumbersTest, LoadDisplayIsSilentAndChangeDisplaySaysTheNumber) {
    auto n = std::make_shared<NumberSprite>(NumberSprite::Params{"common/number/frame/", 1});
    n->to(*scene);
    n->loadDisplay(3);
    n->fnForChange(4);
    EXPECT_DOUBLE_EQ(n->contentSize().width, 44);
    EXPECT_TRUE(voices().empty());
    n->changeDisplay(3);
    EXPECT_DOUBLE_EQ(n->contentSize().width, 43);
    EXPECT_EQ(voices(), (std::vector<std::string>{"3.mp3"}));
    // voices() drops the folder, so the full path is checked here to show that the sound comes
    // from the number folder.
    EXPECT_NE(h.audio().effectsPlayed().back().find("number/3.mp3"), std::string::npos);
}

// The node below covers the whole 960 x 540 screen and counts the touches that reach it. The first
// tap passes through the sprite and makes the count 1; after bindTouch the same tap must leave it
// at 1.
TEST_F(NumbersTest, ABoundNumberSpriteSwallowsTheTouch) {
    int below = 0;
    auto under = engine::Node::make<engine::Node>();
    under->setContentSize({960, 540});
    under->bindTouch({}, {[&](double, double) { ++below; return engine::TouchClaim::Swallow; }, nullptr, nullptr});
    under->to(*scene);
    auto n = std::make_shared<NumberSprite>(NumberSprite::Params{});
    n->p(480, 270).to(*scene);
    h.tap(480, 270);
    EXPECT_EQ(below, 1);  // not bound: no claim
    n->bindTouch();
    h.tap(480, 270);
    EXPECT_EQ(below, 1);
}

// The star starts 100 to the left of the centre and makes one turn a second, so three turns take 3
// s.
TEST_F(NumbersTest, TheStarCirclesThreeTimesAndARestartKeepsOneStar) {
    auto cycle = std::make_shared<CycleNode>(CycleNode::Params{});
    cycle->to(*scene);
    EXPECT_EQ(cycle->_centerPoint, (engine::Vec2{859, 359}));
    EXPECT_EQ(cycle->_particlePoint, (engine::Vec2{759, 359}));
    cycle->fnForCycleParticle();
    auto star = cycle->_cycleParticle;
    ASSERT_TRUE(star);
    EXPECT_TRUE(std::dynamic_pointer_cast<engine::ParticleSystem>(star));
    EXPECT_EQ(star->position(), (engine::Vec2{759, 359}));

    // With y pointing up, clockwise from the left leads to the top: (759, 359) goes to (859, 459),
    // then to (959, 359) after half a turn. At 60 frames a second the star moves about 10 points a
    // frame, so a tolerance of 1.5 would show a step of one frame too many.
    h.advance(0.25);  // a quarter turn, clockwise: over the top
    EXPECT_NEAR(star->position().x, 859, 1.5);
    EXPECT_NEAR(star->position().y, 459, 1.5);
    h.advance(0.25);
    EXPECT_NEAR(star->position().x, 959, 1.5);
    EXPECT_NEAR(star->position().y, 359, 1.5);

    h.advance(0.5);
    cycle->fnForCycleParticle();  // at 1 s: the same star starts three turns again from where it is
    EXPECT_EQ(cycle->_cycleParticle, star);
    EXPECT_EQ(cycle->childCount(), 1u);
    // The end of the first run would fall at 3 s. The star still being there at 3.5 s shows that
    // the restart cancelled that end.
    h.advance(2.5);  // 3.5 s after the first call, 2.5 s after the second
    EXPECT_EQ(cycle->_cycleParticle, star);
    EXPECT_EQ(star->getParent(), cycle.get());
    // Now 3.1 s after the second call, just past its three turns.
    h.advance(0.6);
    EXPECT_FALSE(cycle->_cycleParticle);
    EXPECT_EQ(cycle->childCount(), 0u);
    // The local pointer keeps the star alive after its removal, so its parent can still be read.
    EXPECT_EQ(star->getParent(), nullptr);
}

// Half a turn in 1 s at radius 50 takes the dot from (50, 100) to (150, 100), on the other side of
// the centre. The 1.1 s let the action finish, which is why the tolerance can be tiny.
TEST_F(NumbersTest, CycleActionGoesRoundTheCentreThroughTheAngle) {
    auto cycle = std::make_shared<CycleNode>(CycleNode::Params{engine::Vec2{100, 100}, engine::Vec2{50, 100}});
    cycle->to(*scene);
    auto dot = engine::Node::make<engine::Node>();
    dot->p(50, 100).to(*cycle);
    dot->runAction(*cycle->getCycleAction(1, 180));
    h.advance(1.1);
    EXPECT_NEAR(dot->position().x, 150, 1e-6);
    EXPECT_NEAR(dot->position().y, 100, 1e-6);
    EXPECT_DOUBLE_EQ(dot->scaleX(), 1);
}

// The order of the children is also their drawing order at equal z: the line at the back, then the
// plane with its number, then the star's node.
TEST_F(NumbersTest, PanelBuildsItsChildrenInOrder) {
    auto panel = std::make_shared<PanelNode>(PanelNode::Params{});
    panel->to(*scene);
    ASSERT_EQ(panel->childCount(), 3u);
    EXPECT_EQ(panel->children()[0], panel->getLine());
    EXPECT_EQ(panel->children()[1], panel->getPlane());
    EXPECT_EQ(panel->children()[2], panel->getCycleNode());
    EXPECT_EQ(panel->getLine()->position(), (engine::Vec2{100, 577}));
    EXPECT_EQ(panel->getPlane()->position(), (engine::Vec2{0, 0}));
    auto number = panel->getNumberSprite();
    EXPECT_EQ(number->getParent(), panel->getPlane().get());
    EXPECT_EQ(number->position(), (engine::Vec2{100, 80}));  // the middle of the 200 x 160 panel
    EXPECT_EQ(number->imagePath(1), "common/number/frame//1.png");
    EXPECT_DOUBLE_EQ(number->contentSize().width, 41);
    EXPECT_EQ(panel->getCycleNode()->_centerPoint, (engine::Vec2{859, 359}));
}

// Follows one fly-in frame by frame: start at four times the final size, shrink, land after 0.2 s,
// then show the digit and pulse the plane.
TEST_F(NumbersTest, FlyInTimeline) {
    auto panel = panelAt({300, 200});
    panel->getNumberSprite()->scale(1.1);
    panel->getPlane()->scale(1.2);
    // The panel's number is scaled by itself and by the plane it sits on: 1.1 * 1.2 = 1.32. The
    // flying number is a child of the panel, outside the plane, so it has to carry the whole
    // product.
    const double s = 1.1 * 1.2;

    panel->fnForChangeNumber(5);
    auto flying = flyingNumbers(*panel);
    ASSERT_EQ(flying.size(), 1u);
    auto f = flying[0];
    EXPECT_EQ(f->position(), (engine::Vec2{300, 200}));
    EXPECT_NEAR(f->scaleX(), 4 * s, 1e-12);  // 5.28
    EXPECT_DOUBLE_EQ(f->contentSize().width, 45);
    EXPECT_EQ(panel->children().back(), f);  // drawn above the rest
    EXPECT_FALSE(panel->getNumberSprite()->isVisible());
    EXPECT_EQ(voices(), (std::vector<std::string>{"5.mp3"}));

    // Starts above every scale the plane takes here, so the first frame replaces it.
    double lastScale = f->scaleX(), minPlane = 10;
    bool shrinking = true, landed = false;
    // 30 frames are 0.5 s, enough for the flight and the pulse that follows.
    for (int frame = 1; frame <= 30; ++frame) {
        h.frames(1);
        // Having a parent means still in flight. The local pointer keeps the sprite readable after
        // it has left the panel, with the scale it ended on.
        if (f->getParent()) {
            shrinking = shrinking && f->scaleX() <= lastScale + 1e-12;
            lastScale = f->scaleX();
            EXPECT_FALSE(panel->getNumberSprite()->isVisible()) << frame;
        } else if (!landed) {
            landed = true;
            EXPECT_NEAR(frame / 60.0, 0.2, 2.5 / 60) << "lands after 0.2 s";
            EXPECT_NEAR(f->scaleX(), s, 1e-9);  // ends at 1.32, the size of the panel's number
        }
        minPlane = std::min(minPlane, panel->getPlane()->scaleX());
    }
    EXPECT_TRUE(shrinking);
    EXPECT_TRUE(landed);
    EXPECT_TRUE(flyingNumbers(*panel).empty());
    EXPECT_TRUE(panel->getNumberSprite()->isVisible());
    EXPECT_DOUBLE_EQ(panel->getNumberSprite()->contentSize().width, 45);  // shows 5
    // The pulse goes down to 0.9 of the resting scale, not to 0.9 itself, and comes back to 1.2.
    EXPECT_NEAR(minPlane, 0.9 * 1.2, 1e-9);  // 1.08
    EXPECT_NEAR(panel->getPlane()->scaleX(), 1.2, 1e-12);
    EXPECT_TRUE(panel->getCycleNode()->_cycleParticle);  // the star circles
    EXPECT_EQ(voices().size(), 1u);  // landing is silent
}

// The second number starts 0.1 s after the first, so both are in the air and the second lands
// last. The digit must end on 3, and the overlapping landings must not leave the plane at a scale
// caught in the middle of a pulse.
TEST_F(NumbersTest, TwoFlyInsCloseTogetherEndOnTheSecondAtRestingScale) {
    auto panel = panelAt({300, 200});
    panel->getPlane()->scale(1.2);
    panel->fnForChangeNumber(2);
    h.advance(0.1);
    panel->fnForChangeNumber(3);
    EXPECT_EQ(flyingNumbers(*panel).size(), 2u);
    EXPECT_EQ(voices(), (std::vector<std::string>{"2.mp3", "3.mp3"}));
    size_t most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        h.frames(1);
        most = std::max(most, flyingNumbers(*panel).size());
    }
    EXPECT_EQ(most, 2u);
    EXPECT_TRUE(flyingNumbers(*panel).empty());
    EXPECT_TRUE(panel->getNumberSprite()->isVisible());
    EXPECT_DOUBLE_EQ(panel->getNumberSprite()->contentSize().width, 43);
    EXPECT_NEAR(panel->getPlane()->scaleX(), 1.2, 1e-12);
    // The remembered resting scale has to stay 1.2 as well; a value taken during a pulse would
    // make later pulses return to a smaller size.
    EXPECT_NEAR(*panel->_scale, 1.2, 1e-12);
}

// The second pulse starts while the plane is below 1.5. Were it to take the current scale as its
// resting one, the plane would end smaller than it began.
TEST_F(NumbersTest, APulseThatCutsIntoAnotherReturnsToTheRestingScale) {
    auto panel = panelAt({0, 0});
    panel->getPlane()->scale(1.5);
    panel->actionScale();
    h.frames(2);  // part way down
    EXPECT_LT(panel->getPlane()->scaleX(), 1.5);
    panel->actionScale();
    h.advance(0.2);
    EXPECT_NEAR(panel->getPlane()->scaleX(), 1.5, 1e-12);
}

// Panel, star and an actor together; the picture is written for a look.
TEST_F(NumbersTest, SceneWithPanelStarAndActor) {
    // At z -10 the background stays behind the nodes that are added at the default z.
    auto bg = engine::Node::make<engine::ColorLayer>(engine::Color4{120, 190, 110, 255}, engine::Size{960, 540});
    bg->to(*scene, -10);
    auto panel = panelAt({380, 150});
    auto cycle = std::make_shared<CycleNode>(CycleNode::Params{engine::Vec2{250, 420}, engine::Vec2{150, 420}});
    cycle->to(*scene);
    std::string file = writeCritter();
    auto actor = std::make_shared<number::AnimalArmatureBase>(
        number::AnimalArmatureBase::Params{file, "critter", std::string("walk")});
    actor->p(700, 120).to(*scene);
    actor->scale(2);

    cycle->fnForCycleParticle();
    panel->fnForChangeNumber(7);
    // After 0.6 s the number has landed, so the width is 40 + 7 = 47, while the star still has
    // most of its 3 s to go.
    h.advance(0.6);
    EXPECT_TRUE(h.errors().empty());
    EXPECT_TRUE(cycle->_cycleParticle);
    EXPECT_DOUBLE_EQ(panel->getNumberSprite()->contentSize().width, 47);
    auto path = testing_support::screenshotPath("number_foundation_scene.png");
    ASSERT_TRUE(h.screenshot(path));
    EXPECT_TRUE(stdfs::file_size(path) > 0);
}

}  // namespace
}  // namespace number_test
