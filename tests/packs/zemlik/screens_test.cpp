// Software-renderer pictures of the drawing pack's home road, written to build/screenshots for a
// person to look at: the welcome page, the shape-choice page and the two mode homes with buttons.
#include <gtest/gtest.h>

#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
#include "packs/zemlik/zemlik_fixture.h"

namespace {

using zemlik_test::ZemlikGame;

class Screens : public ZemlikGame {
protected:
    void shoot(const std::string& file) {
        ASSERT_TRUE(h.screenshot(zemlik_test::screenshotPath(file))) << file;
        EXPECT_TRUE(h.errors().empty());
    }
    void home(int mode) {
        info().GAMEMODE = mode;
        h.app().game.enterScene("modeHome");
        h.advance(2.6);
        ASSERT_EQ(sceneName(), "modeHome");
    }
};

TEST_F(Screens, WelcomeChoiceAndModeHomes) {
    start();
    h.advance(2.0);
    shoot("zemlik_welcome.png");
    auto page = h.findType<zemlik::gameplay::Main>();
    tapNode(page->playBtn());
    h.advance(1.6);
    ASSERT_EQ(sceneName(), "choose");
    shoot("zemlik_choose.png");
    home(zemlik::EGameMode::DotMagic);
    shoot("zemlik_home_dotmagic.png");
    info().isFirstEnterGameplay = true;  // with the hint
    home(zemlik::EGameMode::Normal);
    shoot("zemlik_home_normal.png");
}

}  // namespace
