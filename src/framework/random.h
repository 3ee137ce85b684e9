// RD: whole numbers and coin flips from the context's seedable generator (Context::rng), so a
// test that seeds it gets the same draws every run.
#pragma once
#include <cstdint>
#include <random>

namespace qx {

// A whole number from lo to hi inclusive, unbiased; bounds given the wrong way round are swapped.
// The same on every standard library (no distribution objects).
int64_t uniformInt(std::mt19937& rng, int64_t lo, int64_t hi);

}  // namespace qx

namespace qx::RD {
int number(int a, int b);  // a to b inclusive
int number(int n);         // 1 to n
inline int num(int a, int b) { return number(a, b); }
bool boolean();
// A number in [0, 1).
double fraction();
}  // namespace qx::RD

namespace qx::URandom {
inline int number(int a, int b) { return RD::number(a, b); }
}  // namespace qx::URandom
