/*
 * Hands distances and angle conversions to the engine's geometry; the four-number distance packs
 * its arguments into two points first.
 */
#include "framework/points.h"

namespace qx::PT {
double distance(engine::Vec2 p1, engine::Vec2 p2) { return p1.distance(p2); }
double distance(double x1, double y1, double x2, double y2) { return distance({x1, y1}, {x2, y2}); }
double radians2degrees(double radians) { return engine::radToDeg(radians); }
double degrees2radians(double degrees) { return engine::degToRad(degrees); }
}  // namespace qx::PT
