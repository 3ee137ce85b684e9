/*
 * Steps a counter that wraps to its start value: increment(3, 4, 1) gives 4, increment(4, 4, 1)
 * gives 1.
 */
#include "packs/zemlik/app/common/tools/ZFunction.h"

namespace zemlik {

int increment(std::optional<int> variable, std::optional<int> maxValue, std::optional<int> defaultValue) {
    int start = defaultValue.value_or(0);
    int next = variable.value_or(start) + 1;
    if (maxValue && next > *maxValue) return start;
    return next;
}

}  // namespace zemlik
