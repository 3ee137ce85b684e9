#include <gtest/gtest.h>

#include "engine/error.h"
#include "engine/texture_cache.h"
#include "framework/ui.h"
#include "support/engine_fixture.h"

namespace {

using namespace qx;

class FrameworkUiTest : public testing_support::EngineFixture {};

TEST_F(FrameworkUiTest, BackgroundCoversTheScreen) {
    // The scale is the larger of the two ratios of screen to image, so no edge stays bare: 1200 /
    // 960 = 1.25 beats 540 / 540 = 1.
    struct Case { engine::Size screen; int w, h; double scale; };
    const Case cases[] = {
        {{960, 540}, 480, 270, 2},
        {{1200, 540}, 960, 540, 1.25},   // wider screen: the width decides
        {{960, 720}, 960, 540, 720.0 / 540},  // taller screen: the height decides
    };
    for (auto& c : cases) {
        ctx.director().screen = c.screen;
        // Each round adds its picture under the same name, and the new one has to replace the old.
        // With the 480 x 270 picture still in use, the second case would give 1200 / 480 = 2.5.
        ctx.textures().add("bg.png", engine::Image(c.w, c.h, {1, 2, 3, 255}));
        auto bg = U::loadBg("bg.png");
        EXPECT_DOUBLE_EQ(bg->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(bg->scaleY(), c.scale);
        EXPECT_EQ(bg->position(), (engine::Vec2{c.screen.width / 2, c.screen.height / 2}));
    }
    collectTrapped();
    EXPECT_TRUE(U::loadBg("nothing.png")->isStandIn());
    EXPECT_EQ(trapped, std::vector<std::string>{"image not found: nothing.png"});
}

TEST_F(FrameworkUiTest, PressButtonShrinksWhileHeldAndClicksOnReleaseInside) {
    ctx.textures().add("btn.png", engine::Image(40, 40, {1, 2, 3, 255}));
    int clicks = 0;
    auto b = U::loadPressButton({"btn.png", [&] { ++clicks; }});
    b->setPosition(200, 200);
    b->setScale(2);
    scene->addChild(b);

    ctx.director().touchBegan({200, 200});
    EXPECT_TRUE(b->isPressed());
    // The press takes a tenth off the button's own scale: 2 * 0.9 = 1.8. The release must restore
    // 2, not 1.
    EXPECT_DOUBLE_EQ(b->scaleX(), 1.8);
    ctx.director().touchEnded({230, 230});  // inside the box at its full size (80 x 80)
    EXPECT_DOUBLE_EQ(b->scaleX(), 2);
    EXPECT_EQ(clicks, 1);

    ctx.director().touchBegan({200, 200});
    ctx.director().touchMoved({400, 400});
    ctx.director().touchEnded({400, 400});  // released outside
    EXPECT_DOUBLE_EQ(b->scaleX(), 2);
    EXPECT_EQ(clicks, 1);

    b->enabled = false;
    tap(200, 200);
    EXPECT_EQ(clicks, 1);
    collectTrapped();
    EXPECT_TRUE(U::loadPressButton({"none.png", nullptr})->isStandIn());
    EXPECT_EQ(trapped, std::vector<std::string>{"image not found: none.png"});
}

TEST_F(FrameworkUiTest, MaskAndLabel) {
    auto mask = U::loadNodeMask({{100, 50}, COLOR3_BLACK});
    EXPECT_EQ(mask->contentSize(), (engine::Size{100, 50}));
    EXPECT_EQ(mask->anchor(), (engine::Vec2{0, 0}));
    EXPECT_EQ(mask->fill(), (engine::Color4{0, 0, 0, 255}));
    // Without arguments the mask takes the size of the director's screen.
    EXPECT_EQ(U::loadNodeMask()->contentSize(), ctx.director().screen);

    // No horizontal alignment is given, so the check for centre below tests the default.
    auto label = U::loadLabel({.text = "12", .size = 30, .color = COLOR3_BLUE, .valign = UI_LABEL_VALIGN_BOTTOM});
    EXPECT_EQ(label->text(), "12");
    EXPECT_EQ(label->fontSize(), 30);
    EXPECT_EQ(label->textColor(), (engine::Color4{0, 0, 255, 255}));
    EXPECT_EQ(label->horizontalAlignment(), UI_LABEL_ALIGN_CENTER);
    EXPECT_EQ(label->verticalAlignment(), UI_LABEL_VALIGN_BOTTOM);
}

TEST_F(FrameworkUiTest, RippleGrowsFadesAndStartsOver) {
    ctx.textures().add("ripple.png", engine::Image(10, 10, {255, 255, 255, 255}));
    // One second per ripple, growing from scale 0.5 to 1.5. Halfway that gives 0.5 + 0.5 * 1.0 =
    // 1.0 and an opacity near 255 / 2; the tolerances leave room for frame steps.
    auto r = U::loadSpriteRipple({"ripple.png", 1.0, 0.5, 1.5});
    scene->addChild(r);
    EXPECT_DOUBLE_EQ(r->scaleX(), 0.5);
    seconds(0.5);
    EXPECT_NEAR(r->scaleX(), 1.0, 0.05);
    EXPECT_NEAR(r->opacity(), 128, 10);
    seconds(0.6);  // one ripple done, the next under way
    // At 1.1 seconds the second ripple is 0.1 old, so the scale is near 0.6 and the opacity near
    // 230.
    EXPECT_LT(r->scaleX(), 0.7);
    EXPECT_GT(r->opacity(), 200);
    EXPECT_TRUE(r->isInAction());
}

}  // namespace
