// The design screen for a window shape, and the mapping between design units and output pixels.
#pragma once
#include "engine/geometry.h"

namespace engine {

// Design units shown for a w x h window: 540 high when the window is at least 16:9, else 960 wide.
Size designScreenFor(int width, int height);

// Where the design screen lands in an output of pixels (y down from the top-left).
struct Viewport {
    Size design{960, 540};
    Rect pixels{0, 0, 960, 540};

    // The design screen scaled to fit inside out (letterboxed, centred).
    static Viewport fit(Size design, int outWidth, int outHeight);

    Vec2 toPixel(Vec2 d) const {
        return {pixels.origin.x + d.x * pixels.size.width / design.width,
                pixels.origin.y + (design.height - d.y) * pixels.size.height / design.height};
    }
    Vec2 toDesign(Vec2 p) const {
        if (pixels.size.width <= 0 || pixels.size.height <= 0) return {0, 0};
        return {(p.x - pixels.origin.x) * design.width / pixels.size.width,
                design.height - (p.y - pixels.origin.y) * design.height / pixels.size.height};
    }
};

}  // namespace engine
