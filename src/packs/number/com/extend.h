// Global helpers shared by every pack: the nil default, text builders for handing lists to native
// code, and small number and vector helpers for physics.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/geometry.h"
#include "engine/value.h"

namespace number {

// The default where the value is missing; a present value is kept as it is (false stays false,
// 0 stays 0, "" stays "").
template <class T, class D>
T ifnil(const std::optional<T>& o, D&& d) {
    return o ? *o : T(std::forward<D>(d));
}
// At the dynamic edge, as the runtime does it: d for nil, o otherwise; a default that is itself
// false or nil gives nil.
engine::Value ifnil(const engine::Value& o, const engine::Value& d);

// True for a map or a list.
bool istable(const engine::Value& o);

// A physics vector (a plain struct: no physics engine is linked).
struct b2Vec2 {
    double x = 0, y = 0;
    constexpr b2Vec2() = default;
    constexpr b2Vec2(double x_, double y_) : x(x_), y(y_) {}
    bool operator==(const b2Vec2&) const = default;
};

b2Vec2 b2Vec2Minus(const b2Vec2& a, const b2Vec2& b);
b2Vec2 b2Vec2Copy(const b2Vec2& a);
double b2Cross(const b2Vec2& a, const b2Vec2& b);
double calculate_determinant_2x2(double x1, double y1, double x2, double y2);
// Twice the signed area of the triangle.
double calculate_determinant_2x3(double x1, double y1, double x2, double y2, double x3, double y3);
double midpoint(double a, double b);
// 1 when a.x > b.x, -1 when smaller, else 0; y is not compared.
int comparator(const b2Vec2& a, const b2Vec2& b);

// The generator's real in [0, 1) times 10,000,000, rounded up: 1 to 10,000,000 (0 only for 0).
int64_t math_rand();
// low + (high - low) x a real in [0, 1).
double frandom_range(double low, double high);
// (math_rand() mod (high - low + 1)) + low, the modulo rounding down; a script error when
// high - low + 1 is 0.
int64_t random_range(int64_t low, int64_t high);
// Wall-clock time in milliseconds.
int64_t millisecond();

// Writes to the developer log: a line feed, "[TAG]" and the tag, then "b2Vec2(x, y)," for each
// vector with x and y times 100 to four decimals, one a line.
void printVectors(const std::vector<b2Vec2>& vectors, const std::string& tag);

// Text builders: parts joined by "|", numbers as the runtime prints them.
std::string tocstr(const engine::ValueList& t);
std::string tocstr(const std::vector<double>& t);
std::string tocstrp(const std::vector<engine::Vec2>& t);
std::string tocstrp(const std::vector<b2Vec2>& t);
// As tocstrp from position `from` (1-based); a script error when from is below 1.
std::string tocstrvec2(const std::vector<engine::Vec2>& t, int from = 1);
std::string tocstrvec2(const std::vector<b2Vec2>& t, int from = 1);
struct Color4F {
    double r = 0, g = 0, b = 0, a = 0;
};
std::string tocstrc4f(const std::vector<Color4F>& t);

}  // namespace number
