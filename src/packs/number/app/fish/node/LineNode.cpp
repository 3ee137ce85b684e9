#include "packs/number/app/fish/node/LineNode.h"

#include <cmath>
#include <numbers>

#include "engine/error.h"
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
    if (!loadPicture(_img)) engine::raise("LineNode: missing image " + _img);
}

void LineNode::fnForLineAToB(engine::Vec2 a, engine::Vec2 b) {
    setPosition(a);
    setScaleY(qx::PT::distance(a, b) / kImageHeight);
    setRotation(lineAngle(a, b));
}

}  // namespace number::fish
