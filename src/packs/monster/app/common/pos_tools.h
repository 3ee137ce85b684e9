// Points along a straight segment, 20 units apart, from the start toward the end.
#pragma once
#include <vector>

#include "engine/geometry.h"

namespace monster::pos_tools {

constexpr double kSpacing = 20;

// floor(L / 20) + 1 points for a segment of length L (the end included when L is a multiple of
// 20); the start alone when both are the same. A script error for a non-finite coordinate.
std::vector<engine::Vec2> getSegment(engine::Vec2 startPos, engine::Vec2 endPos);

}  // namespace monster::pos_tools
