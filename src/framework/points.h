// PT: point and angle helpers.
#pragma once
#include "engine/geometry.h"

namespace qx::PT {
double distance(engine::Vec2 p1, engine::Vec2 p2);
double distance(double x1, double y1, double x2, double y2);
double radians2degrees(double radians);
double degrees2radians(double degrees);
}  // namespace qx::PT
