// A stand-in for a scene that is not built yet: it says what would start there and, when tapped,
// leaves for its return scene, so every road of a pack stays playable. Shared by the packs.
#pragma once
#include <functional>
#include <string>

#include "engine/geometry.h"
#include "engine/value.h"
#include "framework/classes.h"

namespace shared {

struct StandInParams {
    std::string name;            // the layer's node name is "standIn.<name>"
    std::string text;            // the main line
    std::string hint;            // the smaller line below it
    std::string picture;         // an optional picture above the text ("" none; a missing one is skipped)
    std::string returnScene;     // entered on a tap...
    engine::Value returnArgs;    // ...with these parameters
    std::function<void()> leave;  // when set, runs on the tap instead of entering returnScene
    engine::Color4 backdrop{48, 92, 64, 255};
};

class StandInLayer : public qx::LayerClass {
public:
    explicit StandInLayer(StandInParams standIn, const engine::Value& params = {});
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;

    const StandInParams& standIn() const { return standIn_; }

private:
    StandInParams standIn_;
    bool leaving_ = false;
};

}  // namespace shared
