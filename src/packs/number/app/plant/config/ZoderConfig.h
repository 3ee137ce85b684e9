// Drawing orders of the garden.
#pragma once

namespace number::plant::ZoderConfig {
inline constexpr int seed = 99;      // a falling seed
inline constexpr int seedBag = 100;  // choice and planting bags
inline constexpr int tool = 100;
inline constexpr int ui = 1000;      // the panel; ui - 1 basket back and fruit trail, ui picked fruit,
                                     // ui + 1 basket front and flowers, ui + 2 number bursts
}  // namespace number::plant::ZoderConfig
