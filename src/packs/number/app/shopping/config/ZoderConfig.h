// Drawing orders inside the shopping game's main node.
#pragma once

namespace number::shopping::ZoderConfig {
constexpr int good = 99;     // the trail of a tapped good
constexpr int number = 49;
constexpr int cart = 499;    // goods in the cart, under the shopper that pushes it
constexpr int animal = 500;  // the shopper
constexpr int ui = 1000;     // thought bubble and particles; flowers at ui + 3
constexpr int mask = 2000;
constexpr int flyingNumber = 100000;
constexpr int backup = -1;   // the carrier of the voice sequences
}  // namespace number::shopping::ZoderConfig
