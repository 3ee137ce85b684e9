/*
 * Chooses a design size from the window's shape, then scales a design size evenly and centres it
 * in the output.
 */
#include "engine/screen.h"

#include <cmath>

namespace engine {

Size designScreenFor(int width, int height) {
    if (width <= 0 || height <= 0) return {960, 540};
    double a = double(width) / double(height);
    // Cross-multiplied in 64 bits, so an exact 16:9 window suffers no rounding: 1920 x 1080 gives
    // 17280 on both sides and takes this branch.
    if (int64_t(width) * 9 >= int64_t(height) * 16) return {540 * a, 540};
    return {960, 960 / a};
}

Viewport Viewport::fit(Size design, int outWidth, int outHeight) {
    Viewport v;
    if (design.width <= 0 || design.height <= 0) design = {960, 540};
    v.design = design;
    if (outWidth <= 0 || outHeight <= 0) {
        v.pixels = {0, 0, 0, 0};
        return v;
    }
    double s = std::min(outWidth / design.width, outHeight / design.height);
    double w = design.width * s, h = design.height * s;
    // Within a pixel of the output size the whole output is used (no hairline bars).
    if (std::abs(w - outWidth) < 1) w = outWidth;
    if (std::abs(h - outHeight) < 1) h = outHeight;
    v.pixels = {(outWidth - w) / 2, (outHeight - h) / 2, w, h};
    return v;
}

}  // namespace engine
