/*
 * Shifts the last digit to keep into the units place, floors after adding a half, then shifts
 * back.
 */
#include "framework/numbers.h"

#include <cmath>

namespace qx::N {

double round(double x, int digits) {
    if (!std::isfinite(x)) return x;
    double r;
    if (digits >= 0) {
        double m = std::pow(10.0, digits);
        r = std::floor(x * m + 0.5) / m;
    } else {
        // 1250 with digits -2: 12.5 plus 0.5 floors to 13, giving 1300.
        double m = std::pow(10.0, -digits);
        r = std::floor(x / m + 0.5) * m;
    }
    return r == 0 ? 0.0 : r;  // no "-0"
}

}  // namespace qx::N
