/*
 * Gives the packs small helpers for missing values, plane geometry, random numbers, time and text.
 * The text builders share joinBar and differ only in how they write one item and where they start.
 * The random ranges both draw on qx::RD, the whole-number one by way of math_rand.
 */
#include "packs/number/com/extend.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/context.h"
#include "engine/error.h"
#include "framework/random.h"

namespace number {

namespace {

// Joins the items from the 0-based index `from` on. The bar goes before each item but the first
// one written, so there is none at either end; an empty list or a start past the end gives "".
template <class Item, class Fn>
std::string joinBar(const std::vector<Item>& items, size_t from, Fn part) {
    std::string out;
    for (size_t i = from; i < items.size(); ++i) {
        if (i > from) out += "|";
        out += part(items[i]);
    }
    return out;
}

template <class P>
std::string pointText(const P& p) {
    return engine::formatNumber(p.x) + "," + engine::formatNumber(p.y);
}

// Turns a 1-based position into an index, 3 into 2. The check comes before the cast, since 0 would
// otherwise wrap round to a huge size_t and quietly give an empty text.
size_t fromPosition(int from) {
    if (from < 1) engine::raise("tocstrvec2: the start position must be 1 or more, not " + std::to_string(from));
    return size_t(from - 1);
}

}  // namespace

engine::Value ifnil(const engine::Value& o, const engine::Value& d) {
    if (!o.isNil()) return o;
    return d.truthy() ? d : engine::Value{};
}

bool istable(const engine::Value& o) { return o.isMap() || o.isList(); }

b2Vec2 b2Vec2Minus(const b2Vec2& a, const b2Vec2& b) { return {a.x - b.x, a.y - b.y}; }
b2Vec2 b2Vec2Copy(const b2Vec2& a) { return {a.x, a.y}; }
double b2Cross(const b2Vec2& a, const b2Vec2& b) { return a.x * b.y - a.y * b.x; }

double calculate_determinant_2x2(double x1, double y1, double x2, double y2) { return x1 * y2 - y1 * x2; }

// The sign tells the turning direction: (0,0), (1,0), (0,1) gives 1, twice the area of 0.5, and
// swapping two corners gives -1. Points on one line give 0.
double calculate_determinant_2x3(double x1, double y1, double x2, double y2, double x3, double y3) {
    return x1 * y2 + x2 * y3 + x3 * y1 - y1 * x2 - y2 * x3 - y3 * x1;
}

double midpoint(double a, double b) { return (a + b) / 2; }

// A three-way result, not a less-than test: both 1 and -1 count as true, so it cannot be handed to
// std::sort as it is.
int comparator(const b2Vec2& a, const b2Vec2& b) {
    if (a.x > b.x) return 1;
    if (a.x < b.x) return -1;
    return 0;
}

int64_t math_rand() { return int64_t(std::ceil(qx::RD::fraction() * 10000000.0)); }

double frandom_range(double low, double high) { return low + (high - low) * qx::RD::fraction(); }

int64_t random_range(int64_t low, int64_t high) {
    int64_t n = high - low + 1;
    // The range is empty in this sense only when high is low - 1, as in 5 to 4; the remainder
    // below would then divide by zero.
    if (n == 0) engine::raise("random_range: empty range " + std::to_string(low) + " to " + std::to_string(high));
    int64_t r = math_rand();
    // C++ remainders take the sign of the left operand, so adding n and taking the remainder again
    // gives one with the sign of n. For 3 to 7, n is 5, and a draw of 12 gives 2 + 3 = 5. With the
    // bounds reversed, 5 to 1, n is -3 and the results run from 3 to 5.
    return ((r % n) + n) % n + low;
}

// Reads the system clock, which can be set back or forward, so a difference of two readings may be
// wrong or even negative.
int64_t millisecond() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void printVectors(const std::vector<b2Vec2>& vectors, const std::string& tag) {
    std::string text = "\n[TAG]" + tag;
    char buf[96];
    for (const auto& v : vectors) {
        // snprintf cuts a line that does not fit the buffer instead of writing past it. A vector
        // (0.5, 1.25) is printed as b2Vec2(50.0000, 125.0000).
        std::snprintf(buf, sizeof buf, "\nb2Vec2(%.4f, %.4f),", v.x * 100, v.y * 100);
        text += buf;
    }
    engine::Context::current().log.print(text);
}

std::string tocstr(const engine::ValueList& t) {
    return joinBar(t, 0, [](const engine::Value& v) { return v.toString(); });
}
std::string tocstr(const std::vector<double>& t) {
    return joinBar(t, 0, [](double d) { return engine::formatNumber(d); });
}
std::string tocstrp(const std::vector<engine::Vec2>& t) { return joinBar(t, 0, pointText<engine::Vec2>); }
std::string tocstrp(const std::vector<b2Vec2>& t) { return joinBar(t, 0, pointText<b2Vec2>); }
std::string tocstrvec2(const std::vector<engine::Vec2>& t, int from) {
    return joinBar(t, fromPosition(from), pointText<engine::Vec2>);
}
std::string tocstrvec2(const std::vector<b2Vec2>& t, int from) {
    return joinBar(t, fromPosition(from), pointText<b2Vec2>);
}

std::string tocstrc4f(const std::vector<Color4F>& t) {
    return joinBar(t, 0, [](const Color4F& c) {
        return engine::formatNumber(c.r) + "," + engine::formatNumber(c.g) + "," + engine::formatNumber(c.b) + "," +
               engine::formatNumber(c.a);
    });
}

}  // namespace number
