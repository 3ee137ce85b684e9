// The feelings pack's back button: a touch silences the pack, clicks, lets the scene tear down its
// layers and fades back to the pack's "gameplay" scene. Once it has started leaving, further
// touches are ignored, so the layers are torn down only once.
#pragma once
#include <memory>
#include <optional>

#include "engine/sprite.h"
#include "engine/value.h"
#include "framework/classes.h"

namespace feeling {

// A scene that can hold the button: it tears its layers down before the button leaves.
class ReturnButtonScene {
public:
    virtual void layerOnDestructor() = 0;

protected:
    ~ReturnButtonScene() = default;
};

class ReturnButton : public qx::SpriteTouch {
public:
    static constexpr const char* kImage = "Feeling/fac_back.png";
    static constexpr const char* kRingImage = "Feeling/effect/circle.png";
    static constexpr const char* kClickSound = "sound/s_button.mp3";

    // The parameter map is not read.
    explicit ReturnButton(const engine::Value& params = {});

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchEnded(double x, double y) override;
    void onDestructor() override;

    void doEnterScene();
    // Starts the fading timer: after CDTime ticks of 1 s the button turns half-transparent.
    void setSchedule();
    // The ring effect: grows from 0.5 to 3 times in 0.5 s, then goes.
    void playPatical();

    int CDTime = 3;
    int TimeCount = 1;
    std::optional<int> clickSchedule;
    std::weak_ptr<engine::Sprite> circle;
    bool isLeaving() const { return leaving_; }

private:
    bool leaving_ = false;
};

}  // namespace feeling
