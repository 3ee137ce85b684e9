// N: number helpers.
#pragma once

namespace qx::N {
// x rounded to the given number of decimals, halves upwards (2.5 -> 3, -2.5 -> -2).
// Negative digits round to tens, hundreds...
double round(double x, int digits = 0);
}  // namespace qx::N
