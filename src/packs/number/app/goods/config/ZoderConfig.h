// Drawing orders inside the goods layer.
#pragma once

namespace number::goods::ZoderConfig {
constexpr int goust = 1;     // shelf slots
constexpr int good = 99;     // an item taken from the pile, and the order it returns to
constexpr int zuzu = 100;    // the mascot with the cart
constexpr int ui = 1000;     // an item in flight and the effect particles
constexpr int flyingNumber = 100000;
}  // namespace number::goods::ZoderConfig
