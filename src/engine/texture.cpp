/*
 * Gives an image bounds-checked pixel access. A read outside gives transparent black and a write
 * outside does nothing, so drawing code needs no clipping of its own.
 */
#include "engine/texture.h"

#include <algorithm>

namespace engine {

namespace {
bool inside(const Image& im, int x, int y) {
    // The fields are public, so a buffer too small for the width and height also counts as
    // outside.
    return x >= 0 && y >= 0 && x < im.width && y < im.height &&
           im.pixels.size() >= size_t(im.width) * size_t(im.height) * 4;
}
}  // namespace

Image::Image(int w, int h, Color4 fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    // A 0 by 5 image becomes 0 by 0.
    if (width == 0 || height == 0) width = height = 0;
    pixels.resize(size_t(width) * size_t(height) * 4);
    for (size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = fill.r;
        pixels[i + 1] = fill.g;
        pixels[i + 2] = fill.b;
        pixels[i + 3] = fill.a;
    }
}

Color4 Image::at(int x, int y) const {
    if (!inside(*this, x, y)) return {0, 0, 0, 0};
    const uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::set(int x, int y, Color4 c) {
    if (!inside(*this, x, y)) return;
    uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

uint8_t Texture::alphaAt(int x, int y) const { return image_.at(x, y).a; }

}  // namespace engine
