// Drawing orders inside the chicken game's layer.
#pragma once

namespace number::chicken::ZoderConfig {
constexpr int bigChicken = 100;  // the hen
constexpr int smoke = 500;       // the growth smoke
constexpr int ui = 1000;         // items, finger hint, jump trails (ui - 1: an egg before it jumps)
}  // namespace number::chicken::ZoderConfig
