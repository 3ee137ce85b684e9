/*
 * Stateless geometry helpers that can be called in any order; angles are in degrees and become
 * radians just around the trigonometric calls.
 */
#include "packs/zemlik/app/common/constent/ZTools.h"

#include <algorithm>
#include <cmath>

namespace zemlik::constent::ZTools {

namespace {
double cosDeg(double d) { return std::cos(engine::degToRad(d)); }
double sinDeg(double d) { return std::sin(engine::degToRad(d)); }
}  // namespace

std::vector<engine::Vec2> getPoints(engine::Vec2 c, double r, int n) {
    std::vector<engine::Vec2> out;
    // Counting from 1 puts the first point one step past +x: n = 4 gives 90, 180, 270 and 360
    // degrees.
    for (int i = 1; i <= n; ++i) {
        double theta = 360.0 / n * i;
        out.push_back({c.x + r * cosDeg(theta), c.y + r * sinDeg(theta)});
    }
    return out;
}

double getVectorAngle(engine::Vec2 v1, engine::Vec2 v2) {
    double lengths = v1.length() * v2.length();
    if (lengths == 0) return 0;
    double c = std::clamp((v1.x * v2.x + v1.y * v2.y) / lengths, -1.0, 1.0);
    double theta = engine::radToDeg(std::acos(c));
    // From (1, 0) to (0, 1) this gives 90, and the other way round -90. The sign compares x parts,
    // not the turning direction.
    return v2.x > v1.x ? -theta : theta;
}

double pointLine1(engine::Vec2 p, double A, double B, double C) { return (A * p.x + B * p.y + C) / std::sqrt(A * A + B * B); }

double pointLine2(engine::Vec2 p, engine::Vec2 lp1, engine::Vec2 lp2) {
    if (lp1.y == lp2.y) return p.y - lp1.y;
    // k is the change in x per unit of y, so an upright line gives k = 0, and a level one, which
    // would divide by zero, is handled above.
    double k = (lp2.x - lp1.x) / (lp2.y - lp1.y);
    return (p.x - k * p.y + k * lp1.y - lp1.x) / std::sqrt(1 + k * k);
}

std::optional<engine::Vec2> getCurrentPoint(engine::Vec2 p1, engine::Vec2 p2, double s) {
    if (s == 0) return std::nullopt;
    double L = p1.distance(p2);
    // Checked before the division by L. From (0, 0) to (10, 0), s = 4 gives (4, 0) and s = 12
    // gives the end point.
    if (L == 0) return p1;
    if (L < s) return p2;
    return p1 + (p2 - p1) * (s / L);
}

engine::Vec2 getPos(double n, double nMax, double r, engine::Vec2 c) {
    // With nMax = 12, n = 3 gives 0 degrees, the rightmost point, as on a clock face.
    double phi = 90 - 360.0 / nMax * n;
    return {c.x + r * cosDeg(phi), c.y + r * sinDeg(phi)};
}

double getArcLength(double angle, double radius) { return angle * engine::kPi * radius / 180; }

int pointInCircle(engine::Vec2 cCenter, double radius, engine::Vec2 point) {
    double d = point.distance(cCenter);
    if (d > radius) return -1;
    if (d == radius) return 0;
    return 1;
}

int pointInOval(double a, double b, engine::Vec2 cc, bool isVertical, engine::Vec2 point) {
    // a must be the longer half-axis, or the root below would be of a negative number; flipping
    // isVertical keeps the ellipse itself unchanged.
    if (a < b) {
        std::swap(a, b);
        isVertical = !isVertical;
    }
    double c = std::sqrt(a * a - b * b);
    engine::Vec2 f1, f2, ref;
    if (isVertical) {
        f1 = {cc.x, cc.y + c};
        f2 = {cc.x, cc.y - c};
        ref = {cc.x, cc.y + a};
    } else {
        f1 = {cc.x - c, cc.y};
        f2 = {cc.x + c, cc.y};
        ref = {cc.x - a, cc.y};
    }
    // The sum of focus distances on the boundary is 2a. With a = 5 and b = 3, c is 4 and s is 1 +
    // 9 = 10.
    double s = ref.distance(f1) + ref.distance(f2);
    double cS = point.distance(f1) + point.distance(f2);
    if (cS > s) return -1;
    if (cS == s) return 0;
    return 1;
}

bool isPointInArea(const std::vector<engine::Vec2>& borderPoints, engine::Vec2 fixedPoint, engine::Vec2 touchPoint) {
    for (size_t i = 0; i + 1 < borderPoints.size(); ++i)
        if (segmentIntersect(borderPoints[i], borderPoints[i + 1], fixedPoint, touchPoint)) return false;
    // Also reached with fewer than two border points, as there is then no segment to cross.
    return true;
}

bool segmentIntersect(engine::Vec2 a1, engine::Vec2 a2, engine::Vec2 b1, engine::Vec2 b2) {
    return engine::segmentsIntersect(a1, a2, b1, b2);
}

}  // namespace zemlik::constent::ZTools
