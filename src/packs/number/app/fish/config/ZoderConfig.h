// Drawing orders inside the fish layer (higher is drawn above). The mascot is placed at z 0; the
// zuzu and coral entries are kept in the table but nothing is drawn at them.
#pragma once

namespace number::fish::ZoderConfig {
constexpr int zuzu = 100;
constexpr int coral = 1;
constexpr int seabed = 100;
constexpr int grassA = 101;
constexpr int grassB = 1;
constexpr int grassC = 1;
constexpr int grassD = 1;
constexpr int wave = 300;
constexpr int gear = 400;
constexpr int fish = 500;
constexpr int ui = 1000;
}  // namespace number::fish::ZoderConfig
