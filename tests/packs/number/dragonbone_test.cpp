#include "packs/number/app/common/DragonBone/DragonBone.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/armature_data.h"
#include "engine/error.h"
#include "engine/sprite_frame_cache.h"
#include "packs/number/foundation_fixture.h"

namespace number_test {
namespace {

using number::DBArmature;
using number::LDragonBone;
using number::PlayOptions;

// Comes to 0.4 movement frames per tick. The operands are doubles because 24 / 60 in integers
// would give 0.
constexpr double kFps = 24.0 / 60.0;

// Fills only these four fields. rangeMove and angleOffset keep the struct's defaults unless the
// caller sets them on the returned value.
number::BoneFollow follow(const char* bone, engine::Vec2 target, double lower, double upper) {
    number::BoneFollow f;
    f.bone = bone;
    f.targetP = target;
    f.angleLower = lower;
    f.angleUpper = upper;
    return f;
}

// The constructor only writes the skeleton's files and keeps their common path without extension.
// Nothing is registered yet, so a test that does not go through make() has to call addFile itself.
class DragonBoneTest : public NumberFoundation {
protected:
    DragonBoneTest() { file = writeCritter(); }

    // A registered critter in the running scene at (400, 200).
    std::shared_ptr<DBArmature> make(const PlayOptions& options = {}) {
        // Runs on every make(), so tests that build several critters depend on a repeated addFile
        // of a registered file being harmless.
        LDragonBone().addFile(file);
        auto a = LDragonBone().createArmature("critter", options);
        // Being in the scene is what lets h.frames() update the armature. The position matters to
        // the touch test, which measures from it.
        a->p(400, 200).to(*scene);
        return a;
    }
    // Returns the text of the ScriptError that fn throws. Other exception types pass through and
    // fail the test.
    std::string message(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const engine::ScriptError& e) {
            return e.message();
        }
        // A text that no expected message equals, so a call that wrongly succeeds shows up as a
        // mismatch.
        return "(no error)";
    }

