/*
 * Shows one badge per game on the home screen and enters the scene of the badge touched. The scene
 * name is the game's asset folder from p_data, so folder and scene names have to match.
 */
#include "packs/monster/app/gameplay/layer/MainLayer.h"

#include "framework/display.h"
#include "framework/ui.h"
#include "host/app.h"
#include "packs/monster/app/common/p_data.h"

namespace monster::gameplay {

Main::Main(const engine::Value& params) : qx::LayerClass(params) { setName("gameplay"); }

engine::Vec2 Main::badgePlace(int g) {
    auto& globals = host::app().globals;
    // Centres at x 240, 480 and 720, plus the current offset.
    return {240.0 * g + globals.X_OFFSET, globals.V_h / 2};
}

void Main::onRender() {
    qx::LayerClass::onRender();
    auto bg = qx::U::loadBg(kBackground);
    bg->setName("homeBg");
    addChild(bg, -1);
    for (int g = 1; g <= p_data::kGames; ++g) {
        auto b = qx::D::img(*p_data::getHeroName(g));
        b->setName("badge" + std::to_string(g));
        b->setPosition(badgePlace(g));
        addChild(b);
        badges_[size_t(g - 1)] = b;
    }
    // Bound last, because onTouchBegan uses all three badges without a null check.
    bindTouch();
}

engine::TouchClaim Main::onTouchBegan(double x, double y) {
    // Once a game is chosen, further touches are swallowed, so a second badge cannot start another
    // scene change.
    if (leaving_) return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
    for (int g = 1; g <= p_data::kGames; ++g) {
        if (!badges_[size_t(g - 1)]->worldBoundingBox().contains({x, y})) continue;
        leaving_ = true;
        host::app().game.enterScene(*p_data::getFolder(g));
        return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
    }
    return engine::TouchClaim::Decline;
}

}  // namespace monster::gameplay
