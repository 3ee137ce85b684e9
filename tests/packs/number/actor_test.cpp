/*
 * Checks an animated actor that carries an armature: loading its skeleton file, its box and anchor
 * under flips and scaling, touches on bones, and movement events. The fixture writes the critter's
 * skeleton, and make() puts a new actor at (300, 100) in the running scene, so expected world
 * points can be worked out by hand. The Critter subclass keeps a log of events and touch counts,
 * which the tests read after stepping frames or tapping through the harness. Events arrive while
 * frames run, not inside play(), so a test must step frames before it reads the log.
 */
#include "packs/number/app/common/node/AnimalArmatureBase.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/armature_data.h"
#include "engine/sprite_frame_cache.h"
#include "packs/number/foundation_fixture.h"

namespace number_test {
namespace {

using number::AnimalArmatureBase;

// An actor that records its events and claims a touch only on its bones.
class Critter : public AnimalArmatureBase {
public:
    using AnimalArmatureBase::AnimalArmatureBase;
    // The base handler runs first, then the event is logged as type and movement, such as "2
    // walk". Clearing the flag before play() makes the jump happen once, however often walk loops.
    void movementHandler(int type, const std::string& id) override {
        AnimalArmatureBase::movementHandler(type, id);
        events.push_back(std::to_string(type) + " " + id);
        if (jumpAfterFirstLoop && type == 2 && id == "walk") {
            jumpAfterFirstLoop = false;
            play("jump", 1.0);
        }
    }
    // Counts each offer before deciding, so a declined touch still raises began while ended stays
    // as it was.
    engine::TouchClaim onTouchBegan(double x, double y) override {
        ++began;
        return getTouchBone(x, y) ? engine::TouchClaim::Swallow : engine::TouchClaim::Decline;
    }
    void onTouchEnded(double, double) override { ++ended; }

