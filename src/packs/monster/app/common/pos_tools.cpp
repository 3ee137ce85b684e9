#include "packs/monster/app/common/pos_tools.h"

#include <cmath>

#include "engine/error.h"

namespace monster::pos_tools {

std::vector<engine::Vec2> getSegment(engine::Vec2 startPos, engine::Vec2 endPos) {
    for (double v : {startPos.x, startPos.y, endPos.x, endPos.y})
        if (!std::isfinite(v)) engine::raise("getSegment: the points must be finite");
    engine::Vec2 d = endPos - startPos;
    double length = d.length();
    if (length == 0) return {startPos};
    // Counted once and placed by index, so rounding in repeated steps never drops the end point.
    int count = int(std::floor(length / kSpacing + 1e-9)) + 1;
    std::vector<engine::Vec2> out;
    out.reserve(size_t(count));
    for (int i = 0; i < count; ++i) out.push_back(startPos + d * (i * kSpacing / length));
    return out;
}

}  // namespace monster::pos_tools
