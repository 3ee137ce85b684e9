/*
 * Sends touches through the director at fixed points and compares the handler calls they cause
 * with an expected list. A test places boxes in the running scene, binds logging handlers with
 * listen, sends began, moved and ended (tap gives a began and an ended), then reads log. The nodes
 * share that one log, so the order between them shows as well as who was called. The cases cover
 * who is asked first, what a claim blocks, what ignores or cuts a touch, and how the bind options
 * change the hit area and the claim.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/error.h"
#include "support/engine_fixture.h"

using engine::Node;
using engine::TouchClaim;
using engine::TouchHandlers;

namespace {

// gtest builds a new fixture object for each TEST_F, so log starts empty in each test and needs
// clearing only between rounds inside one.
class TouchTest : public testing_support::EngineFixture {
protected:
    // Binds a node that logs its began/moved/ended under its name and answers `claim`.
    void listen(Node& n, const std::string& name, TouchClaim claim, engine::TouchOptions opt = {}) {
        TouchHandlers h;
        // The lambdas run after listen has returned, so they hold their own copies of name and
        // claim.
        h.began = [this, name, claim](double, double) { log.push_back(name + ":began"); return claim; };
        h.moved = [this, name](double, double) { log.push_back(name + ":moved"); };
        h.ended = [this, name](double, double) { log.push_back(name + ":ended"); };
        n.bindTouch(opt, h);
    }
    std::vector<std::string> log;
};

TEST_F(TouchTest, FrontMostFirstAndSwallowStops) {
    auto back = box(*scene, 0, 0, 100, 100, 0);
    auto front = box(*scene, 0, 0, 100, 100, 1);
    listen(*back, "back", TouchClaim::Swallow);
    // Both boxes cover (50, 50), but the z 1 box is asked first and its Swallow ends the search,
    // so back gets neither began nor ended.
    listen(*front, "front", TouchClaim::Swallow);
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "front:ended"}));
}

TEST_F(TouchTest, PassLetsNodesBelowClaimToo) {
    auto back = box(*scene, 0, 0, 100, 100, 0);
    auto front = box(*scene, 0, 0, 100, 100, 1);
    listen(*back, "back", TouchClaim::Swallow);
    // Pass is still a claim: front receives moved and ended, and the search goes on to back.
    listen(*front, "front", TouchClaim::Pass);
    ctx.director().touchBegan({50, 50});
    ctx.director().touchMoved({60, 60});
    ctx.director().touchEnded({500, 500});  // ended goes to claimers wherever the finger is
    EXPECT_EQ(log, (std::vector<std::string>{"front:began", "back:began", "front:moved", "back:moved",
                                             "front:ended", "back:ended"}));
}

TEST_F(TouchTest, DrawOrderDecidesFrontMost) {
    // Equal z: the later child is in front; a parent is in front of its negative-z children and
    // behind its non-negative ones.
    auto parent = box(*scene, 0, 0, 100, 100);
    auto below = box(*parent, 0, 0, 100, 100, -1);
    auto first = box(*parent, 0, 0, 100, 100, 0);
    auto second = box(*parent, 0, 0, 100, 100, 0);
    // The order of binding matches the expected calls neither forwards nor backwards, so it cannot
    // make the test pass by chance. Pass on each node lets the search run down to the lowest one.
    for (auto& [n, name] : std::vector<std::pair<Node*, std::string>>{
             {parent.get(), "parent"}, {below.get(), "below"}, {first.get(), "first"}, {second.get(), "second"}})
        listen(*n, name, TouchClaim::Pass);
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"second:began", "first:began", "parent:began", "below:began",
                                             "second:ended", "first:ended", "parent:ended", "below:ended"}));
}

TEST_F(TouchTest, GateStates) {
    struct Case {
        const char* name;
        engine::TouchState parentState;
        bool delivered;
    };
    for (auto c : {Case{"unbound parent blocks nothing", engine::TouchState::Unbound, true},
                   Case{"off parent blocks children", engine::TouchState::Off, false},
                   Case{"on parent that declines", engine::TouchState::On, true}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        auto parent = box(*scene, 0, 0, 100, 100);
        auto child = box(*parent, 0, 0, 100, 100);
        listen(*child, "child", TouchClaim::Swallow);
        // The parent gets a state but no handlers, so the rounds show what the state alone does to
        // a child.
        parent->setTouchState(c.parentState);
        tap(50, 50);
        EXPECT_EQ(!log.empty() && log[0] == "child:began", c.delivered);
        // Without this, the child of the Unbound round would still answer the tap in the Off round
        // and log child:began.
        parent->remove();
    }
}

TEST_F(TouchTest, HiddenNodesAndHiddenAncestorsTakeNoTouch) {
    auto parent = box(*scene, 0, 0, 100, 100);
    auto child = box(*parent, 0, 0, 100, 100);
    listen(*child, "child", TouchClaim::Swallow);
    // First the parent is hidden over a visible child, then the child is hidden under a visible
    // parent; either alone must stop the touch.
    parent->hide();
    tap(50, 50);
    child->hide();
    parent->show();
    tap(50, 50);
    EXPECT_TRUE(log.empty());
    child->show();
    tap(50, 50);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TouchTest, OneTouchAtATime) {
    auto a = box(*scene, 0, 0, 100, 100);
    auto b = box(*scene, 200, 0, 100, 100);
    listen(*a, "a", TouchClaim::Swallow);
    listen(*b, "b", TouchClaim::Swallow);
    ctx.director().touchBegan({50, 50}, 1);
    // The point lies on b, so b would log it if a second finger were let in.
    ctx.director().touchBegan({250, 50}, 2);  // second finger: ignored
    ctx.director().touchMoved({260, 50}, 2);
    ctx.director().touchEnded({260, 50}, 2);
    ctx.director().touchEnded({50, 50}, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:ended"}));
    // A touch that nobody claimed still holds the finger slot until lifted.
    log.clear();
    // Nothing lies at (600, 400), yet finger 3 takes the slot, so finger 4 on a is ignored. Only
    // the tap after finger 3 lifts is logged.
    ctx.director().touchBegan({600, 400}, 3);
    ctx.director().touchBegan({50, 50}, 4);
    ctx.director().touchEnded({600, 400}, 3);
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:ended"}));
}

TEST_F(TouchTest, RebindReplacesListener) {
    auto a = box(*scene, 0, 0, 100, 100);
    listen(*a, "old", TouchClaim::Swallow);
    // A second bind on the same node takes the place of the first; if both were kept, old would
    // show in the log too.
    listen(*a, "new", TouchClaim::Swallow);
    tap(50, 50);
    EXPECT_EQ(log, (std::vector<std::string>{"new:began", "new:ended"}));
}

TEST_F(TouchTest, SwitchingOffOrRemovingCutsAClaimedTouch) {
    for (bool removeIt : {false, true}) {
        SCOPED_TRACE(removeIt ? "removed" : "switched off");
        log.clear();
        auto parent = box(*scene, 0, 0, 100, 100);
        auto a = box(*parent, 0, 0, 100, 100);
        listen(*a, "a", TouchClaim::Swallow);
        ctx.director().touchBegan({50, 50});
        // The switch is made on the parent, so a claim already held by a child must heed its
        // ancestors. In both rounds the claimer gets no ended after the cut, so a handler cannot
        // count on one for each began.
        if (removeIt) a->remove();
        else parent->unbindTouch();
        ctx.director().touchMoved({55, 50});
        ctx.director().touchEnded({55, 50});
        EXPECT_EQ(log, (std::vector<std::string>{"a:began"}));
        parent->remove();
    }
}

TEST_F(TouchTest, RectFactorYGrowsTheBoxAboutItsCentre) {
    auto a = box(*scene, 0, 100, 100, 100);  // y 100..200
    engine::TouchOptions opt;
    // The centre stays at y 150 and the half height goes from 50 to 100. Taps at 60 and 240 miss
    // the plain box but hit the grown one; 40 misses both.
    opt.rectFactorY = 2;  // y 50..250
    listen(*a, "a", TouchClaim::Swallow, opt);
    tap(50, 60);
    tap(50, 240);
    tap(50, 40);
    EXPECT_EQ(std::count(log.begin(), log.end(), "a:began"), 2);
}

TEST_F(TouchTest, SubmitClaimsOnTouchDownAndCoolDownSkipsQuickTaps) {
    auto button = box(*scene, 0, 0, 100, 100);
    engine::TouchOptions submit;
    submit.pnSubmit = true;
    listen(*button, "b", TouchClaim::Decline, submit);
    ctx.director().touchBegan({50, 50});
    ctx.director().touchMoved({52, 50});
    ctx.director().touchEnded({52, 50});
    // The handler declines, but the press is claimed and swallowed: it sees the whole touch.
    EXPECT_EQ(log, (std::vector<std::string>{"b:began", "b:moved", "b:ended"}));

    log.clear();
    engine::TouchOptions cool;
    cool.pnCool = true;
    cool.coolTime = 0.5;
    // Binding again also replaces the options, so the submit behaviour is gone here.
    listen(*button, "c", TouchClaim::Swallow, cool);
    tap(50, 50);
    seconds(0.2);
    tap(50, 50);  // too soon
    seconds(0.4);
    // This tap comes 0.6 s after the accepted one but only 0.4 s after the skipped one. It counts,
    // so a skipped tap does not restart the 0.5 s wait.
    tap(50, 50);
    EXPECT_EQ(std::count(log.begin(), log.end(), "c:began"), 2);
}

TEST_F(TouchTest, NoTouchesDuringATransition) {
    auto next = Node::make<engine::Scene>();
    auto a = box(*next, 0, 0, 100, 100);
    listen(*a, "a", TouchClaim::Swallow);
    ctx.director().replaceScene(next, engine::Transition{"fade", 1.0, {255, 255, 255}});
    // The replacement starts at a frame, so one is run before tapping into the fade.
    frame();
    tap(50, 50);
    EXPECT_TRUE(log.empty());
    seconds(1.1);
    tap(50, 50);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TouchTest, ErrorInAHandlerGoesToTheTrapAndDispatchGoesOn) {
    std::vector<std::string> trapped;
    ctx.errorTrap = [&](const std::string& m, const std::string&) { trapped.push_back(m); };
    auto a = box(*scene, 0, 0, 100, 100);
    TouchHandlers h;
    // The lambda names its return type because its body only raises and has no return to deduce it
    // from.
    h.began = [](double, double) -> TouchClaim { engine::raise("boom"); };
    a->bindTouch({}, h);
    tap(50, 50);
    // One entry only: the ended half of the tap adds no error of its own, though h.ended is empty.
    EXPECT_EQ(trapped, (std::vector<std::string>{"boom"}));
    frame();
}

}  // namespace
