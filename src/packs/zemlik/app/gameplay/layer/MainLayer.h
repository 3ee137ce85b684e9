// The drawing pack's welcome page ("app.gameplay.layer.MainLayer"): music, the falling title with
// its cloud, Play and (where the channel allows it) the video button. The same layer has a
// shape-choice state, built when curSceneName is "select": three shapes drop in and bob, a tapped
// shape is named and its scene opens through the loading scene 1.2 s later, Home leads back.
// The shape-choice page ("app.choose.layer.MainLayer") is this layer in that state alone.
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "framework/classes.h"

namespace zemlik::gameplay {

class Main : public qx::LayerTouch {
public:
    enum class State { Welcome, Select };

    static constexpr const char* kBackground = "gameplay/bg.png";
    static constexpr const char* kTitle = "gameplay/title.png";
    static constexpr const char* kCloud = "gameplay/cloud.png";
    static constexpr const char* kPlay = "gameplay/play.png";
    static constexpr const char* kVideo = "gameplay/mv.png";
    static constexpr const char* kHome = "kpt/button/btn_home.png";
    static constexpr const char* kMusic = "effect/gameplay/mainBgMusic.mp3";
    static constexpr const char* kTitleFallSound = "effect/gameplay/titleFallDown.mp3";
    static constexpr const char* kTitleSound = "effect/gameplay/title.mp3";
    static constexpr const char* kShapeSound = "effect/common/touchCommon.mp3";
    static constexpr const char* kDropSound = "effect/fallDown.mp3";
    static constexpr const char* kHomeSound = "effect/btn/right_touch.mp3";
    static constexpr const char* kPageWelcome = "场景时长-首页选择";
    static constexpr const char* kPageShapes = "场景时长-形状选择";
    static constexpr const char* kPageSelect = "场景时长-选择页面";
    static constexpr const char* kVideoPackage = "com.quelbo.tovirun.zemlik";
    static constexpr double kShapeSeconds = 1.2;  // from a shape tap to the loading scene

    // A shape button: its scene name for enterSceneWithLoading and its slot-1 item game.
    struct Shape {
        std::shared_ptr<engine::Sprite> node;
        std::string sceneName;  // "Oval", "Semicircle", "Circle"
        int itemGame = 1;       // 1, 2, 4
        bool isTouched = false;
    };

    explicit Main(const engine::Value& params = {});
    void onRender() override;
    void onDestructor() override;

    State state() const { return state_; }
    std::shared_ptr<engine::Sprite> title() const { return title_; }
    std::shared_ptr<engine::Sprite> playBtn() const { return playBtn_; }
    std::shared_ptr<engine::Sprite> MVBtn() const { return MVBtn_; }
    std::shared_ptr<engine::Sprite> btnBack() const { return btnBack_; }
    const Shape& item(int n) const { return items_.at(size_t(n - 1)); }  // 1..3

protected:
    struct Variant {
        bool moveCentre = true;          // shape x + MOVE_CENTRE too
        bool onlyShapeChoice = false;    // no welcome state
    };
    Main(const engine::Value& params, Variant variant);

private:
    double offsetX() const;
    void loadNodes();
    void loadWelcome();
    void loadShapes();
    void startWelcome();
    void startShapeChoice();
    void dropShapes();
    void hideSceneNodes();
    void stopKarvo();
    void bindShape(size_t i);
    void onTitle();
    void onPlay();
    void onVideo();
    void onShape(size_t i);
    void onShapeFailed(size_t i);
    void onHome();

    Variant variant_;
    State state_ = State::Welcome;
    std::shared_ptr<engine::Sprite> title_, playBtn_, MVBtn_, btnBack_;
    std::array<Shape, 3> items_;
    bool playTouched_ = false;
    bool videoTouched_ = false;
    bool leaving_ = false;          // a shape or Home has begun: the page ignores the rest
    bool welcomePageOpen_ = false;  // "场景时长-首页选择" begun and not ended yet
};

}  // namespace zemlik::gameplay
