/*
 * Joins the shape name it was built with into a picture path and adds that picture as a child when
 * it renders.
 */
#include "packs/zemlik/app/common/layer/ShapeBackgroundLayer.h"

#include "framework/ui.h"

namespace zemlik {

ShapeBackground::ShapeBackground(std::string shape, const engine::Value& params)
    : qx::LayerClass(params), shape_(std::move(shape)) {
    setName("backgroundLayer");
}

void ShapeBackground::onRender() {
    qx::LayerClass::onRender();
    auto bg = qx::U::loadBg(image(shape_));
    bg->setName("background");
    addChild(bg);
}

}  // namespace zemlik
