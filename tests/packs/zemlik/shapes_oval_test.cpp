// The oval scene played by touch from the choice road: the wheel to the cactus row and through
// its three cacti, the wheel to the pitaya and through its rain, and leaving in the middle.
#include <gtest/gtest.h>

#include "packs/zemlik/app/choose/layer/MainLayer.h"
#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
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
using zemlik_test::screenshotPath;

class Oval : public ShapeGame {
protected:
    std::shared_ptr<zemlik::oval::Main> oval() const {
        return std::dynamic_pointer_cast<zemlik::oval::Main>(shapeScene()->getMainLayer());
    }
    // From the welcome page through the choice page's oval into the oval scene.
    void fromTheChoiceRoad() {
        start();
        tapNode(h.findType<zemlik::gameplay::Main>()->playBtn());
        h.advance(1.8);
        auto choose = h.findType<zemlik::choose::Main>();
        ASSERT_TRUE(choose);
        tapNode(choose->item(1).node);
        secondsUntil([&] { return sceneName() == "oval"; }, 4);
        h.frames(1);
        ASSERT_TRUE(oval());
    }
    // Taps the juice spots of the centre cactus in list order until all its spines have fallen.
    int clearCactus(CactusSprite& c, const std::string& shot = "") {
        int touches = 0;
        for (const auto& spot : c.spots()) {
            if (c.dropCount >= c.stabsNum) break;
            auto at = c.toWorld(spot);
            h.tap(at.x, at.y);
            if (++touches == 5 && !shot.empty()) {
                h.advance(0.4);
                h.screenshot(screenshotPath(shot));
            }
        }
        return touches;
    }
};

TEST_F(Oval, CactusRowFromTheChoiceRoad) {
    fromTheChoiceRoad();
    clearRecords();
    switchTo(3);
    EXPECT_EQ(analytics(), (std::vector<std::string>{"kpt081", "-场景时长-椭圆梨", "kpt008", "+场景时长-椭圆仙人掌"}));
    auto main = oval();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->item(), 2);
    ASSERT_EQ(main->cactusTab.size(), 3u);
    auto first = main->cactusTab[1];
    EXPECT_TRUE(first->isFirst);
    EXPECT_EQ(first->clsID, 1);
    EXPECT_EQ(main->cactusTab[2]->clsID, 2);
    EXPECT_EQ(main->cactusTab[3]->clsID, 1);
    h.advance(1.8);  // lean, then into the centre
    EXPECT_NEAR(first->position().x, 580, 1e-6);
    EXPECT_NEAR(first->position().y, 245, 1e-6);
    EXPECT_NEAR(first->scaleX(), 0.9, 1e-9);
    EXPECT_NEAR(first->rotation(), -15, 1e-9);
    for (const auto& s : first->stabs) {
        EXPECT_TRUE(s.isLife);
        EXPECT_EQ(s.node->parent(), main.get()) << "the spines stand on the main layer";
    }
    auto w = wheel();
    const double out = w->position().x;
    clearRecords();
    int touches = clearCactus(*first, "oval_cactus_spots.png");
    EXPECT_EQ(first->dropCount, 18);
    EXPECT_GT(touches, 0);
    EXPECT_EQ(main->oxidationPointTab.size(), size_t(touches));
    EXPECT_EQ(played(CactusSprite::kTouchSound), touches);
    EXPECT_EQ(info().gameState, "showRef");
    h.advance(1.2);
    EXPECT_NEAR(w->position().x, out + 500, 1e-6) << "the wheel is back after the first cactus";
    for (const auto& s : first->stabs) {
        EXPECT_TRUE(s.node->isVisible());
        EXPECT_NEAR(s.node->position().y, 50, 1e-6) << "the first cactus's spines rest on the ground line";
    }
    EXPECT_EQ(main->currentCactus, main->cactusTab[2]);
    EXPECT_NEAR(main->cactusTab[2]->position().x, 580, 1e-6);
    EXPECT_FALSE(main->ground->isVisible());
    h.screenshot(screenshotPath("oval_cactus_second.png"));

    auto second = main->cactusTab[2];
    clearCactus(*second);
    EXPECT_EQ(second->dropCount, 18);
    h.advance(1.2);
    for (const auto& s : second->stabs) EXPECT_FALSE(s.node->isVisible()) << "fallen below the screen";
    EXPECT_EQ(main->currentCactus, main->cactusTab[3]);
    auto third = main->cactusTab[3];
    clearCactus(*third);
    EXPECT_EQ(third->dropCount, 18);
    const Vec2 thirdAt = third->position();
    h.advance(1.2);
    EXPECT_EQ(third->position(), thirdAt) << "no cactus moves after the third";
    EXPECT_NEAR(w->position().x, out + 500, 1e-6) << "the wheel came back once";
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

}  // namespace
