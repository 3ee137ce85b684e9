// Software rasterizer: draws a DrawList into an RGBA image (straight alpha). Used for headless runs,
// screenshots without a window, and tests. Compositing runs on pixman over a premultiplied frame.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/drawlist.h"
#include "engine/screen.h"
#include "engine/texture.h"

namespace engine {

class SoftRenderer {
public:
    // An output of width x height pixels showing the design screen letterboxed into it.
    SoftRenderer(int width, int height, Size design = {960, 540});
    ~SoftRenderer();
    SoftRenderer(const SoftRenderer&) = delete;
    SoftRenderer& operator=(const SoftRenderer&) = delete;

    void setDesign(Size design);
    const Viewport& viewport() const { return viewport_; }

    // Fills the whole output (bars included).
    void clear(Color4 color = {0, 0, 0, 255});
    // Draws every quad in order over what is there.
    void draw(const DrawList& list);
    void drawQuad(const Quad& quad);

    // The frame in straight alpha (converted from the working frame when it changed).
    const Image& image() const;

private:
    struct Vertex {
        double x, y, u, v;
    };
    struct Surface;
    // Covered pixel centres of a convex polygon (3 or 4 corners, any winding), one span per row,
    // written into the coverage mask at the given value; false when nothing is covered.
    bool rasterize(const Vertex* v, int n, uint8_t value);
    void composite(const Quad& q, const Vertex* v, int n, const Vertex* affineFrom);

    int width_, height_;
    Viewport viewport_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    std::unique_ptr<Surface> surface_;  // premultiplied working frame and coverage mask
    // Box of the last rasterized polygon, in pixels.
    int boxX0_ = 0, boxY0_ = 0, boxX1_ = 0, boxY1_ = 0;
    mutable Image image_;
    mutable bool imageStale_ = true;
};

// One-shot: the list drawn over a cleared width x height image.
Image renderImage(const DrawList& list, int width, int height, Size design = {960, 540},
                  Color4 background = {0, 0, 0, 255});

}  // namespace engine
