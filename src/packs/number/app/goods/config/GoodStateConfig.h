// Where the five pictures of the pile stand in the cart, per kind: points inside the pile's
// 210 x 140 box (origin at its lower left) and angles in degrees clockwise. Picture 1 is the last
// to disappear.
#pragma once
#include <array>
#include <string>

#include "engine/geometry.h"

namespace number::goods {

struct PileLayout {
    std::array<engine::Vec2, 5> point;
    std::array<double, 5> rotate;
};

namespace GoodStateConfig {
constexpr double kWidth = 210;
constexpr double kHeight = 140;
constexpr int kPictures = 5;
bool has(const std::string& kind);
// A script error for a kind that has no pile layout.
const PileLayout& get(const std::string& kind);
}  // namespace GoodStateConfig

}  // namespace number::goods
