// The rule every counting game uses to tell a tap from a drag: a release less than kTapDistance
// from its press is a tap; any other release (exactly kTapDistance included) ends a drag.
#pragma once
#include "engine/geometry.h"
#include "framework/points.h"

namespace number {

constexpr double kTapDistance = 15;

inline bool isTap(engine::Vec2 press, engine::Vec2 release) {
    return qx::PT::distance(press, release) < kTapDistance;
}

}  // namespace number