    std::string file;
};

TEST_F(DragonBoneTest, ModuleConstants) {
    EXPECT_STREQ(number::DragonBone::TAG, "DragonBone");
    EXPECT_DOUBLE_EQ(number::DragonBone::FPS, 0.4);
    EXPECT_EQ(number::DragonBone::TWEEN_EASING_MAX, 10000);
}

TEST_F(DragonBoneTest, AddFileRegistersTheThreeFilesAndAgainAfterAForget) {
    auto& manager = h.engine().service<engine::ArmatureDataManager>();
    LDragonBone().addFile(file);
    EXPECT_TRUE(manager.isRegistered(file + ".xml"));
    EXPECT_TRUE(h.engine().frames().get("cr_head.png"));

    // Forgetting the skeleton also drops the sprite frames that came with it, which is why the
    // cr_head.png lookup turns false below.
    manager.forget(file + ".xml");
    EXPECT_FALSE(manager.isRegistered(file + ".xml"));
    EXPECT_FALSE(h.engine().frames().get("cr_head.png"));
    LDragonBone().addFile(file);
    EXPECT_TRUE(manager.isRegistered(file + ".xml"));
    EXPECT_TRUE(h.engine().frames().get("cr_head.png"));
    // Goes beyond the registered flag: the data read the second time must be complete enough to
    // build an armature.
    EXPECT_NO_THROW(LDragonBone().createArmature("critter"));
}

TEST_F(DragonBoneTest, AMissingFileIsReportedAndItsArmatureStandsIn) {
    EXPECT_NO_THROW(LDragonBone().addFile("armature/nowhere/ghost"));
    EXPECT_FALSE(h.engine().service<engine::ArmatureDataManager>().isRegistered("armature/nowhere/ghost.xml"));
    auto ghost = LDragonBone().createArmature("ghost");
    ASSERT_TRUE(ghost->isStandIn());
    EXPECT_NO_THROW(ghost->getBone("tail").hide());  // any bone answers on a stand-in
    EXPECT_NO_THROW(ghost->play("walk", 1.0));
    ASSERT_EQ(h.errors().size(), 2u);
    EXPECT_NE(h.errors()[0].find("armature/nowhere/ghost"), std::string::npos) << h.errors()[0];
    EXPECT_EQ(h.errors()[1], "armature not found: 'ghost' (is its skeleton file registered?)");
}

// Several actors of one broken skeleton each register it: the file is named once, until forgotten.
TEST_F(DragonBoneTest, ABrokenFileIsReportedOnceUntilForgotten) {
    auto& manager = h.engine().service<engine::ArmatureDataManager>();
    // The first attempt marks the file as failed, and the next two see that mark and stay silent,
    // so three calls leave one error.
    for (int i = 0; i < 3; ++i) LDragonBone().addFile("armature/nowhere/ghost");
    EXPECT_TRUE(manager.hasFailed("armature/nowhere/ghost.xml"));
    ASSERT_EQ(h.errors().size(), 1u);
    EXPECT_NE(h.errors()[0].find("armature/nowhere/ghost"), std::string::npos) << h.errors()[0];
    // Clears the failure mark along with the registration, so the next addFile tries the file
    // again and reports it a second time.
    manager.forget("armature/nowhere/ghost.xml");
    EXPECT_FALSE(manager.hasFailed("armature/nowhere/ghost.xml"));
    LDragonBone().addFile("armature/nowhere/ghost");
    EXPECT_EQ(h.errors().size(), 2u) << "said again after the forget";
}

// Speed after a sequence of calls on a fresh armature.
TEST_F(DragonBoneTest, SpeedRules) {
    struct Case {
        const char* what;
        std::function<void(DBArmature&)> calls;
        double speed;
    };
    // A speed persists on the armature until another call replaces it. setSpeedScale multiplies
    // the default, so 2 gives 2 x 0.4 = 0.8, while the forms without an argument return to 0.4
    // even after a play at 0.9.
    const Case cases[] = {
        {"fresh armature", [](DBArmature&) {}, kFps},
        {"play without a speed", [](DBArmature& a) { a.play("walk"); }, kFps},
        {"a speed stays for later plays", [](DBArmature& a) { a.play("walk", 0.5).play("jump"); }, 0.5},
        {"speed 0 applies", [](DBArmature& a) { a.play("walk", 0); }, 0},
        {"no name only sets the speed", [](DBArmature& a) { a.play({}, 0.5); }, 0.5},
        {"setAnimationScale()", [](DBArmature& a) { a.play("walk", 0.9); a.setAnimationScale(); }, kFps},
        {"setSpeed alias", [](DBArmature& a) { a.setSpeed(0.3); }, 0.3},
        {"setSpeedScale(2)", [](DBArmature& a) { a.setSpeedScale(2); }, 0.8},
        {"setSpeedScale()", [](DBArmature& a) { a.play("walk", 0.9); a.setSpeedScale(); }, kFps},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new armature for each case, since a speed left by the previous one would otherwise
        // carry over.
        auto a = make();
        c.calls(*a);
        EXPECT_NEAR(a->speed(), c.speed, 1e-12);
    }
}

TEST_F(DragonBoneTest, PlayByNameByIndexOrNothing) {
    auto a = make();
    EXPECT_EQ(a->getMovementCount(), 3);
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "");
    // An empty name still applies the speed but starts no movement.
    a->play({}, 0.5);
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "");
    // A bool counts as neither a name nor a number. If it were converted to index 1, this would
    // start jump.
    a->play(true);
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "");
    // Indices start at 0, so 2 is the last of the three movements.
    a->play(2);  // a number is an index, never a name
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "sit");
    a->play("jump");
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "jump");
}

TEST_F(DragonBoneTest, SpeedZeroStartsTheMovementAndHoldsIt) {
    auto a = make();
    a->play("walk", 0);
    // Each of the 20 ticks advances by 0, so the movement stays on frame 0 yet still counts as
    // playing, which sets speed 0 apart from a stop.
    h.frames(20);
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "walk");
    EXPECT_TRUE(a->getAnimation().isPlaying());
    EXPECT_DOUBLE_EQ(a->getAnimation().currentFrame(), 0);
}

TEST_F(DragonBoneTest, FramesAdvanceAtSpeedTimesSixtyPerSecond) {
    auto a = make();
    a->play("walk", 0.25);
    h.frames(8);  // 8 ticks x 0.25 = 2 movement frames
    // The tolerance is just over one tick's advance of 0.25, so the result may be one tick early
    // or late: 1.75 and 2.25 both pass.
    EXPECT_NEAR(a->getAnimation().currentFrame(), 2, 0.26);
}

