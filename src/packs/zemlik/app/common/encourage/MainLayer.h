// The encouragement layer ("app.common.encourage.MainLayer"), made with {gameId, fun}: a
// full-screen cheer that swallows every touch while the scene waits delayTime seconds before
// moving on.
#pragma once
#include <optional>

#include "framework/classes.h"
#include "packs/zemlik/app/common/layer/ShapeRoles.h"

namespace zemlik::encourage {

class Main : public qx::LayerClass, public DelayTimed {
public:
    static constexpr const char* kCheer = "common/encourage/cheer.png";
    static constexpr const char* kCheerSound = "effect/common/cheer.mp3";
    static constexpr double kDelayTime = 2;

    explicit Main(const engine::Value& params = {});
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;
    std::optional<double> delayTime() const override { return kDelayTime; }
};

}  // namespace zemlik::encourage
