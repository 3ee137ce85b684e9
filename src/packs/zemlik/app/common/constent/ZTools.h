// Plane geometry of the drawing pack's touch games (module "app.common.constent.ZTools"): points
// on a circle, the angle between vectors, distances to lines, stepping along a segment, arc
// length, and point-in-shape tests. Degrees count counter-clockwise from +x unless said.
#pragma once
#include <optional>
#include <vector>

#include "engine/geometry.h"

namespace zemlik::constent::ZTools {

constexpr const char* TAG = "ZTools";

// n points on the circle, point i at (360 / n) i degrees (the last on +x); none for n < 1.
std::vector<engine::Vec2> getPoints(engine::Vec2 cPoint, double r, int pointNum);
// The unsigned angle between the vectors (0..180), negative when the second's x is the greater.
// The cosine is clamped to [-1, 1]; a zero-length vector gives 0.
double getVectorAngle(engine::Vec2 v1, engine::Vec2 v2);
// Signed distance to A x + B y + C = 0.
double pointLine1(engine::Vec2 point, double A, double B, double C);
// Signed distance to the line through lp1 and lp2: above a level line is positive, otherwise the
// side of greater x, whichever way round the points are given.
double pointLine2(engine::Vec2 point, engine::Vec2 lp1, engine::Vec2 lp2);
// The point s from p1 towards p2 (p2 when the segment is shorter than s; before p1 for s < 0);
// none for s = 0; p1 for a zero-length segment.
std::optional<engine::Vec2> getCurrentPoint(engine::Vec2 p1, engine::Vec2 p2, double s);
// Position n of nMax evenly spaced on the circle, 0 at the top, counting clockwise.
engine::Vec2 getPos(double n, double nMax, double r, engine::Vec2 cPoint);
double getArcLength(double angle, double radius);
// -1 outside, 0 exactly on the boundary, 1 inside.
int pointInCircle(engine::Vec2 cCenter, double radius, engine::Vec2 point);
// An ellipse with axes along the screen's: a along y when isVertical (else along x), b the other.
// With a < b the two swap, so the foci lie on the longer axis.
int pointInOval(double a, double b, engine::Vec2 cCenter, bool isVertical, engine::Vec2 point);
// True when the segment fixedPoint-touchPoint meets no segment of the chain borderPoints[i] to
// [i + 1] (not closed by itself).
bool isPointInArea(const std::vector<engine::Vec2>& borderPoints, engine::Vec2 fixedPoint, engine::Vec2 touchPoint);
// The platform's segment test: touching ends and overlaps count.
bool segmentIntersect(engine::Vec2 line1PointA, engine::Vec2 line1PointB, engine::Vec2 line2PointA,
                      engine::Vec2 line2PointB);

}  // namespace zemlik::constent::ZTools
