// The title base of the drawing pack's mode homes ("app.gameplay.layer.BaseMainLayer"): the
// background, the pack title and its shadow flying in from opposite sides, four rainbow stars
// popping out of the title and wobbling, the music started after the spoken title, and a squash
// with a sound when the title is touched. The layer itself claims every touch.
#pragma once
#include <array>
#include <memory>
#include <optional>

#include "engine/sprite.h"
#include "framework/classes.h"

namespace zemlik::gameplay {

class BaseMain : public qx::LayerClass {
public:
    static constexpr const char* kBackground = "gameplay/bg.png";
    static constexpr const char* kTitle = "gameplay/title1.png";
    static constexpr const char* kShadow = "gameplay/title2.png";
    static constexpr const char* kStarPattern = "gameplay/star%d.png";
    static constexpr const char* kMusic = "effect/gameplay/mainBgMusic.mp3";
    static constexpr const char* kTitleSound = "effect/gameplay/title.mp3";
    static constexpr double kTitleCoolTime = 0.2;

    explicit BaseMain(const engine::Value& params = {});
    void onRender() override;
    void onDestructor() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;

    std::shared_ptr<engine::Sprite> title() const { return title_; }
    std::shared_ptr<engine::Sprite> titleBg() const { return titleBg_; }
    const std::array<std::shared_ptr<engine::Sprite>, 4>& stars() const { return stars_; }
    // The handle of the title sound the latest title touch started.
    std::optional<int> soundTitle() const { return soundTitle_; }

    void playBgMusic();
    // Scales to scale while moving by `by`, both over 0.1 s.
    static engine::Value getActionScaleAndMove(double scale, engine::Vec2 by);

protected:
    // Each override calls its base first.
    virtual void loadNodes();
    virtual void loadRenderOtherwise();
    virtual void loadBg();
    // The title's own touch-began: its squash and sound.
    engine::TouchClaim onTitleTouch();

private:
    void loadTitle();
    void loadTitleStars();
    void showTitleAndStars();
    void starShowAction(engine::Sprite& star, double delayTime, engine::Vec2 point);
    void titleStarActions();
    void bindTouchTile();

    std::shared_ptr<engine::Sprite> titleBg_, title_;
    std::array<std::shared_ptr<engine::Sprite>, 4> stars_;
    std::optional<int> soundTitle_;
};

}  // namespace zemlik::gameplay
