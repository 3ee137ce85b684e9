// The item wheel of the shape scenes ("app.common.node.Turntable"): a round picture carrying one
// icon per wheel slot, the current item game's icon at the top and highlighted. A tap near the
// wheel picks the nearest icon; the wheel turns it to the top, slides out with its frame, and
// then rebuilds the scene's background and main layers for the chosen item game, or, at the
// fifth switch of the scene, cheers and moves on to the next shape. The main layer brings the
// wheel back (turntableMoveOut) when its act ends.
//
// Made with {image, shapeType}; the parent is a TurntableParent (the frame slides along).
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "framework/classes.h"

namespace zemlik {

class ZemlikScene;

class TurntableSprite : public qx::SpriteTouch {
public:
    static constexpr const char* TAG = "TurntableSprite";
    static constexpr const char* kTurnSound = "effect/turntableSound.mp3";
    static constexpr const char* kClickSound = "effect/btn/right_touch.mp3";
    static constexpr double kSlide = 500;       // px to the left and back
    static constexpr double kTapRadius = 140;   // taps nearer than this to the centre count
    static constexpr int kCheerSwitches = 5;    // CYCLE_SCENE_COUNT at which the scene moves on
    static constexpr int kEncourageGameId = 7;

    // Where the wheel stands between switches.
    enum class Slide { Home, Leaving, Out, Cheer, Returning };

    explicit TurntableSprite(const engine::Value& params);
    void onRender() override;
    void onDestructor() override;
    // Never claims: the touch goes on to the scene's other handlers.
    engine::TouchClaim onTouchBegan(double x, double y) override;

    // Switch to slot index turning rotation degrees clockwise; ignored while a switch runs.
    void turntableRotate(int index, double rotation);
    // Slides back in and unlocks. Only once a switch's slide out has ended, once per switch;
    // never on the encouragement path (logged otherwise), so the wheel cannot drift or unlock early.
    void turntableMoveOut();
    void enterNextItem(int index);
    void remvoeOldLayer();
    void addNewLayer();

    // The icon of slot 1..4 (item1 .. item4); a script error outside.
    engine::Sprite& item(int slot) const;
    static std::string normalImage(const std::string& shape, int slot);
    static std::string topImage(const std::string& shape, int slot);
    Slide slide() const { return slide_; }

    std::string image_;
    std::string shapeType_;
    int topIndex = 1;
    std::array<std::shared_ptr<engine::Sprite>, 4> itemTable_;
    bool isCanTouch = true;
    bool isTurning = false;

private:
    ZemlikScene& shapeScene() const;
    void endSwitch(int index);
    void slideFrame(double dx, const char* easing);

    Slide slide_ = Slide::Home;
};

}  // namespace zemlik
