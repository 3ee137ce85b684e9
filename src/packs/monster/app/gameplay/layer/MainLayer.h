// The pack's home (a stand-in until the real one lands): the background and one badge per game;
// a touch on a badge enters that game. The scene's parameters ({index = 2} on a return) change nothing.
#pragma once
#include <array>
#include <memory>

#include "engine/sprite.h"
#include "framework/classes.h"

namespace monster::gameplay {

class Main : public qx::LayerClass {
public:
    static constexpr const char* kBackground = "home/bg.png";
    explicit Main(const engine::Value& params = {});
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;

    // Where the badge of game g (1 to 3) stands.
    static engine::Vec2 badgePlace(int g);
    std::shared_ptr<engine::Sprite> badge(int g) const { return badges_.at(size_t(g - 1)); }

private:
    std::array<std::shared_ptr<engine::Sprite>, 3> badges_;
    bool leaving_ = false;
};

}  // namespace monster::gameplay
