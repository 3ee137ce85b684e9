#include "packs/number/app/fish/node/LineNode.h"

#include <cmath>
#include <numbers>

#include "framework/points.h"

namespace number::fish {

double lineAngle(engine::Vec2 from, engine::Vec2 to) {
    engine::Vec2 v = from - to;
    return 90 - std::atan2(v.y, v.x) * 180 / std::numbers::pi;
}

LineNode::LineNode(const engine::Value& params) : qx::SpriteClass(params) {
    if (auto img = params["img"].string()) _img = *img;
    setAnchor({0.5, 1});
    setName("fishLine");
}

void LineNode::onRender() {
    qx::SpriteClass::onRender();
    // A missing picture shows the labelled box (reported once for both pieces) and the game goes on.
    loadPictureOrStandIn(_img);
}

void LineNode::fnForLineAToB(engine::Vec2 a, engine::Vec2 b) {
    setPosition(a);
    // The line's picture is 2 units tall; the labelled box is stretched by its own height, so
    // that it too hangs from a to b.
    const double height = isStandIn() && contentSize().height > 0 ? contentSize().height : kImageHeight;
    setScaleY(qx::PT::distance(a, b) / height);
    setRotation(lineAngle(a, b));
}

}  // namespace number::fish