    std::vector<std::string> events;
    bool jumpAfterFirstLoop = false;
    int began = 0, ended = 0;
};

class ActorTest : public NumberFoundation {
protected:
    // The path comes back without its extension; tests that ask the manager about it add ".xml".
    ActorTest() { file = writeCritter(); }
    // At (300, 100) in the running scene. The critter's art spans x -30..55, y -20..72 around its
    // skeleton origin, so the actor's box is 85 x 92 with the origin at (30, 20) inside it:
    // body (270..330, 100..140), head centred at (340, 145), leg (275..285, 80..100).
    std::shared_ptr<Critter> make(std::optional<std::string> anim = "walk") {
        // Passing nullopt for anim builds an actor that starts no movement.
        auto c = std::make_shared<Critter>(AnimalArmatureBase::Params{file, "critter", anim});
        c->p(300, 100).to(*scene);
        return c;
    }
    engine::ArmatureDataManager& manager() { return h.engine().service<engine::ArmatureDataManager>(); }
    std::string file;
};

TEST_F(ActorTest, RegistersItsFileWhenNeededAndStartsTheFirstMovement) {
    // Without this check, a registration left from elsewhere would let the test pass even if the
    // actor registered nothing.
    ASSERT_FALSE(manager().isRegistered(file + ".xml"));
    auto c = make();
    EXPECT_TRUE(manager().isRegistered(file + ".xml"));
    ASSERT_TRUE(c->_armature);
    EXPECT_EQ(c->_armature->getParent(), c.get());
    EXPECT_EQ(c->getAnimation().getCurrentMovementID(), "walk");
    // The movement the actor starts itself runs at 0.4, not at the 1.0 that other tests pass to
    // play().
    EXPECT_NEAR(c->_armature->speed(), 24.0 / 60.0, 1e-12);
    EXPECT_EQ(c->touchState(), engine::TouchState::On);

    auto still = make(std::nullopt);
    EXPECT_EQ(still->getAnimation().getCurrentMovementID(), "");
}

TEST_F(ActorTest, KeepsARegistrationTheCallerMadeAndRegistersAgainAfterAForget) {
    number::LDragonBone().addFile(file);
    // The file on disk gains a movement; a registered file is not read again.
    std::string more = kCritterXml;
    // Replacing zero characters inserts the new movement just before the closing tag and leaves
    // the rest of the skeleton as it was.
    more.replace(more.find("</animation>"), 0, R"(<mov name="wave" dr="2"><b name="head"><f dr="2"/></b></mov>)");
    write(file + ".xml", more);
    // Three movements, because the registration was made before the file gained its fourth.
    EXPECT_EQ(make()->getAnimation().getMovementCount(), 3);

    // Forgetting the file makes the next actor read it from disk again, which brings the count to
    // four.
    manager().forget(file + ".xml");
    auto again = make();
    EXPECT_EQ(again->getAnimation().getMovementCount(), 4);
    EXPECT_TRUE(h.engine().frames().get("cr_body.png"));
}

TEST_F(ActorTest, ContentSizeCoversTheArmatureFlippedOrNot) {
    auto c = make();
    // Flipped through the actor, or through its armature, the box keeps covering the art.
    for (auto [flip, throughArmature] : {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
        SCOPED_TRACE(std::string(flip ? "flipped" : "not flipped") + (throughArmature ? " by the armature" : ""));
        // One actor goes through all four rounds, so state carries over: the third round undoes
        // through the armature a flip that was made through the actor. Both routes must therefore
        // act on the same flip state.
        if (throughArmature) c->_armature->setFlipX(flip);
        else c->setFlipX(flip);
        EXPECT_EQ(c->isFlipX(), flip);
        EXPECT_NEAR(c->contentSize().width, 85, 1e-9);
        EXPECT_NEAR(c->contentSize().height, 92, 1e-9);
        engine::Rect box = c->worldBoundingBox();
        engine::Rect drawn;
        // The union starts from the first bone's box, so the default rectangle never takes part in
        // it.
        bool any = false;
        for (auto& [name, bone] : c->_armature->getBoneDic()) {
            engine::Rect r = bone->displayWorldBox();
            drawn = any ? drawn.united(r) : r;
            any = true;
        }
        EXPECT_NEAR(drawn.minX(), box.minX(), 1e-9);
        EXPECT_NEAR(drawn.maxX(), box.maxX(), 1e-9);
        EXPECT_NEAR(drawn.minY(), box.minY(), 1e-9);
        EXPECT_NEAR(drawn.maxY(), box.maxY(), 1e-9);
    }
}

// Where the critter's pictures land for an actor at (300, 100), in world points.
struct Drawn {
    const char* name;
    bool flipped;
    double scale;
    engine::Vec2 origin, headCentre;
    // Rectangles are x, y, width, height: a body of {270, 100, 60, 40} spans 270..330 by 100..140.
    engine::Rect body, box;
};

TEST_F(ActorTest, StandsWithItsSkeletonOriginOnItsPosition) {
    // Offsets from (300, 100) are scaled, and a flip negates x. The head's offset (40, 45) doubles
    // to (80, 90), giving (380, 190), or (220, 190) when flipped. The flipped box starts at 300 -
    // 55 = 245, and at 300 - 110 = 190 when also doubled.
    const Drawn cases[] = {
        {"plain", false, 1, {300, 100}, {340, 145}, {270, 100, 60, 40}, {270, 80, 85, 92}},
        {"flipped", true, 1, {300, 100}, {260, 145}, {270, 100, 60, 40}, {245, 80, 85, 92}},
        {"scaled 2", false, 2, {300, 100}, {380, 190}, {240, 100, 120, 80}, {240, 60, 170, 184}},
        {"flipped, scaled 2", true, 2, {300, 100}, {220, 190}, {240, 100, 120, 80}, {190, 60, 170, 184}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = make();
        c->scale(k.scale);
        c->setFlipX(k.flipped);
        // Takes the skeleton's origin into the armature's node space and then into the world, so
        // it tests the point the actor stands on and not a corner of its box.
        engine::Vec2 origin = (c->_armature->nodeToWorld() * c->_armature->skeletonToNode()).apply({0, 0});
        EXPECT_NEAR(origin.x, k.origin.x, 1e-9);
        EXPECT_NEAR(origin.y, k.origin.y, 1e-9);
        engine::Rect head = c->_armature->getBone("head")->displayWorldBox();
        EXPECT_NEAR(head.midX(), k.headCentre.x, 1e-9);
        EXPECT_NEAR(head.midY(), k.headCentre.y, 1e-9);
        engine::Rect body = c->_armature->getBone("body")->displayWorldBox();
        EXPECT_NEAR(body.minX(), k.body.minX(), 1e-9);
        EXPECT_NEAR(body.minY(), k.body.minY(), 1e-9);
        EXPECT_NEAR(body.maxX(), k.body.maxX(), 1e-9);
        EXPECT_NEAR(body.maxY(), k.body.maxY(), 1e-9);
        engine::Rect box = c->worldBoundingBox();  // the touch box
        EXPECT_NEAR(box.minX(), k.box.minX(), 1e-9);
        EXPECT_NEAR(box.minY(), k.box.minY(), 1e-9);
        EXPECT_NEAR(box.maxX(), k.box.maxX(), 1e-9);
        EXPECT_NEAR(box.maxY(), k.box.maxY(), 1e-9);
        // Takes this actor out of the scene before the next case adds its own at the same place.
        c->remove();
    }
}

TEST_F(ActorTest, GetTouchBoneHitsBonesWhereTheyAreDrawn) {
    auto c = make();
    EXPECT_TRUE(c->getTouchBone(340, 145));   // head
    EXPECT_TRUE(c->getTouchBone(310, 120));   // body
    EXPECT_TRUE(c->getTouchBone(280, 90));    // leg, below the origin
    EXPECT_FALSE(c->getTouchBone(260, 145));  // the head's mirror: nothing drawn there
    EXPECT_FALSE(c->getTouchBone(280, 160));  // inside the actor's box, on no bone
    // The head alone reaches the box's right and top edges, so it spans 325..355 by 118..172 and
    // holds this point.
    EXPECT_TRUE(c->_armature->isTouchMe(350, 165));
    EXPECT_FALSE(c->_armature->isTouchMe(260, 165));

    // The flip mirrors about x = 300, so x becomes 600 - x: the head's 340 moves to 260 and the
    // leg's 280 to 320.
    c->setFlipX(true);
    EXPECT_FALSE(c->getTouchBone(340, 145));
    EXPECT_TRUE(c->getTouchBone(260, 145));
    EXPECT_TRUE(c->getTouchBone(320, 90));  // the leg, mirrored
    EXPECT_TRUE(c->_armature->isTouchMe(250, 165));
    EXPECT_FALSE(c->_armature->isTouchMe(350, 165));

    c->_armature->hideBone("head");  // a bone drawn fully transparent takes no touch
    EXPECT_FALSE(c->getTouchBone(260, 145));
}

TEST_F(ActorTest, TouchesReachTheActorAndItClaimsOnlyOnBones) {
    auto c = make();
    h.tap(340, 145);
    EXPECT_EQ(c->began, 1);
    EXPECT_EQ(c->ended, 1);
    h.tap(280, 160);  // in the box, on no bone: declined
    EXPECT_EQ(c->began, 2);
    EXPECT_EQ(c->ended, 1);
    h.tap(250, 150);  // outside the box: not offered
    EXPECT_EQ(c->began, 2);
    c->setFlipX(true);
    // The same point was outside the box before the flip, when the box began at x = 270; now it
    // begins at 245.
    h.tap(250, 150);  // the flipped head
    EXPECT_EQ(c->began, 3);
    EXPECT_EQ(c->ended, 2);
    c->unbindTouch();
    // This point lies on the flipped head, so only the unbinding can keep began at 3.
    h.tap(260, 145);
    EXPECT_EQ(c->began, 3);
}

// A subclass standing on the bottom centre of its box keeps that anchor through flips.
TEST_F(ActorTest, AnOwnAnchorSurvivesRefits) {
    auto c = make();
    c->setOwnAnchor({0.5, 0});
    // The actor starts unflipped, so going true and then false makes both calls real changes.
    for (bool flip : {true, false}) {
        SCOPED_TRACE(flip ? "flipped" : "unflipped");
        c->setFlipX(flip);
        EXPECT_TRUE(c->ownsAnchor());
        engine::Rect box = c->worldBoundingBox();
        EXPECT_NEAR(box.midX(), 300, 1e-9);
        EXPECT_NEAR(box.minY(), 100, 1e-9);
        EXPECT_NEAR(box.size.width, 85, 1e-9);
    }
    // With the own anchor cleared, the actor stands on its skeleton origin again and the flipped
    // head is back at 300 - 40 = 260.
    c->clearOwnAnchor();
    c->setFlipX(true);
    engine::Rect head = c->_armature->getBone("head")->displayWorldBox();
    EXPECT_NEAR(head.midX(), 260, 1e-9);
    EXPECT_NEAR(head.midY(), 145, 1e-9);
}

TEST_F(ActorTest, MovementEventsReachMovementHandlerAndItMayPlay) {
    auto c = make();
    c->jumpAfterFirstLoop = true;
    c->play("walk", 1.0);
    EXPECT_TRUE(c->events.empty());
    // Long enough for walk to finish a loop and for the jump, started from inside the handler, to
    // run to its end. In the log, type 0 is a start, 1 a completion and 2 the end of a loop.
    h.frames(30);
    // The first "0 walk" came from the movement the actor started itself.
    EXPECT_EQ(c->events, (std::vector<std::string>{"0 walk", "0 walk", "2 walk", "0 jump", "1 jump"}));
}

TEST_F(ActorTest, ACallbackOnTheAnimationReplacesTheForwarding) {
    auto c = make();
    std::vector<std::string> own;
    // Set before any frame has run, so even the start of the actor's own walk goes to this
    // callback and not to movementHandler.
    c->getAnimation().setMovementEventCallFunc([&](engine::Armature& a, int type, const std::string& id) {
        EXPECT_EQ(&a, c->_armature.get());
        own.push_back(std::to_string(type) + " " + id);
    });
    c->play("jump", 1.0);
    h.frames(10);
    EXPECT_TRUE(c->events.empty());
    EXPECT_EQ(own, (std::vector<std::string>{"0 walk", "0 jump", "1 jump"}));

    // animatureCallback puts movementHandler back, each event once.
    c->animatureCallback();
    c->play("jump", 1.0);
    h.frames(10);
    EXPECT_EQ(c->events, (std::vector<std::string>{"0 jump", "1 jump"}));
    // Still three entries: the replaced callback is no longer called alongside the handler.
    EXPECT_EQ(own.size(), 3u);
}

TEST_F(ActorTest, AnArmatureThatOutlivesItsActorSendsNoMoreEvents) {
    auto c = make();
    // This extra reference keeps the armature alive once the actor is released.
    auto armature = c->_armature;
    c->remove();
    c.reset();
    // Back in the scene, the armature is stepped again; without that the jump could not complete.
    armature->to(*scene);
    armature->play("jump", 1.0);
    h.frames(10);  // no crash, nothing delivered to the gone actor
    EXPECT_TRUE(armature->getAnimation().isComplete());
}

TEST_F(ActorTest, ChangeAndPlayActOnTheArmature) {
    auto c = make();
    // Movements can be chosen by index as well as by name; index 1 is "jump" here. The chain works
    // because change() returns something that can be played.
    c->change("head", "chelan.png").play(1, 0.5);
    EXPECT_EQ(c->_armature->getBone("head")->displayFrame(), h.engine().frames().get("chelan.png"));
    EXPECT_EQ(c->getAnimation().getCurrentMovementID(), "jump");
    EXPECT_NEAR(c->_armature->speed(), 0.5, 1e-12);
}

}  // namespace
}  // namespace number_test
