// What a frame draws: textured (or plain coloured) quads in world design units, in drawing order.
// The software renderer and the SDL renderer both consume it.
#pragma once
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"

namespace engine {

struct Quad {
    TexturePtr texture;     // none: a solid colour
    Vec2 corner[4];         // world positions: bottom-left, bottom-right, top-left, top-right
    Vec2 uv[4];             // texture coordinates in [0,1] (beyond with repeat), v down, same corner order
    Color4 color;           // tint and drawn opacity (straight alpha)
};

class DrawList {
public:
    void add(Quad q) { quads_.push_back(std::move(q)); }
    const std::vector<Quad>& quads() const { return quads_; }
    void clear() { quads_.clear(); }
    size_t size() const { return quads_.size(); }

private:
    std::vector<Quad> quads_;
};

// A quad for a rectangle of local space under a world transform.
Quad makeQuad(const Affine& world, const Rect& local, Color4 color, TexturePtr texture = nullptr,
              Vec2 uv0 = {0, 0}, Vec2 uv1 = {1, 1});

}  // namespace engine
