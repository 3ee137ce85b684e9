/*
 * Turns raw generator output into whole numbers, coin flips and fractions, joining two 32-bit
 * draws into each 64-bit value. The RD functions all use the current context's generator, so a
 * call to one moves the sequence on for the others.
 */
#include "framework/random.h"

#include <utility>

#include "engine/context.h"

namespace qx {

int64_t uniformInt(std::mt19937& rng, int64_t lo, int64_t hi) {
    if (lo > hi) std::swap(lo, hi);
    // Subtracted as unsigned, since hi - lo can overflow int64_t when the bounds are far apart.
    const uint64_t span = uint64_t(hi) - uint64_t(lo);  // inclusive range minus one
    if (span == 0) return lo;
    // 64 random bits from two draws, then rejection of the uneven tail.
    auto draw64 = [&] { return (uint64_t(rng()) << 32) | uint64_t(rng()); };
    // Here span + 1 would wrap to 0 and the modulo below would divide by it.
    if (span == UINT64_MAX) return int64_t(draw64());
    const uint64_t range = span + 1;
    // The largest usable multiple of range: for 10 the remainder is 5, so the top six draws are
    // rejected.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t r;
    do r = draw64(); while (r >= limit);
    return int64_t(uint64_t(lo) + r % range);
}

}  // namespace qx

namespace qx::RD {

int number(int a, int b) { return int(uniformInt(engine::Context::current().rng, a, b)); }
int number(int n) { return number(1, n); }
bool boolean() { return uniformInt(engine::Context::current().rng, 0, 1) == 1; }
double fraction() {
    auto& rng = engine::Context::current().rng;
    uint64_t bits = (uint64_t(rng()) << 32 | uint64_t(rng())) >> 11;  // 53 bits
    return double(bits) * (1.0 / 9007199254740992.0);
}

}  // namespace qx::RD
