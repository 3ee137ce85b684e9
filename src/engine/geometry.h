// Points, sizes, rectangles, colours and 2D affine transforms in design units (y grows upwards).
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// Supplies the plain value types in which positions, bounds, tints and transforms are passed
// around, with their arithmetic inline. Vec2 is the base: Rect keeps its corner as one, and Affine
// maps one at a time or, in applyRect, four corners that are gathered back into a Rect. The types
// share no state, and apart from the zero determinant test in Affine::inverse their input is not
// checked. Equality is exact, member by member, with no tolerance for rounding.
constexpr double kPi = 3.14159265358979323846;

struct Vec2 {
    double x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(double x_, double y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    double length() const { return std::hypot(x, y); }
    double distance(Vec2 o) const { return (*this - o).length(); }
};

struct Size {
    double width = 0, height = 0;
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(double x, double y, double w, double h) : origin(x, y), size{w, h} {}
    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    // All four edges count as inside, so a point on the border between two adjoining rectangles is
    // in both. With a negative width or height no point passes.
    bool contains(Vec2 p) const { return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY(); }
    bool intersects(const Rect& o) const {
        // Only a real gap on one axis separates two rectangles; touching at an edge or a corner
        // counts as intersecting.
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    // An empty rectangle still counts as a point to cover: {0,0,0,0} united with {10,10,5,5} gives
    // {0,0,15,15}. Start from a real rectangle when accumulating bounds.
    Rect united(const Rect& o) const {
        double x0 = std::min(minX(), o.minX()), y0 = std::min(minY(), o.minY());
        double x1 = std::max(maxX(), o.maxX()), y1 = std::max(maxY(), o.maxY());
        return {x0, y0, x1 - x0, y1 - y0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Color3 {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3&) const = default;
};
struct Color4 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4&) const = default;
};

// Column-vector affine transform: [a c tx; b d ty].
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * o (o applied first)
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    // Inverts the 2x2 part, then runs the negated translation through it. With a = d = 2 and tx =
    // 10, x = 3 maps to 16, and the inverse (scale 0.5, tx = -5) brings 16 back to 3. A transform
    // that flattens the plane has no inverse and yields the identity.
    Affine inverse() const {
        double det = a * d - b * c;
        if (det == 0) return {};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // The result is the upright box around the four mapped corners, so under rotation it can be
    // larger than the shape itself. A quarter turn (a = 0, b = 1, c = -1, d = 0) takes {0,0,2,1}
    // to {-1,0,1,2}.
    Rect applyRect(const Rect& r) const {
        Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}), apply({r.minX(), r.maxY()}),
                     apply({r.maxX(), r.maxY()})};
        double x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x); x1 = std::max(x1, q.x);
            y0 = std::min(y0, q.y); y1 = std::max(y1, q.y);
        }
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

inline double degToRad(double d) { return d * kPi / 180.0; }
inline double radToDeg(double r) { return r * 180.0 / kPi; }

// Whether the closed segments a1-a2 and b1-b2 share a point: crossing, touching at an end or
// lying on one another along one line all count.
bool segmentsIntersect(Vec2 a1, Vec2 a2, Vec2 b1, Vec2 b2);

}  // namespace engine
