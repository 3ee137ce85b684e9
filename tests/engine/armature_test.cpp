/*
 * Builds a small three-bone skeleton with its atlas in a test folder, registers it, and checks how
 * armatures load, play, draw and answer hits. The fixture's make() registers the files, puts an
 * armature at (500, 300) and records its movement events, and frame() then advances it. At speed 1
 * one engine frame is one movement frame, so the expected values can be read off the skeleton
 * text. Missing armatures and movements are covered too: they are reported to the error trap and
 * still send begin and end events, so that game code waiting for an end goes on.
 */
#include "engine/armature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/armature_data.h"
#include "engine/drawlist.h"
#include "engine/error.h"
#include "engine/image_io.h"
#include "engine/sprite_frame_cache.h"
#include "support/engine_fixture.h"
#include "support/test_folder.h"

namespace engine {
namespace {

namespace stdfs = std::filesystem;

// Atlas layout of the fixture: name, x, w, h (all at y = 0 in a 128 x 64 texture).
struct FrameRow {
    const char* name;
    int x, w, h;
};
// The pictures stand side by side, so each x is the sum of the widths before it, such as 70 = 40 +
// 30. The sizes also fix the boxes expected in the geometry tests, so changing one shifts those
// numbers.
constexpr FrameRow kFrames[] = {
    {"tb_body.png", 0, 40, 60}, {"tb_head.png", 40, 30, 30}, {"tb_head2.png", 70, 20, 20}, {"tb_arm.png", 90, 10, 30}};

// body (root, picture centred 30 above the bone), head on top of it with two displays, arm on its right.
// idle loops 10 frames turning the head 0 -> 20 -> back; jump plays 6 frames once, lifting the body
// and switching the head's display at frame 3; swap puts the arm behind the body.
const char* kSkeleton = R"(<skeleton name="tester" frameRate="24">
  <armatures>
    <armature name="tester">
      <b name="head" parent="body" x="0" y="75" z="1"><d name="tb_head.png"/><d name="tb_head2.png"/></b>
      <b name="body" x="0" y="0" z="0"><d name="tb_body.png" pX="0" pY="30"/></b>
      <b name="arm" parent="body" x="25" y="40" z="2"><d name="tb_arm.png" pX="0" pY="-15"/></b>
    </armature>
  </armatures>
  <animations>
    <animation name="tester">
      <mov name="idle" dr="10" to="0" lp="1">
        <b name="head"><f rotation="0" dr="5"/><f rotation="20" dr="5"/></b>
      </mov>
      <mov name="jump" dr="6" to="0" lp="0">
        <b name="body"><f y="0" dr="3"/><f y="30" dr="3"/></b>
        <b name="head"><f dI="0" dr="3"/><f dI="1" dr="3"/></b>
      </mov>
      <mov name="swap" dr="4" lp="0">
        <b name="arm"><f z="-1" dr="4"/></b>
      </mov>
    </animation>
  </animations>
</skeleton>)";

// Writes the frame table as a format 2 property list with nothing trimmed or rotated: zero offset
// and a source size equal to the frame's. The keys are the names under which the frames are later
// found in the cache, and they must match the display names in the skeleton.
std::string atlasPlist() {
    std::string s = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict><key>frames</key><dict>)";
    for (auto& f : kFrames) {
        std::string rect = "{{" + std::to_string(f.x) + ",0},{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}}";
        std::string size = "{" + std::to_string(f.w) + "," + std::to_string(f.h) + "}";
        s += std::string("<key>") + f.name + "</key><dict><key>frame</key><string>" + rect +
             "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
             "<key>sourceSize</key><string>" + size + "</string></dict>";
    }
    s += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
         "<key>textureFileName</key><string>tester.png</string></dict></dict></plist>";
    return s;
}

// Gives each test fresh files, a way to make a live armature and a record of its events. Tests
// that need other handlers replace the recording one, as an armature has a single handler slot.
class ArmatureTest : public testing_support::EngineFixture {
protected:
    // Only writes the files; nothing is registered until a test asks for it. The image is 128 by
    // 64 to hold the rectangles of the frame table.
    ArmatureTest() {
        write("tester.xml", kSkeleton);
        write("tester.plist", atlasPlist());
        savePng(Image(128, 64, {200, 100, 50, 255}), path("tester.png"));
    }

