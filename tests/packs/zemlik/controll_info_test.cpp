// The drawing pack's control state and set-up: defaults per app, the scene helpers by running
// scene, the mode table, and ZInit's order.
#include <gtest/gtest.h>

#include "engine/director.h"
#include "packs/shared/scene/LoadingScene.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/tools/ZFunction.h"
#include "packs/zemlik/zemlik_fixture.h"

namespace {

using zemlik::ControllInfo;
using zemlik_test::ZemlikGame;

// The fixture gives each test the pack's harness and its shared ControllInfo. Many of that state's
// answers depend on which scene is running, so a test first puts up an empty scene with the right
// name instead of building a real shape.
class Control : public ZemlikGame {
protected:
    // Runs an empty scene of that name.
    void runScene(const std::string& name) {
        auto scene = engine::Node::make<engine::Scene>();
        scene->sceneName = name;
        h.engine().director().replaceScene(scene);
        // The replacement needs a frame before a question about the running scene sees the new
        // name.
        h.frames(1);
    }
};

TEST_F(Control, EveryAppStartsFromTheDefaults) {
    for (int run = 0; run < 2; ++run) {
        // Each pass builds its own app. The second pass would fail on the values written at the
        // end of the first if the state outlived the app it belongs to.
        testing_support::Harness fresh(zemlik_test::zemlikPack(), zemlik_test::zemlikSettings());
        auto& c = ControllInfo::get();
        EXPECT_EQ(c.curSceneName, "gameplay");
        EXPECT_EQ(c.topIndex, 1);
        EXPECT_EQ(c.gameItemIndex, 1);
        EXPECT_EQ(c.gameState, "touchDot");
        EXPECT_FALSE(c.isFirstEnterGameplay);
        for (bool flag : {c.isFirstEnterSelectKPT, c.isFirstEnterSelectZYH, c.isFirstEnterSemicircle,
                          c.isFirstEnterCircle, c.isFirstEnterOval, c.isFirstEnterPool, c.isFirstEnterCK})
            EXPECT_TRUE(flag);
        EXPECT_EQ(c.GAMEMODE, zemlik::EGameMode::DotMagic);
        c.isFirstEnterOval = false;  // cleared in this run only
        c.curSceneName = "select";
    }
}

// The ring is oval, circle, semicircle and back to oval. Moving on also writes gameItemIndex: from
// "oval" the answer is "circle" and the index becomes 4.
TEST_F(Control, NextShapeRunsInARingAndSetsItsFirstItemGame) {
    struct Case {
        const char* running;
        std::optional<std::string> next;
        int item;
    };
    const Case cases[] = {{"semicircle", "oval", 1}, {"circle", "semicircle", 2}, {"oval", "circle", 4},
                          {"OVAL", "circle", 4},     {"gameplay", std::nullopt, 3}};
    for (const auto& c : cases) {
        runScene(c.running);
        // The ring writes 1, 2 or 4, so a 3 that survives shows that a scene outside the ring
        // leaves the index alone.
        info().gameItemIndex = 3;
        EXPECT_EQ(ControllInfo::getNextSceneName(), c.next) << c.running;
        EXPECT_EQ(info().gameItemIndex, c.item) << c.running;
    }
}

TEST_F(Control, FirstVisitFlagsFollowTheRunningShape) {
    // The flags match names more strictly than the ring does: "OVAL" has a next shape there but no
    // flag here, while "oval" and "Semicircle" both reach theirs.
    runScene("OVAL");
    EXPECT_EQ(ControllInfo::isFirstEnterProfile(), std::nullopt) << "only two spellings match";
    runScene("oval");
    EXPECT_EQ(ControllInfo::isFirstEnterProfile(), true);
    ControllInfo::setFirstEnterProfile(false);
    EXPECT_EQ(ControllInfo::isFirstEnterProfile(), false);
    // Clearing the oval's flag must not touch another shape's.
    EXPECT_TRUE(info().isFirstEnterCircle);
    runScene("Semicircle");
    ControllInfo::setFirstEnterProfile(false);
    EXPECT_FALSE(info().isFirstEnterSemicircle);
    runScene("choose");
    ControllInfo::setFirstEnterProfile(false);  // writes nothing
    EXPECT_TRUE(info().isFirstEnterCircle);
}

TEST_F(Control, ModesPickTheBackSceneAndTheHomeLayer) {
    struct Case {
        int mode;
        const char* back;
        const char* home;
    };
    // Mode 7 has no entry of its own and gets the same answers as Normal, so an unknown mode still
    // yields usable names.
    const Case cases[] = {{zemlik::EGameMode::DotMagic, "Gameplay", "app.gameplay.layer.DotMagicLayer"},
                          {zemlik::EGameMode::Ligature, "Gameplay", "app.gameplay.layer.LigatureLayer"},
                          {zemlik::EGameMode::Normal, "Select", "app.gameplay.layer.NormalLayer"},
                          {7, "Select", "app.gameplay.layer.NormalLayer"}};
    for (const auto& c : cases) {
        info().GAMEMODE = c.mode;
        EXPECT_EQ(ControllInfo::getBackNextSceneName(), c.back);
        EXPECT_EQ(ControllInfo::getSuperClass(), c.home);
    }
}

// Slot 1 holds the item game that the ring sets for the same shape: 2 for semicircle and 4 for
// circle.
TEST_F(Control, ItemTableKeepsItsSlotsAndChecksItsIndex) {
    EXPECT_EQ(ControllInfo::itemIndex("oval", 2), 3);
    EXPECT_EQ(ControllInfo::itemIndex("semicircle", 1), 2);
    EXPECT_EQ(ControllInfo::itemIndex("circle", 1), 4);
    EXPECT_THROW(ControllInfo::itemIndex("circle", 5), engine::ScriptError);
    // The lookup is case-sensitive and throws on a miss, although enterSceneWithLoading accepts
    // "Circle".
    EXPECT_THROW(ControllInfo::itemIndex("Circle", 1), engine::ScriptError);
}

TEST_F(Control, LoadingGetsOnlyWhatWasGivenAndLeadsToTheWrappedShape) {
    start();
    auto target = ControllInfo::enterSceneWithLoading("Circle");
    ASSERT_TRUE(target);
    EXPECT_EQ(target->sceneName, "circle");
    // The target is returned before the loading scene is up; a frame later that scene runs and
    // holds the very same target.
    h.frames(1);
    auto* loading = dynamic_cast<shared::LoadingScene*>(h.scene());
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->target(), target);
    EXPECT_FALSE(loading->transition());
    EXPECT_DOUBLE_EQ(loading->holdSeconds(), shared::LoadingScene::kHoldSeconds);
    h.advance(0.6);
    EXPECT_EQ(h.scene(), target.get());
}

