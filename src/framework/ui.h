// U: ready-made nodes: labels, masks, full-screen backgrounds, press buttons and ripples.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/label.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace qx {

enum class LabelMode { TTF, System };
constexpr LabelMode UI_LABEL_MODE_TTF = LabelMode::TTF;
constexpr LabelMode UI_LABEL_MODE_SYSTEM = LabelMode::System;
constexpr engine::HAlign UI_LABEL_ALIGN_LEFT = engine::HAlign::Left;
constexpr engine::HAlign UI_LABEL_ALIGN_CENTER = engine::HAlign::Center;
constexpr engine::HAlign UI_LABEL_ALIGN_RIGHT = engine::HAlign::Right;
constexpr engine::VAlign UI_LABEL_VALIGN_TOP = engine::VAlign::Top;
constexpr engine::VAlign UI_LABEL_VALIGN_CENTER = engine::VAlign::Center;
constexpr engine::VAlign UI_LABEL_VALIGN_BOTTOM = engine::VAlign::Bottom;

constexpr engine::Color3 COLOR3_WHITE{255, 255, 255};
constexpr engine::Color3 COLOR3_BLACK{0, 0, 0};
constexpr engine::Color3 COLOR3_RED{255, 0, 0};
constexpr engine::Color3 COLOR3_GREEN{0, 255, 0};
constexpr engine::Color3 COLOR3_BLUE{0, 0, 255};
constexpr engine::Color3 COLOR3_YELLOW{255, 255, 0};
constexpr engine::Color3 COLOR3_ORANGE{255, 127, 0};
constexpr engine::Color3 COLOR3_MAGENTA{255, 0, 255};
constexpr engine::Color3 COLOR3_GRAY{166, 166, 166};

struct LabelParams {
    std::string text{};
    LabelMode mode = UI_LABEL_MODE_TTF;  // both modes draw TrueType text here
    std::string font{};                  // "": the text service's default font
    int size = 24;
    engine::Color3 color = COLOR3_WHITE;
    engine::HAlign align = UI_LABEL_ALIGN_CENTER;
    engine::VAlign valign = UI_LABEL_VALIGN_CENTER;
    engine::Size dimensions{};  // 0 x 0: fit the text
};

// A pressable sprite: shrinks while held, calls back on a release inside its box.
class PressButton : public engine::Sprite {
public:
    PressButton() = default;
    std::function<void()> onClick;
    double pressScale = 0.9;  // of the scale it had when pressed
    bool enabled = true;
    bool isPressed() const { return pressed_; }

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchEnded(double x, double y) override;
    void onDestructor() override;

private:
    void release();
    bool pressed_ = false;
    double baseX_ = 1, baseY_ = 1;
};

struct PressButtonParams {
    std::string image{};  // file or "#frame"; a script error when missing
    std::function<void()> onClick{};
    double pressScale = 0.9;
};

struct NodeMaskParams {
    engine::Size contentSize{};  // 0 x 0: the screen
    engine::Color3 color = COLOR3_BLACK;
};

struct RippleParams {
    std::string image{};
    double seconds = 1;      // one ripple
    double fromScale = 0.5;  // each ripple starts here, opaque...
    double toScale = 1;      // ...and grows to here while fading out
};

}  // namespace qx

namespace qx::U {
std::shared_ptr<engine::Label> loadLabel(const LabelParams& params);
// A filled rectangle, anchor (0, 0), fully opaque colour.
std::shared_ptr<engine::ColorLayer> loadNodeMask(const NodeMaskParams& params = {});
// A background sprite centred on the screen and scaled (evenly) to cover the whole screen.
std::shared_ptr<engine::Sprite> loadBg(const std::string& path);
// A button already bound to touch.
std::shared_ptr<PressButton> loadPressButton(const PressButtonParams& params);
// A sprite repeating a ripple for ever: from fromScale, opaque, to toScale, transparent.
std::shared_ptr<engine::Sprite> loadSpriteRipple(const RippleParams& params);
}  // namespace qx::U
