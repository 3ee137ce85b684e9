// One straight piece of the fishing line: a strip 2 units tall hanging from its top centre,
// stretched and turned so that it runs from one point to another.
#pragma once
#include <string>

#include "engine/geometry.h"
#include "engine/value.h"
#include "framework/classes.h"

namespace number::fish {

class LineNode : public qx::SpriteClass {
public:
    static constexpr const char* kImage = "fish/fishinggear/line.png";
    static constexpr double kImageHeight = 2;

    // {img ("fish/fishinggear/line.png")}
    explicit LineNode(const engine::Value& params = {});
    void onRender() override;
    void fnForLineAToB(engine::Vec2 a, engine::Vec2 b);

    std::string _img = kImage;
};

// 90 minus the direction of from - to in degrees (anticlockwise from the x axis): the clockwise
// turn that points a strip hanging from `from` at `to`.
double lineAngle(engine::Vec2 from, engine::Vec2 to);

}  // namespace number::fish
