// Software rasterizer: draws a DrawList into an RGBA image (straight alpha). Used for headless runs,
// screenshots without a window, and tests.
#pragma once
#include "engine/drawlist.h"
#include "engine/screen.h"
#include "engine/texture.h"

namespace engine {

class SoftRenderer {
public:
    // An output of width x height pixels showing the design screen letterboxed into it.
    SoftRenderer(int width, int height, Size design = {960, 540});

    void setDesign(Size design);
    const Viewport& viewport() const { return viewport_; }

    // Fills the whole output (bars included).
    void clear(Color4 color = {0, 0, 0, 255});
    // Draws every quad in order over what is there.
    void draw(const DrawList& list);
    void drawQuad(const Quad& quad);

    const Image& image() const { return image_; }

private:
    struct Vertex {
        double x, y, u, v;
    };
    struct Paint;
    void drawTriangle(Vertex a, Vertex b, Vertex c, const Paint& paint);

    Image image_;
    Viewport viewport_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
};

// One-shot: the list drawn over a cleared width x height image.
Image renderImage(const DrawList& list, int width, int height, Size design = {960, 540},
                  Color4 background = {0, 0, 0, 255});

}  // namespace engine
