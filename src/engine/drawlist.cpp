#include "engine/drawlist.h"

namespace engine {

Quad makeQuad(const Affine& world, const Rect& r, Color4 color, TexturePtr texture, Vec2 uv0, Vec2 uv1) {
    Quad q;
    q.texture = std::move(texture);
    q.corner[0] = world.apply({r.minX(), r.minY()});
    q.corner[1] = world.apply({r.maxX(), r.minY()});
    q.corner[2] = world.apply({r.minX(), r.maxY()});
    q.corner[3] = world.apply({r.maxX(), r.maxY()});
    // v grows downwards in the image: the bottom of the rectangle is v1.
    q.uv[0] = {uv0.x, uv1.y};
    q.uv[1] = {uv1.x, uv1.y};
    q.uv[2] = {uv0.x, uv0.y};
    q.uv[3] = {uv1.x, uv0.y};
    q.color = color;
    return q;
}

}  // namespace engine
