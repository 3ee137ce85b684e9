// The shape scenes' background layers ("app.oval.layer.BackgroundLayer", "app.semicircle...",
// "app.circle..."): the scene's ground picture "kpt/bg/<shape>_bg.png", covering the screen.
#pragma once
#include <string>

#include "framework/classes.h"

namespace zemlik {

class ShapeBackground : public qx::LayerClass {
public:
    explicit ShapeBackground(std::string shape, const engine::Value& params = {});
    void onRender() override;
    static std::string image(const std::string& shape) { return "kpt/bg/" + shape + "_bg.png"; }

private:
    std::string shape_;
};

}  // namespace zemlik
