// The base of the shape scenes' main layers ("app.common.layer.BaseMainLayer"): onRender builds
// loadNodes() (loadBg(), which a subclass must give) and then loadRenderOtherwise() (the layer's
// own touch, which claims every touch reaching it). loadButtons() adds the back and refresh
// buttons for the subclasses that want them.
#pragma once
#include <memory>

#include "engine/sprite.h"
#include "framework/classes.h"

namespace zemlik {

class BaseMain : public qx::LayerClass {
public:
    static constexpr const char* kNoLoadBg = "请实现未实现的 loadBg() 函数！";
    static constexpr const char* kBackImage = "common/btn_back.png";
    static constexpr const char* kRefreshImage = "common/btn_refresh.png";
    static constexpr const char* kClickSound = "effect/btn/right_touch.mp3";
    static constexpr int kButtonZ = 1000;

    explicit BaseMain(const engine::Value& params = {});
    void onRender() override;
    virtual void loadNodes();
    // A script error with kNoLoadBg unless overridden.
    virtual void loadBg();
    void loadButtons();
    void loadButtonBack();
    void loadButtonRefresh();
    virtual void loadRenderOtherwise();
    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

    std::shared_ptr<engine::Sprite> btnBack;
    std::shared_ptr<engine::Sprite> btnRefresh;

private:
    std::shared_ptr<engine::Sprite> loadButton(const char* image, double x, const char* name,
                                               std::function<void()> onRelease);
};

}  // namespace zemlik
