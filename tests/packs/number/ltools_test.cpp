/*
 * Checks the LTools helpers: geometry, node searches, table lookups, the ad banner and the
 * animated pieces built from engine actions. Each test takes its app from makeHarnessPtr, which
 * has already run number::initPack, and keeps it alive to the end of its scope. Tests that show
 * pictures or let actions run on nodes in a scene also call runScene, then move time on by frames
 * or seconds and look at the nodes in between.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/action.h"
#include "engine/director.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/particles.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "packs/number/app/common/const/LInit.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/com/sound.h"
#include "support/harness.h"
#include "packs/number/number_fixture.h"

using testing_support::Harness;
using engine::Vec2;
namespace fs = std::filesystem;
namespace LT = number::LTools;

namespace {

// Returning a pointer leaves the Harness object where initPack met its app. Callers hold on to the
// pointer even when they never use the harness by name, because helpers such as CP depend on the
// set-up of a living app.
std::unique_ptr<Harness> makeHarnessPtr(int width = 960, int height = 540) {
    auto s = Harness::testSettings();
    s.width = width;
    s.height = height;
    auto h = std::make_unique<Harness>(number_test::numberPack(false), s);
    number::initPack(h->app());
    return h;
}

// Pictures of the test's own under <dataDir>/fixture, and a running empty scene.
std::shared_ptr<engine::Scene> runScene(Harness& h) {
    // The file root is pointed at this folder, so a picture or particle file not written there
    // counts as missing. Tests below use that on purpose.
    fs::path root = fs::path(h.dataDir()) / "fixture";
    number_test::writePng(root / "btn.png", 100, 50);
    number_test::writePng(root / LT::kFallStarImage, 16, 16);
    h.engine().files().setRoot(root.string());
    // Some tests ask for files that do not exist and then expect either an empty error list or one
    // exact message.
    h.engine().files().setNotFoundNotice(false);
    auto scene = std::make_shared<engine::Scene>();
    h.engine().director().replaceScene(scene);
    h.frames(1);
    return scene;
}

TEST(NumberLTools, PointsLiftByTheYFactor) {
    {
        // The inner scope ends this harness before the next one is built with another screen size.
        auto hp = makeHarnessPtr(960, 540);
    [[maybe_unused]] auto& h = *hp;
        EXPECT_EQ(LT::CP(100, 200), (Vec2{100, 200}));
    }
    auto hp = makeHarnessPtr(960, 810);
    [[maybe_unused]] auto& h = *hp;  // Y_FACTOR 1.5: lift 135
    EXPECT_EQ(LT::CP(100, 200), (Vec2{100, 335}));
    // CP_2 adds half the lift: 200 + 135 / 2 = 267.5.
    EXPECT_EQ(LT::CP_2(100, 200), (Vec2{100, 267.5}));
    EXPECT_EQ(LT::CP(Vec2{100, 200}), LT::CP(100, 200));
}

struct CircleCase {
    Vec2 a, b;
    double ra, rb;
    int expected;
};
void PrintTo(const CircleCase& c, std::ostream* os) {
    *os << "(" << c.a.x << "," << c.a.y << ") r " << c.ra << " and (" << c.b.x << "," << c.b.y << ") r " << c.rb;
}

class NumberLToolsCircles : public testing::TestWithParam<CircleCase> {};

TEST_P(NumberLToolsCircles, Relation) {
    auto c = GetParam();
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    EXPECT_EQ(LT::assertCircleDistance(c.a, c.b, c.ra, c.rb), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberLToolsCircles,
                         testing::Values(CircleCase{{0, 0}, {10, 0}, 3, 7, 1},      // touching exactly
                                         CircleCase{{0, 0}, {10, 0}, 2, 2, 0},      // apart
                                         CircleCase{{0, 0}, {1, 0}, 1, 20, 2},      // one inside the other
                                         CircleCase{{0, 0}, {6, 8}, 5, 5, 1},       // 3-4-5 distance, exact
                                         CircleCase{{0, 0}, {6, 8}, 5, 4.999, 0},
                                         CircleCase{{5, 5}, {5, 5}, 0, 0, 1}));    // same point, no radius

// dst is the offset from the source, not a position. Both optional fields may be empty: no lenth
// means no vertical threshold, and no expected value means the two nodes share one point.
struct DirectionCase {
    Vec2 dst;
    std::optional<double> lenth;
    std::optional<int> expected;
};
void PrintTo(const DirectionCase& c, std::ostream* os) {
    *os << "to (" << c.dst.x << "," << c.dst.y << ")";
    if (c.lenth) *os << " beyond " << *c.lenth;
}

class NumberLToolsDirections : public testing::TestWithParam<DirectionCase> {};

TEST_P(NumberLToolsDirections, SeenFromTheSource) {
    auto c = GetParam();
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    auto src = engine::Node::make();
    auto dst = engine::Node::make();
    src->setPosition(100, 100);
    dst->setPosition(Vec2{100, 100} + c.dst);
    EXPECT_EQ(LT::getRelativeDoirectionNodes(*src, *dst, c.lenth), c.expected);
}

// With a lenth, a vertical offset strictly greater than it decides for up or down; otherwise the
// sign of dx decides for left or right. So (-5, 30) is up with lenth 20 but left without one, and
// (-5, 20) is left because 20 is not beyond 20. When dx is 0 the sign of dy decides, whatever the
// lenth.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberLToolsDirections,
    testing::Values(DirectionCase{{0, 0}, std::nullopt, std::nullopt}, DirectionCase{{0, 0}, 5.0, std::nullopt},
                    DirectionCase{{-5, 30}, 20.0, number::DIRECTION_UP},
                    DirectionCase{{-5, 30}, std::nullopt, number::DIRECTION_LEFT},
                    DirectionCase{{-5, 20}, 20.0, number::DIRECTION_LEFT},  // not strictly beyond
                    DirectionCase{{5, -30}, 20.0, number::DIRECTION_DOWN},
                    DirectionCase{{5, 10}, 20.0, number::DIRECTION_RIGHT},
                    DirectionCase{{0, -3}, std::nullopt, number::DIRECTION_DOWN},
                    DirectionCase{{0, 3}, 100.0, number::DIRECTION_UP}));  // lenth plays no part at dx 0

// The nodes have no parent, so the returned list is what keeps them alive.
std::vector<std::shared_ptr<engine::Node>> nodesAt(std::initializer_list<Vec2> points) {
    std::vector<std::shared_ptr<engine::Node>> out;
    for (auto p : points) {
        auto n = engine::Node::make();
        n->setPosition(p);
        out.push_back(n);
    }
    return out;
}

TEST(NumberLTools, NearestNodeKeepsTheEarlierOnTiesAndIgnoresFarOnes) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    // An empty list gives a null node together with the starting distance of 1000, so callers must
    // test the node before using it.
    auto none = LT::getMinLethtNode(std::vector<std::shared_ptr<engine::Node>>{}, {0, 0});
    EXPECT_EQ(none.node, nullptr);
    EXPECT_EQ(none.distance, 1000);
    // 1000 is also a strict limit: a node at exactly that distance is passed over, just like the
    // one at 1200.
    auto far = nodesAt({{1000, 0}, {0, 1200}});
    auto noneFar = LT::getMinLethtNode(far, {0, 0});
    EXPECT_EQ(noneFar.node, nullptr);
    EXPECT_EQ(noneFar.distance, 1000);
    // The distances are 50, 50, 10 and 10. The third node wins, since the fourth is equally near
    // but not nearer.
    auto list = nodesAt({{30, 40}, {0, 50}, {10, 0}, {-10, 0}});
    auto best = LT::getMinLethtNode(list, {0, 0});
    EXPECT_EQ(best.node, list[2]);
    EXPECT_EQ(best.distance, 10);
    // The list is a temporary that is gone after this statement, so the result has to keep its
    // node alive by itself. Both nodes are 5 away, and the first is kept.
    auto tie = LT::getMinLethtNode(nodesAt({{3, 4}, {0, 5}}), {0, 0});
    EXPECT_EQ(tie.node->point(), (Vec2{3, 4}));
}

TEST(NumberLTools, CollisionListIsStrictAndKeepsOrder) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    // The distances from the centre are 50, 10, 49.9 and 20. The node at exactly 50 is left out,
    // and the others come back in list order, not sorted by distance.
    auto list = nodesAt({{50, 0}, {10, 0}, {49.9, 0}, {0, -20}});
    auto centre = engine::Node::make();
    auto near = LT::getCollisionNodeFromTableByNode(list, *centre, 50);
    ASSERT_EQ(near.size(), 3u);
    EXPECT_EQ(near[0], list[1]);
    EXPECT_EQ(near[1], list[2]);
    EXPECT_EQ(near[2], list[3]);
}

// A point counts as inside when the straight line to it from a known inner point meets none of the
// edges. Edges run only between neighbours in the list, so the caller must repeat the first corner
// at the end to close the shape.
TEST(NumberLTools, PointInAreaTestsOnlyTheEdgesGiven) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    // As listed, this square has no edge from (0, 100) back to (0, 0), which is its left side.
    std::vector<Vec2> open{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    std::vector<Vec2> closed = open;
    closed.push_back(open.front());
    Vec2 inside{50, 50};
    EXPECT_TRUE(LT::isPointInArea(closed, inside, {60, 60}));
    EXPECT_FALSE(LT::isPointInArea(closed, inside, {150, 50}));
    EXPECT_TRUE(LT::isPointInArea(open, inside, {-50, 50}));   // through the edge that is not closed
    EXPECT_FALSE(LT::isPointInArea(closed, inside, {-50, 50}));
    EXPECT_FALSE(LT::isPointInArea(closed, inside, {100, 50}));  // touching an edge counts
    EXPECT_FALSE(LT::isPointInArea(closed, inside, {100, 100}));  // a corner too
    // Without corners there are no edges to meet, so any target passes.
    EXPECT_TRUE(LT::isPointInArea({}, inside, {500, 500}));
}

TEST(NumberLTools, LineDistanceAndMoveTime) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    // The arguments are a, b and c of the line ax + by + c = 0, then the point's x and y. Here
    // |3*0 + 4*0 - 10| / 5 = 2.
    EXPECT_DOUBLE_EQ(LT::getLineToPoint(3, 4, -10, 0, 0), 2);
    EXPECT_DOUBLE_EQ(LT::getLineToPoint(0, 1, 0, 7, -3), 3);
    // With a and b both zero there is no line, and the divisor would be 0.
    EXPECT_THROW(LT::getLineToPoint(0, 0, 1, 1, 1), engine::ScriptError);
    // The distance is 50, which takes 2 s at a speed of 25. A speed of zero raises an error
    // instead of giving an endless time.
    EXPECT_DOUBLE_EQ(LT::getMoveTime({0, 0}, {30, 40}, 25), 2);
    EXPECT_THROW(LT::getMoveTime({0, 0}, {30, 40}, 0), engine::ScriptError);
}

TEST(NumberLTools, ConfigTableKeepsOrderAndGainsGetKeyAndCopy) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    number::ConfigTable fish{{"betta", 1}, {"grouper", 2}, {"lobster", 3}, {"puffer", 4}, {"tropicalfish", 5}};
    // getKey works only after configTableEx has been applied to the table.
    EXPECT_THROW(fish.getKey(3), engine::ScriptError);
    LT::configTableEx(fish);
    // The two added functions count as entries: 5 + 2 = 7. Code that wants just the data goes
    // through copy(), which leaves them out and keeps the written order.
    EXPECT_EQ(fish.size(), 7u);
    auto data = fish.copy();
    EXPECT_EQ(data.keys(), (std::vector<std::string>{"betta", "grouper", "lobster", "puffer", "tropicalfish"}));
    EXPECT_EQ(fish.getKey(3), "lobster");
    // The two lookups report a miss differently: getKey gives an empty optional,
    // getKeyByValueOfTabs an empty string.
    EXPECT_EQ(fish.getKey(99), std::nullopt);
    EXPECT_EQ(LT::getKeyByValueOfTabs(fish, 4), "puffer");
    EXPECT_EQ(LT::getKeyByValueOfTabs(fish, 42), "");
    std::map<std::string, int> counts{{"a", 1}, {"b", 2}, {"c", 1}};
    // Both "a" and "c" hold 1; the map is walked in key order, and the first match is returned.
    EXPECT_EQ(LT::getKeyByValueOfTabs(counts, 1), "a");
    EXPECT_EQ(LT::countSameValueNumInTable(counts, 1), 2);
    EXPECT_EQ(LT::countSameValueNumInTable(std::vector<int>{1, 2, 1, 1}, 1), 3);
    EXPECT_EQ(LT::countSameValueNumInTable(fish, 9), 0);
}

TEST(NumberLTools, ImagePathsAndCoinFlips) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    EXPECT_EQ(LT::getImgsByNums("common/number/goods/", {7, 10}),
              (std::vector<std::string>{"common/number/goods/7.png", "common/number/goods/10.png"}));
    EXPECT_EQ(LT::getImgsByNums("a", {1}, ".jpg"), (std::vector<std::string>{"a1.jpg"}));
    auto flips = LT::getProbabilityTabs(200);
    EXPECT_EQ(flips.size(), 200u);
    // The flips are random, so only a mix is checked. With fair flips, 200 equal results in a row
    // are too unlikely to matter.
    auto heads = std::count(flips.begin(), flips.end(), true);
    EXPECT_GT(heads, 0);
    EXPECT_LT(heads, 200);
}

// The state behind isAd holds back a second addAd while a banner is up, but does not hold back
// removeAd. Removing clears that state, so the next request reaches the host again and the count
// goes from 1 to 2.
TEST(NumberLTools, BannerIsAskedOnceButRemovedEveryTime) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    auto& nv = h.app().nv;
    LT::fnForIsAddAd(true);
    LT::fnForIsAddAd(true);
    EXPECT_EQ(nv.count("addAd"), 1);
    // No layout was passed above, so this is the default one.
    EXPECT_EQ(nv.calls().back().args.asString(), host::AD_LAYOUT_TOP_CENTER);
    EXPECT_TRUE(LT::isAd());
    LT::fnForIsAddAd(false);
    LT::fnForIsAddAd(false);
    EXPECT_EQ(nv.count("removeAd"), 2);
    EXPECT_FALSE(LT::isAd());
    LT::fnForIsAddAd(true, host::AD_LAYOUT_BOTTOM_CENTER);
    EXPECT_EQ(nv.count("addAd"), 2);
}

TEST(NumberLTools, EdgeMoveRunsRoundTheRectangleInTheGivenTime) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    // The perimeter is 2 * (270 + 170) = 880, and each leg gets its share of the one second by
    // length, which keeps the speed even. The lap starts at (10, 20) and goes up, right, down and
    // back left.
    auto action = LT::edgeParallelogramMove(engine::Rect(10, 20, 270, 170), 1.0);
    EXPECT_NEAR(action->duration(), 1.0, 1e-12);
    auto node = engine::Node::make();
    node->setPosition(500, 500);
    // The clone is the one started on the node, so the action that was returned stays unstarted.
    auto run = action->clone();
    run->start(*node);
    const double legs[] = {170.0 / 880, 270.0 / 880, 170.0 / 880, 270.0 / 880};
    const Vec2 corners[] = {{10, 190}, {280, 190}, {280, 20}, {10, 20}};
    // Half way up the first leg: the zero-second move has put the node on the corner first.
    EXPECT_EQ(run->step(legs[0] / 2), engine::kRunning);
    EXPECT_NEAR(node->px(), 10, 1e-9);
    EXPECT_NEAR(node->py(), 105, 1e-9);
    // The tiny extra time carries the step just past the end of the leg, so rounding cannot stop
    // it short of the corner. The last leg gets a larger extra because the whole sequence must
    // finish there.
    double left = run->step(legs[0] / 2 + 1e-12);
    for (int i = 0; i < 4; ++i) {
        // The first leg was completed before the loop; only the other three are stepped here.
        if (i > 0) left = run->step(legs[i] + (i == 3 ? 1e-9 : 1e-12));
        EXPECT_NEAR(node->px(), corners[i].x, 1e-6) << "leg " << i;
        EXPECT_NEAR(node->py(), corners[i].y, 1e-6) << "leg " << i;
    }
    // step returns kRunning while the action goes on and the unused time, zero or more, once it is
    // finished.
    EXPECT_GE(left, 0);  // done after one lap
}

// The order to keep is beginTouch with the click sound at touch-down, endTouchBegin at release,
// and endTouch only when the button has grown back to its full scale.
TEST(NumberLTools, CommonButtonShrinksClicksAndGrowsBackAfterRelease) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    auto scene = runScene(h);
    int began = 0, endBegin = 0, ended = 0;
    number::CommonButtonParams p;
    p.img = "btn.png";
    p.scale = 2;
    p.pnSubmit = true;  // the button-style press still shrinks and clicks at touch-down
    p.beginTouch = [&] { ++began; };
    p.endTouchBegin = [&] { ++endBegin; };
    p.endTouch = [&] { ++ended; };
    auto button = LT::loadCommonButton(p);
    button->setPosition(300, 300);
    scene->addChild(button);
    h.frames(1);
    // Drops whatever was recorded before the press, so the list below holds the click alone.
    h.audio().clear();
    h.down(300, 300);
    EXPECT_EQ(began, 1);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.2);
    EXPECT_EQ(h.audio().effectsPlayed(), (std::vector<std::string>{number::sound::getFullPath(number::sound::kClickPath)}));
    h.frames(2);
    // The release still belongs to the button that took the press, wherever the finger is lifted.
    h.up(900, 20);  // lifted far away
    EXPECT_EQ(endBegin, 1);
    EXPECT_EQ(ended, 0);
    // After 0.1 s the button is still between 1.2 and 2, so endTouch must wait; 0.15 s later it is
    // back at 2 and the call has been made.
    h.advance(0.1);
    EXPECT_EQ(ended, 0);
    EXPECT_GT(button->scaleX(), 1.2);
    EXPECT_LT(button->scaleX(), 2);
    h.advance(0.15);
    EXPECT_EQ(ended, 1);
    EXPECT_DOUBLE_EQ(button->scaleX(), 2);
    EXPECT_TRUE(h.errors().empty());
}

TEST(NumberLTools, CommonButtonNeedsItsPicture) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    runScene(h);
    number::CommonButtonParams p;  // "node.png" is not in the fixture
    auto button = LT::loadCommonButton(p);
    EXPECT_TRUE(button->isStandIn());
    EXPECT_EQ(h.errors(), std::vector<std::string>{"loadCommonButton: image not found: node.png"});
}

// Three climbers start 0.5 s apart, each on the opposite side to the one before and one third of
// the height further up. The order alternates between 7 and -7, so the stars pass in front of the
// parent and behind it.
TEST(NumberLTools, AroundParticleZigZagsAndCallsBackAtTheEnd) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    auto scene = runScene(h);
    auto parent = engine::Node::make();
    scene->addChild(parent);
    int called = 0;
    // No particle file in the fixture: the stars alone climb.
    LT::aroundParticle({400, 300}, *parent, 100, 60, 0.5, 3, 7, 1, "common/particle/none", [&] { ++called; });
    h.frames(1);  // the first star is placed; its moves start with the next frame
    ASSERT_EQ(parent->childCount(), 1u);
    auto first = parent->children().front();
    EXPECT_EQ(first->localZ(), 7);
    EXPECT_DOUBLE_EQ(first->px(), 350);  // centre.x - width / 2: it climbs to the right
    EXPECT_DOUBLE_EQ(first->py(), 270);  // centre.y - height / 2
    int frames = 1;
    // The limit of 60 frames ends the loop even if no second star turns up; the frame count below
    // then fails.
    while (parent->childCount() < 2 && frames < 60) {
        h.frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 30);  // 0.5 s of action time after the first
    std::shared_ptr<engine::Node> second;
    for (auto& c : parent->children())
        if (c != first) second = c;
    ASSERT_TRUE(second);
    EXPECT_EQ(second->localZ(), -7);
    EXPECT_DOUBLE_EQ(second->px(), 450);  // the other side
    EXPECT_DOUBLE_EQ(second->py(), 290);  // one third of the height up
    EXPECT_GT(first->px(), 350);
    EXPECT_GT(first->py(), 270);
    // About 0.5 s has passed, so this stops near 1.45 s and the next advance crosses 1.5 s. The
    // callback is due at count times leg time, 3 * 0.5, although the last climb takes only half a
    // leg.
    h.advance(1.5 - 30.0 / 60 - 0.05);
    EXPECT_EQ(called, 0);
    h.advance(0.1);
    EXPECT_EQ(called, 1);
    h.advance(1.0);
    EXPECT_EQ(parent->childCount(), 0u);  // every star removed itself
    EXPECT_EQ(called, 1);
}

TEST(NumberLTools, AroundParticleLastLegIsHalfAndParticlesSitAtTheirOrder) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    auto scene = runScene(h);
    // The file is written with its .plist ending, while the call below names it without one.
    number_test::writeBytes(fs::path(h.dataDir()) / "fixture" / "common/particle/climb.plist",
                            [] {
                                std::string t = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>
  <key>maxParticles</key><integer>10</integer><key>duration</key><real>0.3</real>
  <key>particleLifespan</key><real>0.2</real><key>startParticleSize</key><real>8</real>
  <key>speed</key><real>10</real></dict></plist>)";
                                return std::vector<uint8_t>(t.begin(), t.end());
                            }());
    auto parent = engine::Node::make();
    scene->addChild(parent);
    // Two climbers: the second (the last) goes half as far in half the time.
    LT::aroundParticle({400, 300}, *parent, 100, 60, 0.5, 2, 4, -1, "common/particle/climb");
    h.frames(1);
    ASSERT_EQ(parent->childCount(), 2u);  // the particle and its star
    std::shared_ptr<engine::Node> particle, star;
    // The parent holds exactly two children here, so whatever is not a particle system must be the
    // star.
    for (auto& c : parent->children()) {
        if (std::dynamic_pointer_cast<engine::ParticleSystem>(c)) particle = c;
        else star = c;
    }
    ASSERT_TRUE(particle && star);
    EXPECT_EQ(particle->localZ(), -4);  // flag -1 for the first: order -z, on the right
    EXPECT_EQ(star->localZ(), -4);
    EXPECT_DOUBLE_EQ(particle->px(), 450);
    EXPECT_DOUBLE_EQ(star->scaleX(), 0);
    std::shared_ptr<engine::Node> second;
    // The first particle may still be among the children, so it is skipped by identity. Holding it
    // in a shared pointer keeps its address from being reused by the second.
    for (int frame = 0; frame < 60 && !second; ++frame) {  // the second climber starts after 0.5 s
        h.frames(1);
        for (auto& c : parent->children())
            if (std::dynamic_pointer_cast<engine::ParticleSystem>(c) && c != particle) second = c;
    }
    ASSERT_TRUE(second);
    EXPECT_EQ(second->localZ(), 4);
    EXPECT_DOUBLE_EQ(second->px(), 350);
    // The first climber starts at 300 - 60 / 2 = 270, and the second one step of 60 / 2 = 30
    // higher.
    EXPECT_DOUBLE_EQ(second->py(), 300);
    // The last climb takes 0.25 s. One more frame is added because moves begin with the frame
    // after the one that places the node.
    h.advance(0.25 + 1.0 / 60);
    EXPECT_NEAR(second->px(), 400, 1e-6);  // half the width ...
    EXPECT_NEAR(second->py(), 330, 1e-6);  // ... and the full step of height / count, in half the time
    h.advance(2.0);
    EXPECT_EQ(parent->childCount(), 0u);  // finished particles and stars removed themselves
    EXPECT_TRUE(h.errors().empty());
}

TEST(NumberLTools, RemoveResEmptiesTheCachesButLiveSpritesKeepTheirPictures) {
    auto hp = makeHarnessPtr();
    [[maybe_unused]] auto& h = *hp;
    auto scene = runScene(h);
    auto sprite = engine::Sprite::create("btn.png");
    scene->addChild(sprite);
    EXPECT_GE(h.engine().textures().size(), 1u);
    // The cache lets go of its textures, but the sprite holds its own and goes on showing it.
    LT::removeRes();
    EXPECT_EQ(h.engine().textures().size(), 0u);
    EXPECT_TRUE(sprite->hasPicture());
}

}  // namespace
