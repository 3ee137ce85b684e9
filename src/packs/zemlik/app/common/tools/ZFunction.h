// The counter step that wraps around (global `increment`).
#pragma once
#include <optional>

namespace zemlik {

// variable (or defaultValue, or 0 when both are absent) + 1; when maxValue is given and the sum
// exceeds it, defaultValue itself (0 when absent).
int increment(std::optional<int> variable = std::nullopt, std::optional<int> maxValue = std::nullopt,
              std::optional<int> defaultValue = std::nullopt);

}  // namespace zemlik
