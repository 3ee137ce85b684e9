#include "engine/geometry.h"

namespace engine {

namespace {

double cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// p lies in the box spanned by a and b (used once p is known to be on their line).
bool withinBox(Vec2 a, Vec2 b, Vec2 p) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

}  // namespace

bool segmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2) {
    double d1 = cross(b1, b2, a1), d2 = cross(b1, b2, a2);
    double d3 = cross(a1, a2, b1), d4 = cross(a1, a2, b2);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    if (d1 == 0 && withinBox(b1, b2, a1)) return true;
    if (d2 == 0 && withinBox(b1, b2, a2)) return true;
    if (d3 == 0 && withinBox(a1, a2, b1)) return true;
    if (d4 == 0 && withinBox(a1, a2, b2)) return true;
    return false;
}

}  // namespace engine