TEST_F(DragonBoneTest, CreateArmatureAndPlay) {
    LDragonBone().addFile(file);
    // No movement name: nothing plays and the speed stays at FPS, even with a speed given.
    auto a = LDragonBone().createArmatureAndPlay("critter", {}, 0.9);
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "");
    EXPECT_NEAR(a->speed(), kFps, 1e-12);

    auto b = LDragonBone().createArmatureAndPlay("critter", "walk");
    EXPECT_EQ(b->getAnimation().getCurrentMovementID(), "walk");
    EXPECT_NEAR(b->speed(), kFps, 1e-12);
    // The movement may be given by index here as in play(): 1 is jump.
    auto c = LDragonBone().createArmatureAndPlay("critter", 1, 0.7);
    EXPECT_EQ(c->getAnimation().getCurrentMovementID(), "jump");
    EXPECT_NEAR(c->speed(), 0.7, 1e-12);
    // Registers and creates in one call, with the file put before the arguments of
    // createArmatureAndPlay.
    auto d = LDragonBone().addFileAndPlay(file, "critter", "sit", 0.2);
    EXPECT_EQ(d->getAnimation().getCurrentMovementID(), "sit");
    EXPECT_NEAR(d->speed(), 0.2, 1e-12);
}

TEST_F(DragonBoneTest, LoopOptionAndCreationHandler) {
    std::vector<std::string> events;
    PlayOptions o;
    // Records each event as its type and movement id. The results below show the types: 0 when a
    // movement starts, 1 when it ends without looping, 2 at the end of each loop. The lambda holds
    // events by reference, so the vector has to outlive the armature's updates.
    o.movementHandler = [&](int type, const std::string& id) { events.push_back(std::to_string(type) + " " + id); };
    auto a = make(o);

    // jump does not loop by its data; {loop = 1} repeats it.
    PlayOptions loop1;
    loop1.loop = 1;
    a->play("jump", 1.0, loop1);
    EXPECT_TRUE(events.empty());  // delivered from the armature's update, never from play
    h.frames(14);
    // A lower bound, because jump keeps looping and 14 ticks may hold more than two loop ends.
    // Only the first three events are pinned.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events[0], "0 jump");
    EXPECT_EQ(events[1], "2 jump");
    EXPECT_EQ(events[2], "2 jump");

    // walk loops by its data; {loop = 0} plays it once.
    events.clear();
    PlayOptions once;
    once.loop = 0;
    a->play("walk", 1.0, once);
    h.frames(30);
    // An exact list: a second cycle would add to it, and the jump that walk interrupted
    // contributes no event of its own.
    EXPECT_EQ(events, (std::vector<std::string>{"0 walk", "1 walk"}));

    // -1 (absent) keeps the data's setting.
    events.clear();
    // No options are passed, so this also shows that the loop = 1 given to the earlier jump was
    // not remembered.
    a->play("jump", 1.0);
    h.frames(30);
    EXPECT_EQ(events, (std::vector<std::string>{"0 jump", "1 jump"}));
}

TEST_F(DragonBoneTest, AHandlerInPlayOptionsIsNotUsed) {
    auto a = make();
    int calls = 0;
    PlayOptions o;
    o.movementHandler = [&](int, const std::string&) { ++calls; };
    // The armature was made without a handler. If play() took this one up, the start event alone
    // would raise the count during the 20 ticks.
    a->play("jump", 1.0, o);
    h.frames(20);
    EXPECT_EQ(calls, 0);
}

TEST_F(DragonBoneTest, DurationToIsPassedOn) {
    auto a = make();
    a->play("walk", 1.0);
    // Lets walk run first so that jump has a running movement to blend from.
    h.frames(3);
    PlayOptions blend;
    blend.durationTo = 6;
    a->play("jump", 1.0, blend);
    // Two ticks into a blend of 6, so it must still be under way.
    h.frames(2);
    EXPECT_TRUE(a->getAnimation().isBlending());
    a->play("walk", 1.0);  // walk's own blend is 0
    h.frames(1);
    EXPECT_FALSE(a->getAnimation().isBlending());
}

