/*
 * Drives a return button through a real engine loop and checks its idle fade, its tap handling,
 * its banner call and its ring effect. Fixture registers a small pack whose first scene, Room,
 * carries the button at (100, 100) under the name "back", next to an empty "gameplay" scene for it
 * to leave to. Room is also the button's scene interface, and it counts teardown requests in an
 * integer shared with the fixture. Tests add the button's images before starting the harness, then
 * move time by hand with frames() and advance().
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/scheduler.h"
#include "engine/texture_cache.h"
#include "framework/framework.h"
#include "packs/feeling/app/common/node/ReturnButton.h"
#include "app/packs.h"
#include "framework/registry.h"
#include "host/app.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// A feelings scene holding the button; counts how often it was asked to tear its layers down.
class Room : public engine::Scene, public feeling::ReturnButtonScene {
public:
    explicit Room(std::shared_ptr<int> teardowns) : teardowns_(std::move(teardowns)) {}
    void layerOnDestructor() override { ++*teardowns_; }

private:
    // Shared with the fixture rather than owned, so the count can still be read after the switch
    // has replaced the room.
    std::shared_ptr<int> teardowns_;
};

struct Fixture {
    std::shared_ptr<int> teardowns = std::make_shared<int>(0);
    host::PackRegistry packs;
    Fixture() {
        // The factories capture this copy of the pointer, not the fixture, so a scene built later
        // holds its own reference to the counter.
        auto t = teardowns;
        packs.add("feeling", [t](host::PackDef& p) {
            p.firstScene = "room";
            p.scenes["room"] = [t](const engine::Value&) {
                auto room = engine::Node::make<Room>(t);
                auto button = engine::Node::make<feeling::ReturnButton>();
                button->setName("back");
                button->setPosition(100, 100);
                room->addChild(button, 10);
                return room;
            };
            // An empty scene is enough as the destination, since the tests look only at its name.
            p.scenes["gameplay"] = [](const engine::Value&) { return engine::Node::make<engine::Scene>(); };
        });
    }
};

host::Settings feelingSettings(const std::string& platform = "android") {
    auto s = Harness::testSettings();
    s.pack = "feeling";
    s.platform = platform;
    return s;
}

void addButtonImages(Harness& h) {
    // The size matters: the tests expect 130 x 130 as the button's content size and (65, 65), its
    // middle, as the ring's place.
    h.engine().textures().add(feeling::ReturnButton::kImage, engine::Image(130, 130, {200, 200, 200, 255}));
    h.engine().textures().add(feeling::ReturnButton::kRingImage, engine::Image(20, 20, {255, 255, 255, 255}));
}

TEST(ReturnButton, TheFadingTimerTurnsItHalfTransparentOnTheThirdTickAndStops) {
    Fixture f;
    Harness h(f.packs, feelingSettings());
    addButtonImages(h);
    h.start();
    auto button = std::dynamic_pointer_cast<feeling::ReturnButton>(h.find("back"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->contentSize(), (engine::Size{130, 130}));
    // Baseline for the check below that the fade timer has been taken out of the scheduler again.
    size_t timers = h.engine().scheduler().size();
    button->setSchedule();
    // The ticks come a second apart. Two have passed at 2.9 s and TimeCount has gone from 1 to 3;
    // the third, inside the next 0.2 s, sets the opacity to 125 and puts the count back to 1.
    h.advance(2.9);
    EXPECT_EQ(button->opacity(), 255);
    EXPECT_EQ(button->TimeCount, 3);
    h.advance(0.2);
    EXPECT_EQ(button->opacity(), 125);
    EXPECT_EQ(button->TimeCount, 1);
    EXPECT_FALSE(button->clickSchedule.has_value());
    EXPECT_EQ(h.engine().scheduler().size(), timers);
    // Opacity is put back by hand so that another fade would show; 5 s leaves room for three more
    // ticks if the timer were still running.
    button->setOpacity(255);
    h.advance(5);
    EXPECT_EQ(button->opacity(), 255) << "the timer stopped by itself";
}

TEST(ReturnButton, OnDestructorClosesOnlyWhatRuns) {
    Fixture f;
    Harness h(f.packs, feelingSettings());
    addButtonImages(h);
    h.start();
    auto button = std::dynamic_pointer_cast<feeling::ReturnButton>(h.find("back"));
    size_t timers = h.engine().scheduler().size();
    // No fade timer has been started yet, so this call must leave the scheduler's other timers
    // alone.
    button->onDestructor();
    EXPECT_EQ(h.engine().scheduler().size(), timers);
    button->setSchedule();
    button->onDestructor();
    // The second call finds clickSchedule already empty and must not remove anything more.
    button->onDestructor();
    EXPECT_EQ(h.engine().scheduler().size(), timers);
    EXPECT_FALSE(button->clickSchedule.has_value());
}

TEST(ReturnButton, ATapLeavesForGameplayOnceEvenWhenTappedAgainDuringTheFade) {
    Fixture f;
    Harness h(f.packs, feelingSettings());
    addButtonImages(h);
    h.start();
    ASSERT_EQ(h.scene()->sceneName, "room");
    h.audio().playMusic("sound/bg.mp3");
    // Empties the record, so the effects checked below are the tap's own.
    h.audio().clear();

    // Press and release are sent apart, because the press alone already scales the button to 1.1
    // and stops the music.
    h.down(100, 100);
    h.frames(1);
    auto button = std::dynamic_pointer_cast<feeling::ReturnButton>(h.find("back"));
    EXPECT_DOUBLE_EQ(button->scale(), 1.1);
    EXPECT_FALSE(h.audio().isMusicPlaying());
    h.up(100, 100);
    // Teardown and click sound are expected straight after the release, before another frame runs.
    EXPECT_EQ(*f.teardowns, 1);
    EXPECT_EQ(h.audio().effectsPlayed(), std::vector<std::string>{"sound/s_button.mp3"});

    // A second tap before the switch has even begun, and one during the fade.
    h.down(100, 100);
    h.up(100, 100);
    h.frames(1);
    EXPECT_TRUE(h.engine().director().inTransition());
    h.tap(100, 100);
    EXPECT_EQ(*f.teardowns, 1);
    EXPECT_EQ(h.audio().effectsPlayed().size(), 1u);

    // Long enough for the fade to end, after which the count must still be one.
    h.advance(1.2);
    EXPECT_FALSE(h.engine().director().inTransition());
    EXPECT_EQ(h.scene()->sceneName, "gameplay");
    EXPECT_EQ(*f.teardowns, 1);
    EXPECT_TRUE(h.errors().empty());
}

// The program's own feelings pack: a button placed on its first page leaves for "gameplay", which
// exists, and the banner goes through qx.UNative on Android with the ad lock.
TEST(ReturnButton, InTheProgramsPackItLeavesForGameplay) {
    Harness h(app::allPacks(), feelingSettings());
    addButtonImages(h);
    h.start();
    ASSERT_EQ(h.scene()->sceneName, "gameplay");
    // The start scene and the destination are both named "gameplay", so only the pointer can show
    // that a switch took place. Holding it also keeps the old scene alive, so its address cannot
    // be reused by the new one.
    auto first = h.scene();
    h.app().globals.ANDROID_AD_LOCK = true;
    // Created by its registered module name, which also proves that the pack's module table
    // reaches the class.
    auto button = qx::createNode("app.common.node.ReturnButton");
    ASSERT_NE(button, nullptr);
    button->setName("back");
    button->setPosition(200, 200);
    first->addChild(button, 10);
    h.tap(200, 200);
    h.advance(1.2);
    EXPECT_NE(h.scene(), first);
    EXPECT_EQ(h.scene()->sceneName, "gameplay");
    EXPECT_EQ(h.app().nv.count("removeAd"), 1);
    // front() is evaluated only when the check fails, and then the list has an entry.
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    for (auto& line : h.engine().log.printed()) EXPECT_EQ(line.find("no layers"), std::string::npos) << line;
}

TEST(ReturnButton, TheBannerGoesOnlyOnAndroidWithTheAdLock) {
    struct Case {
        const char* platform;
        bool lock;
        int removed;
    };
    // One case meets both conditions and the other two each miss one of them. The scene is torn
    // down once in all three.
    for (auto c : {Case{"android", true, 1}, Case{"android", false, 0}, Case{"ios", true, 0}}) {
        SCOPED_TRACE(std::string(c.platform) + (c.lock ? " locked" : ""));
        Fixture f;
        Harness h(f.packs, feelingSettings(c.platform));
        // The framework keeps its own platform value, set here along with the one in the settings.
        qx::fw().platform = c.platform;
        addButtonImages(h);
        h.start();
        h.app().globals.ANDROID_AD_LOCK = c.lock;
        h.tap(100, 100);
        EXPECT_EQ(h.app().nv.count("removeAd"), c.removed);
        EXPECT_EQ(*f.teardowns, 1);
    }
}

TEST(ReturnButton, TheRingGrowsAndGoes) {
    Fixture f;
    Harness h(f.packs, feelingSettings());
    addButtonImages(h);
    h.start();
    auto button = std::dynamic_pointer_cast<feeling::ReturnButton>(h.find("back"));
    button->playPatical();
    // circle is a weak pointer. The locked copy keeps the ring alive after it leaves the button,
    // so its parent and final scale can still be read.
    auto ring = button->circle.lock();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getParent(), button.get());
    EXPECT_EQ(ring->position(), engine::Vec2(65, 65));
    // Part of the way through the growth, the scale lies strictly between 0.5 and 3.0; by 0.55 s
    // in all it has reached 3.0 and the ring is detached.
    h.advance(0.25);
    EXPECT_GT(ring->scale(), 0.5);
    EXPECT_LT(ring->scale(), 3.0);
    h.advance(0.3);
    EXPECT_EQ(ring->getParent(), nullptr);
    EXPECT_DOUBLE_EQ(ring->scale(), 3.0);
}

}  // namespace
