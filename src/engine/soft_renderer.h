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
    // Draws every quad in order over what is there. A busy list is drawn by several threads,
    // each over its own rows; the picture does not depend on how many.
    void draw(const DrawList& list);
    void drawQuad(const Quad& quad);
    void setThreads(int n);  // 1 to 16; default: the machine's cores, at most 4
    int threads() const { return threads_; }

    // The frame in straight alpha (converted from the working frame when it changed).
    const Image& image() const;

private:
    struct Vertex {
        double x, y, u, v;
    };
    struct Piece;
    struct Strip;
    struct Surface;
    void prepare(const Quad& q);
    void addPiece(const Quad& q, const Vertex* poly, int n, const Vertex* from);
    // Covered pixel centres of a piece's convex polygon within the strip's rows, one span per row,
    // written into the coverage mask at the piece's opacity; false when nothing is covered.
    bool rasterize(const Piece& piece, Strip& strip);
    void composite(const Piece& piece, Strip& strip);

    int width_, height_;
    int threads_ = 1;
    Viewport viewport_;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    std::unique_ptr<Surface> surface_;  // premultiplied working frame, coverage mask, pieces
    mutable Image image_;
    mutable bool imageStale_ = true;
};

// One-shot: the list drawn over a cleared width x height image.
Image renderImage(const DrawList& list, int width, int height, Size design = {960, 540},
                  Color4 background = {0, 0, 0, 255});

}  // namespace engine
