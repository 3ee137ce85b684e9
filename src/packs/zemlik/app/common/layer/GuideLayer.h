// The shape scenes' guide layer ("app.common.layer.GuideLayer", also "app.circle.layer.GuideLayer"):
// after 10 s without a touch it shows a tapping hand where the child should act next, chosen by
// ControllInfo's gameState. Every touch-down removes the hand and starts the wait again; the layer
// never claims a touch.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "framework/classes.h"
#include "packs/zemlik/app/common/layer/ShapeRoles.h"

namespace zemlik {

class Guide : public qx::LayerTouch, public GuideHand {
public:
    static constexpr const char* kHand = "handGuild/S0001.png";
    static constexpr const char* kHandPrefix = "handGuild/S000";
    static constexpr double kIdleSeconds = 10;
    static constexpr int kHandZ = 10000;

    explicit Guide(const engine::Value& params = {});
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

    void resetTimer();
    void showGuide() override;
    void guideAction();
    void removeGuidance() override;
    engine::Vec2 getGuidePoint() const;

    // The hand while it is shown, and its second-half frames.
    std::shared_ptr<engine::Sprite> guide;
    std::vector<std::string> img;
};

}  // namespace zemlik