TEST_F(DragonBoneTest, ErrorMessages) {
    auto a = make();
    // Compared letter for letter, so the wording has to stay exactly as it is.
    const std::string noBone = "the bone do not exit.";
    struct Case {
        const char* what;
        std::function<void()> fn;
        std::string message;
    };
    // Also expected from addFileAndPlay, although the armature name is its second argument: the
    // check sits in createArmatureAndPlay, and the message counts that method's arguments.
    const std::string noName = "error in function 'createArmatureAndPlay'. argument #1 is nil; 'string' expected";
    // removeChildBone tells two failures apart. A name the armature does not have gives the
    // general message, while a bone that exists under another parent gives one naming both bones.
    // A grandchild counts as the latter, even when descendants are to be removed too.
    const Case cases[] = {
        {"createArmatureAndPlay without a name", [] { LDragonBone().createArmatureAndPlay(std::nullopt, "walk"); }, noName},
        {"addFileAndPlay without a name", [&] { LDragonBone().addFileAndPlay(file, std::nullopt, "walk"); }, noName},
        {"getBone", [&] { a->getBone("tail"); }, noBone},
        {"getBone of no bone", [&] { a->getBone(std::shared_ptr<engine::Bone>()); }, noBone},
        {"change", [&] { a->change("tail", 1); }, noBone},
        {"hideBone", [&] { a->hideBone("tail"); }, noBone},
        {"showBone", [&] { a->showBone("tail", true); }, noBone},
        {"removeBone", [&] { a->removeBone("tail"); }, noBone},
        {"changeBoneParent", [&] { a->changeBoneParent("tail", "body"); }, noBone},
        {"boneFollow", [&] { a->boneFollow(follow("tail", {}, 0, 0)); }, noBone},
        {"removeChildBone of a stranger", [&] { a->getBone("head").removeChildBone("tail"); }, noBone},
        {"removeChildBone of another's child", [&] { a->getBone("head").removeChildBone("leg"); },
         "bone \"leg\" is not the childBone of bone \"head\""},
        {"removeChildBone of a grandchild", [&] { a->getBone("body").removeChildBone("ear", true); },
         "bone \"ear\" is not the childBone of bone \"body\""},
    };
    for (auto& c : cases) EXPECT_EQ(message(c.fn), c.message) << c.what;
    // Nothing was removed by the failed calls.
    EXPECT_EQ(a->getBoneDic().size(), 4u);
}

TEST_F(DragonBoneTest, HideAndShowActOnDrawnOpacityOfTheBoneAndItsDirectChildren) {
    auto a = make();
    // The ear hangs from the head, so it is a grandchild of the body. The value 200 makes it
    // distinguishable from both a hidden 0 and the default 255.
    a->getBone("ear")->setOpacity(200);
    // The true extends the call to the direct children, head and leg.
    a->hideBone("body", true);
    EXPECT_EQ(a->getBone("body")->drawnOpacity(), 0);
    EXPECT_EQ(a->getBone("head")->drawnOpacity(), 0);
    EXPECT_EQ(a->getBone("leg")->drawnOpacity(), 0);
    EXPECT_EQ(a->getBone("ear")->drawnOpacity(), 200);  // a child of a child keeps its own
    EXPECT_EQ(a->getBone("body")->opacity(), 255);      // the stored opacity is untouched

    a->showBone("body", true);
    for (const char* b : {"body", "head", "leg"}) EXPECT_EQ(a->getBone(b)->drawnOpacity(), 255) << b;

    a->hideBone("head");  // without children: only the bone
    EXPECT_EQ(a->getBone("head")->drawnOpacity(), 0);
    EXPECT_EQ(a->getBone("ear")->drawnOpacity(), 200);
    // Setting an opacity on a hidden bone makes it drawn again, at the new value, with no showBone
    // call.
    a->getBone("head").opacity(128);
    EXPECT_EQ(a->getBone("head")->drawnOpacity(), 128);
}

TEST_F(DragonBoneTest, ChangeByFrameNameAlwaysForcesAndByIndexPassesForceOn) {
    for (bool force : {true, false}) {
        auto a = make();
        // The named frame goes into display 0 and the display is locked whichever force is passed.
        a->change("head", "chelan.png", force);
        auto head = a->getBone("head");
        EXPECT_EQ(head->displayIndex(), 0);
        ASSERT_TRUE(head->displayFrame());
        EXPECT_EQ(head->displayFrame(), h.engine().frames().get("chelan.png"));
        EXPECT_TRUE(head->isDisplayLocked());
    }
    auto a = make();
    // By index, force is respected: false leaves the display unlocked here, and true locks it in
    // the call on the bone below.
    a->change("head", 1, false);
    EXPECT_EQ(a->getBone("head")->displayIndex(), 1);
    EXPECT_FALSE(a->getBone("head")->isDisplayLocked());
    a->getBone("head").change(0, true);
    EXPECT_TRUE(a->getBone("head")->isDisplayLocked());
    // The display is at index 0 from the call before, so a conversion of true to index 1 would be
    // visible.
    a->change("head", true);  // neither a number nor a text: nothing happens
    EXPECT_EQ(a->getBone("head")->displayIndex(), 0);
}

