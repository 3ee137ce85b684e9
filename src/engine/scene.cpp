/*
 * Sizes new scenes and layers from the director's screen as it stands at construction, and draws a
 * colour layer as a single quad.
 */
#include "engine/scene.h"

#include "engine/context.h"
#include "engine/director.h"
#include "engine/drawlist.h"

namespace engine {

static Size screenSize() {
    auto* c = Context::currentOrNull();
    return c ? c->director().screen : Size{960, 540};
}

Scene::Scene() { contentSize_ = screenSize(); }

Layer::Layer() { contentSize_ = screenSize(); }

ColorLayer::ColorLayer(Color4 color, Size size) : fill_(color) { contentSize_ = size; }

void ColorLayer::draw(DrawList& out, const Affine& world, int opacity) const {
    Size s = contentSize();
    Color3 tint = color();
    // 255 is the neutral factor: fill 200 with tint 128 gives 100. Opacity scales only the alpha.
    Color4 c{uint8_t(fill_.r * tint.r / 255), uint8_t(fill_.g * tint.g / 255), uint8_t(fill_.b * tint.b / 255),
             uint8_t(fill_.a * opacity / 255)};
    out.add(makeQuad(world, {0, 0, s.width, s.height}, c));
}

}  // namespace engine
