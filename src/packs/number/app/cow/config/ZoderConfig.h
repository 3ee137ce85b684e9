// Drawing orders inside the cow game's layer. `cow` is kept but not applied: both cow actors are
// added at order 0, so the waiting pail (50) is drawn in front of the dairy cow.
#pragma once

namespace number::cow::ZoderConfig {
constexpr int milk = 50;    // the pail while it waits beside the cow
constexpr int cow = 100;    // unused
constexpr int smoke = 500;  // the growth smoke
constexpr int ui = 1000;    // items, finger hint, jump trails (ui + 1: a full pail while it jumps)
}  // namespace number::cow::ZoderConfig