    std::string path(const std::string& rel) const { return (dir_ / rel).string(); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // when this returns.
    void write(const std::string& rel, const std::string& text) const {
        std::ofstream(dir_ / rel, std::ios::binary) << text;
    }
    // Goes through the test's context, so the manager is the same one that Armature::create looks
    // in.
    ArmatureDataManager& manager() { return ctx.service<ArmatureDataManager>(); }
    // May be called repeatedly: make() does so for each armature, and registering known files
    // again is no error.
    void registerTester() { manager().addArmatureFileInfo(path("tester.png"), path("tester.plist"), path("tester.xml")); }

    // A registered armature in the running scene at (500, 300), recording its movement events.
    std::shared_ptr<Armature> make() {
        registerTester();
        auto a = Armature::create("tester");
        a->setPosition(500, 300);
        scene->addChild(a);
        // An event is kept as its type and movement name, such as "1 jump". Type 0 is the begin, 1
        // the end of a movement that plays once, and 2 the end of a cycle of a looping one.
        a->getAnimation().setMovementEventCallFunc(
            [this](Armature&, int type, const std::string& id) { events.push_back(std::to_string(type) + " " + id); });
        return a;
    }
    // Draws straight into a fresh list at full opacity, without the scene. Each visible picture
    // adds one quad, so the list's size tells how many bones show something.
    static DrawList drawn(const Armature& a) {
        DrawList out;
        a.draw(out, a.nodeToWorld(), 255);
        return out;
    }

    // As a member it is ready before the constructor body runs, which already writes into it.
    testing_support::TestFolder dir_{"armature"};
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

// The file names the head before its parent, the body, so parents have to be linked after all the
// bones are read. Only one of the head's two displays is drawn, hence three quads for three bones.
TEST_F(ArmatureTest, CreatesBonesAndDisplaysByName) {
    auto a = make();
    ASSERT_EQ(a->getBoneDic().size(), 3u);
    auto head = a->getBone("head");
    ASSERT_TRUE(head);
    EXPECT_EQ(head->parentBone(), a->getBone("body"));  // parent listed after the child in the file
    EXPECT_EQ(head->displayCount(), 2u);
    EXPECT_EQ(head->displayIndex(), 0);
    EXPECT_EQ(head->displayFrame()->name, "tb_head.png");
    EXPECT_EQ(a->getBone("nope"), nullptr);
    EXPECT_EQ(a->getAnimation().getMovementCount(), 3);
    EXPECT_EQ(a->getAnimation().movementNames(), (std::vector<std::string>{"idle", "jump", "swap"}));
    EXPECT_EQ(drawn(*a).size(), 3u);
}

TEST_F(ArmatureTest, AnUnknownSkeletonIsReportedAndStandsInPlayingAnyMovement) {
    collectTrapped();
    auto a = Armature::create("unknown");
    EXPECT_EQ(trapped, std::vector<std::string>{"armature not found: 'unknown' (is its skeleton file registered?)"});
    ASSERT_TRUE(a->isStandIn());
    scene->addChild(a);
    EXPECT_EQ(drawn(*a).size(), 1u);  // the labelled box
    // Hides the fixture's list of the same name, because this armature was not created by make().
    std::vector<std::pair<int, std::string>> events;
    a->getAnimation().setMovementEventCallFunc(
        [&](Armature&, int type, const std::string& id) { events.emplace_back(type, id); });
    a->getAnimation().play("walk");
    frame(30);
    a->getAnimation().playWithIndex(7);
    frame(30);
    EXPECT_EQ(events, (std::vector<std::pair<int, std::string>>{{0, "walk"}, {1, "walk"}, {0, "#7"}, {1, "#7"}}));
}

// The message must name both the trouble and the file, and a skeleton that failed to load must not
// count as registered, or a corrected one could not be loaded afterwards.
TEST_F(ArmatureTest, BadOrMissingFilesAreScriptErrors) {
    struct Case {
        const char* xml;
        const char* expect;  // part of the message
    } cases[] = {
        {nullptr, "not found"},
        {"<skeleton><armatures>", "malformed"},
        {"<other/>", "<skeleton>"},
        {"<skeleton><armatures><armature name='x'><b name='a' parent='zz'/></armature></armatures></skeleton>",
         "unknown parent"},
        {"<skeleton><armatures><armature name='x'><b name='a' x='left'/></armature></armatures></skeleton>",
         "not a number"},
    };
    for (auto& c : cases) {
        // Clears the file of the previous case, so that the null case really finds none.
        stdfs::remove(dir_ / "bad.xml");
        if (c.xml) write("bad.xml", c.xml);
        try {
            manager().addArmatureFileInfo(path("tester.png"), path("tester.plist"), path("bad.xml"));
            ADD_FAILURE() << "no error for " << (c.xml ? c.xml : "a missing file");
        } catch (const ScriptError& e) {
            EXPECT_NE(e.message().find(c.expect), std::string::npos) << e.message();
            EXPECT_NE(e.message().find("bad.xml"), std::string::npos) << e.message();
        }
        EXPECT_FALSE(manager().isRegistered(path("bad.xml")));
    }
    // Here the skeleton is good and the atlas is missing, which must be an error as well.
    EXPECT_THROW(manager().addArmatureFileInfo(path("none.png"), path("none.plist"), path("tester.xml")), ScriptError);
}

// Idle is 10 frames long and loops, so its cycle ends come at frames 10 and 20; jump is 6 long and
// ends once at frame 6. Each begin waits for the next update, so code that calls play is not
// interrupted by its own handler.
TEST_F(ArmatureTest, EventsAreDeliveredFromUpdateInOrder) {
    struct Case {
        const char* movement;
        int loop;
        int frames;
        Events expect;
    } cases[] = {
        {"idle", -1, 9, {"0 idle"}},
        {"idle", -1, 10, {"0 idle", "2 idle"}},
        {"idle", -1, 20, {"0 idle", "2 idle", "2 idle"}},
        {"jump", -1, 5, {"0 jump"}},
        {"jump", -1, 30, {"0 jump", "1 jump"}},
        {"jump", 1, 12, {"0 jump", "2 jump", "2 jump"}},  // loop > 0 overrides the movement's flag
        {"idle", 0, 30, {"0 idle", "1 idle"}},            // loop 0 plays once
    };
    for (auto& c : cases) {
        auto a = make();
        events.clear();
        // The -1 in the second place asks for no blend time of its own, and a loop of -1 leaves
        // looping to the movement's own flag.
        a->getAnimation().play(c.movement, -1, c.loop);
        EXPECT_TRUE(events.empty()) << "delivered from inside play";
        frame(c.frames);
        EXPECT_EQ(events, c.expect) << c.movement << " loop " << c.loop << " after " << c.frames;
        // Without this the armature of an earlier case would go on playing in the scene and add
        // its events to the shared list.
        a->removeFromParent();
    }
}

// A handler may start a movement, but the new begin is delivered after the handler has returned,
// which the depth counter checks. It still comes in the same update: frame 6 of jump yields both
// "1 jump" and "0 idle".
TEST_F(ArmatureTest, HandlerMayPlayAndReplacingSendsNoEnd) {
    auto a = make();
    int depth = 0;
    a->getAnimation().setMovementEventCallFunc([&](Armature& arm, int type, const std::string& id) {
        ++depth;
        EXPECT_EQ(depth, 1) << "a handler ran inside another";
        events.push_back(std::to_string(type) + " " + id);
        if (type == 1 && id == "jump") arm.getAnimation().play("idle");
        --depth;
    });
    a->getAnimation().play("idle");
    frame(3);
    a->getAnimation().play("jump");  // replaces idle: no end for it
    frame(6);
    EXPECT_EQ(events, (Events{"0 idle", "0 jump", "1 jump", "0 idle"}));
    EXPECT_EQ(a->getAnimation().getCurrentMovementID(), "idle");
    EXPECT_TRUE(a->getAnimation().isPlaying());

    // One slot: a second handler replaces the first.
    std::vector<int> second;
    a->getAnimation().setMovementEventCallFunc([&](Armature&, int type, const std::string&) { second.push_back(type); });
    // Idle began at the end of the last update, so ten more frames bring one cycle end and no
    // second begin. The old list stays at four because its handler was replaced.
    frame(10);
    EXPECT_EQ(events.size(), 4u);
    EXPECT_EQ(second, (std::vector<int>{2}));
}

// An exception from a handler must stop neither the movement nor later events: after the failure
// at the begin, the end at frame 6 is still delivered and fails in its turn.
TEST_F(ArmatureTest, HandlerErrorsGoToTheTrap) {
    auto a = make();
    collectTrapped();
    a->getAnimation().setMovementEventCallFunc([](Armature&, int type, const std::string& id) {
        raise("handler failed at " + std::to_string(type) + " " + id);
    });
    a->getAnimation().play("jump");
    frame(10);
    // Begin and end, each reported, the frame goes on.
    EXPECT_EQ(trapped, (std::vector<std::string>{"handler failed at 0 jump", "handler failed at 1 jump"}));
}

// A movement the skeleton lacks is played as a still one of half a second, whatever the speed.
TEST_F(ArmatureTest, ALackingMovementSendsItsEventsAsIfPlayedForHalfASecond) {
    // With a loop above 0 the still movement sends a cycle end every 30 frames: 90 frames give
    // three, even at speed 2, since the speed scale is left out. At speed 0 it ends as well,
    // unlike a real movement, so waiting code does not hang.
    struct Case {
        const char* name;  // nullptr: by number 7 (the tester has three)
        int loop;
        double speed;
        int frames;
        Events expect;
    } cases[] = {
        {"fly", -1, 1, 29, {"0 fly"}},
        {"fly", -1, 1, 30, {"0 fly", "1 fly"}},
        {"fly", -1, 1, 120, {"0 fly", "1 fly"}},  // once: one end
        {"fly", 0, 1, 30, {"0 fly", "1 fly"}},
        {"fly", -1, 0.4, 30, {"0 fly", "1 fly"}},
        {"fly", -1, 0, 30, {"0 fly", "1 fly"}},
        {"fly", 1, 1, 29, {"0 fly"}},
        {"fly", 1, 1, 30, {"0 fly", "2 fly"}},
        {"fly", 1, 2, 90, {"0 fly", "2 fly", "2 fly", "2 fly"}},  // a cycle end every half second
        {nullptr, -1, 1, 30, {"0 #7", "1 #7"}},
        {nullptr, 1, 1, 60, {"0 #7", "2 #7", "2 #7"}},
    };
    for (auto& c : cases) {
        auto a = make();
        collectTrapped();
        // The trap list outlives each round of the loop, and the check below expects exactly one
        // report per armature.
        trapped.clear();
        events.clear();
        a->getAnimation().setSpeedScale(c.speed);
        if (c.name) a->getAnimation().play(c.name, -1, c.loop);
        else a->getAnimation().playWithIndex(7, -1, c.loop);
        EXPECT_TRUE(events.empty()) << "delivered from inside play";
        EXPECT_EQ(a->getAnimation().getCurrentMovementID(), c.name ? c.name : "#7");
        frame(c.frames);
        const std::string what = std::string(c.name ? c.name : "#7") + " loop " + std::to_string(c.loop) + " speed " +
                                 std::to_string(c.speed) + " after " + std::to_string(c.frames);
        EXPECT_EQ(events, c.expect) << what;
        // The last expected event decides: a type 1 means the movement is over, while after a
        // begin or a cycle end it is still running.
        EXPECT_EQ(a->getAnimation().isComplete(), c.expect.back()[0] == '1') << what;
        ASSERT_EQ(trapped.size(), 1u) << what;
        EXPECT_EQ(trapped[0], c.name ? "armature 'tester' has no movement 'fly'"
                                     : "armature 'tester' has no movement number 7 (it has 3)");
        a->removeFromParent();
    }
}

// Reports are remembered per armature and per movement, so an endlessly restarted one does not
// flood the log.
TEST_F(ArmatureTest, ALackingMovementIsReportedOncePerArmatureAndMovement) {
    auto a = make();
    collectTrapped();
    // Played again at each end, as an idle loop is: said once, its end still every half second.
    a->getAnimation().setMovementEventCallFunc([&](Armature& arm, int type, const std::string& id) {
        events.push_back(std::to_string(type) + " " + id);
        if (type == 1) arm.getAnimation().play(id);
    });
    a->getAnimation().play("fly");
    // Ends fall at frames 30, 60 and 90, and the handler's new begin follows each in the same
    // update, which makes seven events.
    frame(90);
    EXPECT_EQ(events, (Events{"0 fly", "1 fly", "0 fly", "1 fly", "0 fly", "1 fly", "0 fly"}));
    a->getAnimation().play("walk");
    // Going back to "fly" after "walk" stays silent, so the memory covers all the movements
    // reported so far and not just the latest.
    a->getAnimation().play("fly");
    a->getAnimation().playWithIndex(9);
    a->getAnimation().playWithIndex(9);
    auto b = make();  // another armature of the same skeleton says it again
    b->getAnimation().play("fly");
    EXPECT_EQ(trapped, (std::vector<std::string>{"armature 'tester' has no movement 'fly'",
                                                 "armature 'tester' has no movement 'walk'",
                                                 "armature 'tester' has no movement number 9 (it has 3)",
                                                 "armature 'tester' has no movement 'fly'"}));
}

// A lacking movement must leave the bones exactly as the previous one left them, without falling
// back to the rest pose, both while it runs and after it has ended.
TEST_F(ArmatureTest, ALackingMovementKeepsThePose) {
    // One entry per bone in each list, in the order of the bone dictionary. Two readings can be
    // compared directly because no bone is added or removed between them.
    struct Bones {
        std::vector<double> x, y, rotation;
        std::vector<int> display, z;
    };
    auto read = [](const Armature& a) {
        Bones out;
        for (auto& [name, b] : a.getBoneDic()) {
            out.x.push_back(b->pose().x);
            out.y.push_back(b->pose().y);
            out.rotation.push_back(b->pose().rotation);
            out.display.push_back(b->displayIndex());
            out.z.push_back(b->localZ());
        }
        return out;
    };
    // Each leaves a pose of its own: the body lifted and the head on its second display, the arm
    // behind the body, the head turned.
    struct Case {
        const char* before;
        int frames;
    } cases[] = {{"jump", 4}, {"swap", 2}, {"idle", 3}};
    // The frame counts stop each movement partway: at frame 4 of jump the body is up by 30, and at
    // frame 3 of idle the head is turned by 12, which is 3/5 of 20.
    for (auto& c : cases) {
        auto a = make();
        a->getAnimation().play(c.before);
        frame(c.frames);
        const Bones pose = read(*a);
        const auto box = a->contentBox();
        a->getAnimation().play("fly", 10);  // a blend asked for changes nothing either
        // Forty frames go past the end at frame 30, so the pose is also checked after the movement
        // is over. The comparison is exact, as nothing should be recalculated into a slightly
        // different value.
        for (int f = 0; f < 40; ++f) {
            frame(1);
            const Bones now = read(*a);
            ASSERT_EQ(now.x, pose.x) << c.before << " at " << f;
            ASSERT_EQ(now.y, pose.y) << c.before << " at " << f;
            ASSERT_EQ(now.rotation, pose.rotation) << c.before << " at " << f;
            ASSERT_EQ(now.display, pose.display) << c.before << " at " << f;
            ASSERT_EQ(now.z, pose.z) << c.before << " at " << f;
            ASSERT_EQ(a->contentBox().origin.y, box.origin.y) << c.before << " at " << f;
        }
        a->removeFromParent();
    }
    // A real movement afterwards plays from there.
    auto a = make();
    a->getAnimation().play("fly");
    frame(10);
    a->getAnimation().play("idle", 0);
    frame(5);
    // Frame 5 of idle is its second key, 20 degrees, so nothing of the still movement lingers.
    EXPECT_NEAR(a->getBone("head")->pose().rotation, 20, 1e-6);
}

// The engine frames needed are the movement's 6 divided by the speed: 6, 12, 3 and 15. Each case
// stops one frame earlier, sees no end, and then finds it on the next frame.
TEST_F(ArmatureTest, SpeedScaleSetsFramesPerSecond) {
    struct Case {
        double speed;
        int framesBeforeEnd;  // engine frames after which the 6-frame movement has not ended yet
    } cases[] = {{1, 5}, {0.5, 11}, {2, 2}, {0.4, 14}};
    for (auto& c : cases) {
        auto a = make();
        a->getAnimation().setSpeedScale(c.speed);
        a->getAnimation().play("jump");
        // Drops only what earlier cases recorded: the begin of this jump has not been delivered
        // yet.
        events.clear();
        frame(c.framesBeforeEnd);
        EXPECT_EQ(events, (Events{"0 jump"})) << c.speed;
        frame(1);
        EXPECT_EQ(events, (Events{"0 jump", "1 jump"})) << c.speed;
        a->removeFromParent();
    }
    // Speed 0: the movement begins and holds still.
    auto a = make();
    // The begin is sent all the same, but frame 0 is never left, so no end follows and the
    // movement still counts as playing.
    a->getAnimation().setSpeedScale(0);
    a->getAnimation().play("jump");
    events.clear();
    frame(120);
    EXPECT_EQ(events, (Events{"0 jump"}));
    EXPECT_EQ(a->getAnimation().currentFrame(), 0);
    EXPECT_TRUE(a->getAnimation().isPlaying());
}

// At half speed 4 engine frames are 2 movement frames, which is 2/5 of the way to 20 degrees, or
// 8. After the last key the value runs back to the first one by frame 10, so the loop closes
// without a jump.
TEST_F(ArmatureTest, KeyframesInterpolateAndLoopsTweenBack) {
    auto a = make();
    auto head = a->getBone("head");
    a->getAnimation().setSpeedScale(0.5);
    a->getAnimation().play("idle");
    struct Step {
        int frames;
        double rotation;
    } steps[] = {{4, 8}, {6, 20}, {5, 10}, {5, 0}};  // half-frames: 2 -> 8, 5 -> 20, 7.5 -> 10, 10 -> 0
    for (auto& s : steps) {
        frame(s.frames);
        EXPECT_NEAR(head->pose().rotation, s.rotation, 1e-6) << a->getAnimation().currentFrame();
        // The body isn't turned in idle, so the head's world rotation equals its own.
        EXPECT_NEAR(head->worldRotation(), s.rotation, 1e-6);
    }
    // Pause freezes, resume goes on.
    a->getAnimation().pause();
    frame(4);
    EXPECT_NEAR(head->pose().rotation, 0, 1e-6);
    EXPECT_FALSE(a->getAnimation().isPlaying());
    // Play goes on from where it was held, so 4 frames lead to 8 degrees again; the 4 paused
    // frames don't count.
    a->getAnimation().resume();
    frame(4);
    EXPECT_NEAR(head->pose().rotation, 8, 1e-6);
}

// The second argument of play is the blend length in frames. The pose does not change inside play
// itself; it is 10 after two of the four frames and reaches 0 at the fourth.
TEST_F(ArmatureTest, DurationToBlendsFromTheCurrentPose) {
    auto a = make();
    auto head = a->getBone("head");
    a->getAnimation().play("idle");
    frame(5);
    ASSERT_NEAR(head->pose().rotation, 20, 1e-6);
    a->getAnimation().play("jump", 4);  // head has no rotation in jump: blends 20 -> 0 over 4 frames
    EXPECT_NEAR(head->pose().rotation, 20, 1e-6);
    frame(2);
    EXPECT_NEAR(head->pose().rotation, 10, 1e-6);
    EXPECT_TRUE(a->getAnimation().isBlending());
    frame(2);
    EXPECT_NEAR(head->pose().rotation, 0, 1e-6);
    events.clear();
    // The begin was already sent during the blend and was cleared above. Jump's own 6 frames start
    // only now, so exactly these six bring the end.
    frame(6);  // the movement itself runs after the blend
    EXPECT_EQ(events, (Events{"1 jump"}));
}

// A bone shows one display at a time, chosen by the movement's keys or by the caller. The flag
// passed with a change says whether later keys may override it.
TEST_F(ArmatureTest, DisplayKeysAndForcedChanges) {
    auto a = make();
    auto head = a->getBone("head");
    a->getAnimation().play("jump");
    frame(3);
    EXPECT_EQ(head->displayIndex(), 1);  // the key at frame 3 switches it
    EXPECT_EQ(head->displayFrame()->name, "tb_head2.png");

    // Forced: the animation's keys leave it alone; unforced: the next key takes over again.
    head->changeDisplayWithIndex(0, true);
    // The key at frame 3 would switch to display 1, but the forced choice of 0 holds.
    a->getAnimation().play("jump");
    frame(4);
    EXPECT_EQ(head->displayIndex(), 0);
    head->changeDisplayWithIndex(0, false);
    a->getAnimation().play("jump");
    frame(4);
    EXPECT_EQ(head->displayIndex(), 1);

    // Index -1 shows nothing, which leaves the quads of the body and the arm. It is a valid
    // choice, while an index beyond the list changes nothing.
    head->changeDisplayWithIndex(-1, true);
    EXPECT_EQ(drawn(*a).size(), 2u);
    head->changeDisplayWithIndex(7, false);  // no such display: ignored
    EXPECT_EQ(head->displayIndex(), -1);

    // Slots keep their numbers: emptying 0 and adding at 0 leaves display 1 in place.
    head->removeDisplay(0);
    head->addDisplay("tb_arm.png", 0);
    // Filling a slot does not show it: the index is still -1 from above and has to be set.
    head->changeDisplayWithIndex(0, true);
    EXPECT_EQ(head->displayFrame()->name, "tb_arm.png");
    ASSERT_TRUE(head->displayData(1));
    EXPECT_EQ(head->displayData(1)->name, "tb_head2.png");
}

// Bones are drawn from low z to high: body 0, head 1, arm 2. The swap key puts the arm at -1 and
// so first.
TEST_F(ArmatureTest, BoneZFollowsTheAnimation) {
    auto a = make();
    auto order = [&] {
        std::string s;
        for (auto& b : a->bonesInDrawOrder()) s += b->boneName() + " ";
        return s;
    };
    EXPECT_EQ(order(), "body head arm ");
    a->getAnimation().play("swap");
    // No frame is run here: the first key already applies when play returns.
    EXPECT_EQ(order(), "arm body head ");
    a->getAnimation().play("idle");  // no z key for the arm: back to its own
    EXPECT_EQ(order(), "body head arm ");
}

TEST_F(ArmatureTest, ForgetThenRegisterAgain) {
    auto live = make();
    EXPECT_TRUE(manager().isRegistered(path("tester.xml")));
    manager().forget(path("tester.xml"));
    EXPECT_FALSE(manager().isRegistered(path("tester.xml")));
    EXPECT_EQ(ctx.frames().get("tb_body.png"), nullptr);
    collectTrapped();
    EXPECT_TRUE(Armature::create("tester")->isStandIn());
    EXPECT_EQ(trapped.size(), 1u);
    EXPECT_EQ(drawn(*live).size(), 3u);  // made before: keeps its data and frames

    registerTester();
    EXPECT_TRUE(manager().isRegistered(path("tester.xml")));
    EXPECT_NE(ctx.frames().get("tb_body.png"), nullptr);
    EXPECT_EQ(Armature::create("tester")->getBoneDic().size(), 3u);
    // Registering again re-adds frames that were dropped in the meantime.
    ctx.frames().removeAll();
    registerTester();
    EXPECT_NE(ctx.frames().get("tb_head.png"), nullptr);
}

// The node's position marks the skeleton's origin, not a corner of its box. As the art reaches 20
// to the left of the origin, the bounding box starts at 480 while the body bone sits at 500.
TEST_F(ArmatureTest, PositionIsTheSkeletonOriginAndTheContentBoxCoversTheArt) {
    auto a = make();
    // Art spans x -20..30 (arm reaches 30), y 0..90 (head top at 75 + 15).
    EXPECT_EQ(a->contentSize(), (Size{50, 90}));
    EXPECT_EQ(a->boundingBox(), (Rect{480, 300, 50, 90}));
    EXPECT_EQ(a->drawnBoundingBox(), a->boundingBox());
    auto body = a->getBone("body");
    Vec2 origin = body->worldTransform().apply({0, 0});
    EXPECT_NEAR(origin.x, 500, 1e-9);
    EXPECT_NEAR(origin.y, 300, 1e-9);

    a->getAnimation().play("jump");
    frame(5);
    // Taken after the jump has lifted the body by 30, so the box must follow the pose: every drawn
    // corner has to lie inside it, and its top rises above the resting 90.
    Rect box = a->contentBox();
    Affine world = a->nodeToWorld();
    Rect worldBox = world.applyRect(box);
    DrawList list = drawn(*a);
    for (auto& q : list.quads())
        for (auto& c : q.corner) EXPECT_TRUE(worldBox.contains(c)) << c.x << "," << c.y;
    EXPECT_GT(box.maxY(), 90);  // the body went up
}

// Flipping mirrors the art about the skeleton's origin and leaves the position alone. The arm
// spans x 520 to 530, so about 500 it lands at 470 to 480; about y 300 its 310 to 340 becomes 260
// to 290.
TEST_F(ArmatureTest, FlipMirrorsWorldBoxesAndHitTests) {
    auto a = make();
    auto arm = a->getBone("arm");
    Rect before = arm->displayWorldBox();
    EXPECT_EQ(before, (Rect{520, 310, 10, 30}));
    // The two probes lie 25 to either side of the origin, outside the body's 480 to 520, so only
    // the arm can answer.
    EXPECT_EQ(a->boneAt({525, 330}), arm);
    EXPECT_EQ(a->boneAt({475, 330}), nullptr);

    a->setFlipX(true);
    EXPECT_EQ(arm->displayWorldBox(), (Rect{470, 310, 10, 30}));
    EXPECT_EQ(a->boneAt({475, 330}), arm);
    EXPECT_EQ(a->boneAt({525, 330}), nullptr);
    EXPECT_EQ(a->boundingBox(), (Rect{470, 300, 50, 90}));
    Vec2 origin = a->getBone("body")->worldTransform().apply({0, 0});
    EXPECT_NEAR(origin.x, 500, 1e-9);

    a->setFlipY(true);
    EXPECT_EQ(arm->displayWorldBox(), (Rect{470, 260, 10, 30}));
    EXPECT_TRUE(arm->hitTest({475, 275}));
    // A hidden bone no longer answers hit tests, even though its box has not moved.
    arm->setVisible(false);
    EXPECT_EQ(a->boneAt({475, 275}), nullptr);
}

// Changes to the bone tree must keep names unique and the tree free of loops. A name already in
// use, an unknown parent, and a parent that hangs below the bone itself are refused with an error.
TEST_F(ArmatureTest, AddRemoveAndReparentBones) {
    auto a = make();
    auto hat = Bone::create("hat");
    hat->addDisplay("tb_head2.png", 0);
    hat->changeDisplayWithIndex(0, true);
    hat->setPosition(0, 20);
    a->addBone(hat, "head");
    EXPECT_EQ(a->getBone("hat"), hat);
    EXPECT_EQ(hat->parentBone(), a->getBone("head"));
    EXPECT_EQ(hat->displayWorldBox(), (Rect{490, 385, 20, 20}));  // head at 375, hat 20 above
    EXPECT_EQ(a->getBone("head")->childBones(), (std::vector<std::shared_ptr<Bone>>{hat}));
    EXPECT_THROW(a->addBone(Bone::create("hat"), ""), ScriptError);
    EXPECT_THROW(a->addBone(Bone::create("cap"), "nope"), ScriptError);
    EXPECT_THROW(a->changeBoneParent(a->getBone("head"), "hat"), ScriptError);

    a->changeBoneParent(hat, "arm");
    EXPECT_EQ(hat->parentBone(), a->getBone("arm"));
    // The hat has to hang on the head again, since the removal below checks what happens to the
    // head's children.
    a->changeBoneParent(hat, "head");

    // Non-recursive: the children move up; recursive: they go too.
    a->removeBone(a->getBone("head"), false);
    EXPECT_EQ(a->getBone("head"), nullptr);
    EXPECT_EQ(hat->parentBone(), a->getBone("body"));
    EXPECT_EQ(a->getBoneDic().size(), 3u);
    // The arm and the hat both hang on the body by now, so the recursive removal empties the
    // armature. The local pointer keeps the hat alive, and it must no longer refer to the
    // armature.
    a->removeBone(a->getBone("body"), true);
    EXPECT_TRUE(a->getBoneDic().empty());
    EXPECT_EQ(hat->armature(), nullptr);
    EXPECT_EQ(drawn(*a).size(), 0u);
}

// Bones are also scene nodes, so the general removeFromParent must update the armature's
// dictionary and the parent bone's child list too, or both would still refer to a bone that has
// gone.
TEST_F(ArmatureTest, BoneTakenOutAsANodeLeavesTheArmature) {
    auto a = make();
    auto body = a->getBone("body");
    auto arm = a->getBone("arm");
    arm->removeFromParent();
    EXPECT_EQ(a->getBone("arm"), nullptr);
    EXPECT_EQ(a->getBoneDic().size(), 2u);
    EXPECT_TRUE(body->childBones().size() == 1);
    // The arm is no longer a child of the body, and removing a bone that isn't one is an error,
    // not a silent no-op.
    EXPECT_THROW(body->removeChildBone(arm, true), ScriptError);
    body->removeChildBone(a->getBone("head"), true);
    EXPECT_EQ(a->getBoneDic().size(), 1u);
}

// Opacities multiply on a scale of 255: 128 * 128 / 255 is about 64. The inherited opacity is a
// separate factor, so setting it to 0 hides the bone without losing its own value.
TEST_F(ArmatureTest, OpacityCascadesAndInheritedOpacityHides) {
    auto a = make();
    auto head = a->getBone("head");
    a->setOpacity(128);
    head->setOpacity(128);
    EXPECT_EQ(head->drawnOpacity(), 64);
    head->setInheritedOpacity(0);
    EXPECT_EQ(head->drawnOpacity(), 0);
    EXPECT_EQ(head->opacity(), 128);  // its own value stays
    DrawList list;
    a->draw(list, a->nodeToWorld(), a->displayedOpacity());
    // The head at 0 adds no quad at all, and the other two carry the armature's 128.
    ASSERT_EQ(list.size(), 2u);
    for (auto& q : list.quads()) EXPECT_EQ(q.color.a, 128);
    head->setInheritedOpacity(255);
    // With the cascade off the armature's 128 no longer counts, which leaves the head's own 128.
    // The inherited factor was put back to 255 first, so it doesn't blur the result.
    head->setCascadeOpacityEnabled(false);
    EXPECT_EQ(head->drawnOpacity(), 128);
}

}  // namespace
}  // namespace engine
