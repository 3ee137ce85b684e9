// The shopping scene's content layer: holds the game's main node, claims every touch that
// reaches it and starts the native-ad play timer.
#pragma once
#include <memory>

#include "framework/classes.h"

namespace number::shopping {

class Shopping;

class Main : public qx::LayerClass {
public:
    static constexpr const char* kModule = "app.shopping.layer.MainLayer";

    explicit Main(const engine::Value& params = {});
    void onRender() override;

    engine::TouchClaim onTouchBegan(double, double) override { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }

    std::shared_ptr<Shopping> mainNode() const { return mainNode_; }

private:
    std::shared_ptr<Shopping> mainNode_;
};

}  // namespace number::shopping