TEST_F(DragonBoneTest, ABoneFetchedManyTimesIsTheSameAndRemovesItsChildOnce) {
    auto a = make();
    // Hiding and showing fetch the body internally, so the bone has already been looked up several
    // times before the comparison.
    a->hideBone("body");
    a->showBone("body");
    auto body = a->getBone("body");
    EXPECT_EQ(body, a->getBone("body"));
    EXPECT_EQ(body.getArmature(), a);
    // Takes the ear along with the head, which leaves body and leg.
    body.removeChildBone("head", true);
    EXPECT_FALSE(a->getBoneDic().count("head"));
    EXPECT_FALSE(a->getBoneDic().count("ear"));  // with its descendants
    EXPECT_EQ(a->getBoneDic().size(), 2u);
}

TEST_F(DragonBoneTest, RemoveBoneAndChangeBoneParent) {
    auto a = make();
    // The leg moves under the head before the head is removed, and the bone count further down
    // depends on that order.
    a->changeBoneParent("leg", "head", engine::Vec2{3, 4});
    EXPECT_EQ(a->getBone("leg")->parentBone(), a->getBone("head").bone());
    EXPECT_EQ(a->getBone("leg")->position(), (engine::Vec2{3, 4}));

    a->removeBone("head", true);  // through its parent, with its descendants
    // Head, ear and the moved leg are gone, so only the body is left of four.
    EXPECT_EQ(a->getBoneDic().size(), 1u);
    a->removeBone("body");  // a root bone: removed from its parent node
    EXPECT_TRUE(a->getBoneDic().empty());
}

TEST_F(DragonBoneTest, AddBoneMakesASpriteOrAParticleDisplay) {
    auto a = make();
    // The picture name gives a sprite display, locked so that the animation does not replace it.
    // The .plist path used for the sparks gives a particle display instead.
    a->addBone("hat", "head", "chelan.png", engine::Vec2{1, 2});
    auto hat = a->getBone("hat");
    EXPECT_EQ(hat->parentBone(), a->getBone("head").bone());
    EXPECT_EQ(hat->position(), (engine::Vec2{1, 2}));
    ASSERT_TRUE(hat->displayData(0));
    EXPECT_EQ(hat->displayData(0)->kind, engine::DisplayKind::Sprite);
    EXPECT_EQ(hat->displayFrame(), h.engine().frames().get("chelan.png"));
    EXPECT_TRUE(hat->isDisplayLocked());

    a->addBone("sparks", "body", "effect/sparks.plist");
    ASSERT_TRUE(a->getBone("sparks")->displayData(0));
    EXPECT_EQ(a->getBone("sparks")->displayData(0)->kind, engine::DisplayKind::Particle);

    // A ready-made engine bone can be passed in place of a name. The armature keeps that same
    // object, as the pointer comparison shows.
    auto loose = engine::Bone::create("loose");
    a->addBone(loose, "body");
    EXPECT_EQ(a->getBone("loose").bone(), loose);
}

TEST_F(DragonBoneTest, IsTouchMeTestsTheArmaturesBox) {
    auto a = make();  // at (400, 200); the art spans x -30..55, y -20..72 around it
    // Relative to the armature the four points are (0, 20), (40, 50), (-100, 20) and (0, 200). The
    // first two fall within the art's box, the third is too far left and the last too high.
    EXPECT_TRUE(a->isTouchMe(400, 220));
    EXPECT_TRUE(a->isTouchMe(engine::Vec2{440, 250}));
    EXPECT_FALSE(a->isTouchMe(300, 220));
    EXPECT_FALSE(a->isTouchMe(400, 400));
}

