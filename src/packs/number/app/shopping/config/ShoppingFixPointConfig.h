// Where a good of each kind sits on a cart slot: the offset added to the slot point.
#pragma once
#include <string>

#include "engine/geometry.h"

namespace number::shopping {

// (0, 0) for a kind that has no entry.
engine::Vec2 ShoppingFixPoint(const std::string& kind);

}  // namespace number::shopping