TEST_F(Control, SetUpRunsItsStepsInOrderOnce) {
    start();
    auto& g = zemlik::globals();
    EXPECT_TRUE(g.ready);
    EXPECT_EQ(g.loaded, (std::vector<std::string>{"com.LUpdateEx", "app.common.tools.ZFunction", "sounds",
                                                  "StatixData", "UTable"}));
    // A second call must add no step: the list would grow past five entries if set-up ran again.
    zemlik::initPack(h.app());
    EXPECT_EQ(g.loaded.size(), 5u);
    EXPECT_TRUE(g.IS_MV_VISIT.isNil()) << "the video switch is absent until a welcome page sets it";
}

// The arguments are the value, an inclusive limit and a default. A missing value counts from the
// default, so a default of 5 gives 6. With limit 3, 2 steps to 3, and 3 returns to the default 0.
TEST(ZFunction, IncrementStepsAndWrapsToItsDefault) {
    using zemlik::increment;
    EXPECT_EQ(increment(), 1);
    EXPECT_EQ(increment(std::nullopt, std::nullopt, 5), 6);
    EXPECT_EQ(increment(2, 3), 3);
    EXPECT_EQ(increment(3, 3), 0);
    EXPECT_EQ(increment(4, 4, 1), 1);
    // One step from the default 0 would already pass a limit of 0, so the result stays at the
    // default.
    EXPECT_EQ(increment(std::nullopt, 0), 0);
    EXPECT_EQ(increment(7), 8);
}

}  // namespace