TEST_F(DragonBoneTest, BoneFollowTurnsWithinItsRangeAndShiftsUpToRangeMove) {
    auto a = make();
    // Targets are given relative to the armature's node-space origin; the bones' node offsets start at (0, 0).
    engine::Vec2 origin = a->toWorld({0, 0});
    auto up = follow("head", origin + engine::Vec2{0, 50}, -180, 180);
    up.rangeMove = 10;
    up.angleOffset = 5;
    // The turn of -90 lies within -180..180 and is accepted, then angleOffset makes it -85. The
    // shift runs towards the target 50 units up but stops at 10, so x remains 0.
    a->boneFollow(up);
    auto head = a->getBone("head");
    EXPECT_NEAR(head->position().x, 0, 1e-9);
    EXPECT_NEAR(head->position().y, 10, 1e-9);      // clamped to rangeMove
    EXPECT_NEAR(head->rotation(), -90 + 5, 1e-9);   // up is -90 degrees clockwise

    a->boneFollow(follow("leg", origin + engine::Vec2{-50, 0}, -90, 90));
    EXPECT_DOUBLE_EQ(a->getBone("leg")->rotation(), 0);  // 180 is outside: the rotation stays
    EXPECT_EQ(a->getBone("leg")->position(), (engine::Vec2{0, 0}));  // no rangeMove: no shift
}

TEST_F(DragonBoneTest, FlipIsTheRuntimesFlip) {
    auto a = make();
    EXPECT_FALSE(a->isFlipX());
    a->setFlipX(true);
    EXPECT_TRUE(a->isFlipX());
    EXPECT_TRUE(a->engine::Armature::isFlipX());
    // The flip is a flag of its own and leaves the scale positive, so setScale needs no care for
    // the sign.
    EXPECT_DOUBLE_EQ(a->scaleX(), 1);
    a->setScale(2);
    EXPECT_DOUBLE_EQ(a->scaleX(), 2);
}

// The drawing pack's variant of the same core: flips by scale sign and a handler read at each event.
TEST_F(DragonBoneTest, PolicyMirrorByScaleAndLiveHandler) {
    // With no creation speed the armature starts at the engine's 1.0 and not at 0.4, and
    // requireAnimName turns a missing movement name into an error where the number pack simply
    // plays nothing.
    shared::DragonBonePolicy policy{.speedOnCreate = std::nullopt,
                                    .createPlaySpeed = std::nullopt,
                                    .requireAnimName = true,
                                    .liveHandler = true,
                                    .mirrorByScale = true,
                                    .particleDisplayByPath = false};
    shared::DragonBoneCore core(policy);
    core.addFile(file);
    // Shared with the armature, because a live handler is looked up in these options at each
    // event, so replacing it later takes effect.
    auto options = std::make_shared<PlayOptions>();
    std::vector<std::string> events;
    options->movementHandler = [&](int type, const std::string&) { events.push_back("first " + std::to_string(type)); };
    auto a = core.createArmatureAndPlay("critter", "jump", 1.0, options);
    EXPECT_NEAR(a->speed(), 1.0, 1e-12);
    EXPECT_EQ(message([&] { core.createArmatureAndPlay("critter"); }),
              "error in function 'createArmatureAndPlay'. argument #2 is nil; 'string' expected");
    a->to(*scene);
    // The movement has been started but no tick has run, so its start event is still undelivered
    // and goes to this handler too. No "first" entry may appear.
    options->movementHandler = [&](int type, const std::string&) { events.push_back("second " + std::to_string(type)); };
    h.frames(20);
    EXPECT_EQ(events, (std::vector<std::string>{"second 0", "second 1"}));

    a->flipX(true);
    // Asks for the flip a second time on purpose: flipX sets a state, and code that merely negated
    // the scale would turn it back to 1.
    a->flipX(true);
    EXPECT_TRUE(a->isFlipX());
    EXPECT_DOUBLE_EQ(a->scaleX(), -1);
    // The caller gives a plain size and the mirror survives it: x becomes -2 while y becomes 2.
    a->setScale(2);
    EXPECT_DOUBLE_EQ(a->scaleX(), -2);
    EXPECT_DOUBLE_EQ(a->scaleY(), 2);
    a->flipX(false);
    EXPECT_DOUBLE_EQ(a->scaleX(), 2);
    EXPECT_FALSE(a->engine::Armature::isFlipX());

    auto plain = core.createArmature("critter");
    EXPECT_NEAR(plain->speed(), 1.0, 1e-12);  // no speed of its own at creation
}

}  // namespace
}  // namespace number_test
