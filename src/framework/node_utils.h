// NodeUtils: pixel-exact touch tests on sprites.
#pragma once
#include <memory>

#include "engine/geometry.h"
#include "engine/node.h"

namespace qx::NodeUtils {

// Pixels with an alpha below this count as transparent.
constexpr int kAlphaThreshold = 10;

// True when the world point falls on a transparent part of the node's picture: a pixel whose
// alpha is below the threshold, a point outside the picture, or a node that shows no picture
// (not a sprite, or an empty one). Flips, trimmed and rotated atlas frames are respected.
// Callers take a touch only when this answers false.
bool isTouchInAlpha(const engine::Node& node, engine::Vec2 worldPoint, int threshold = kAlphaThreshold);
bool isTouchInAlpha(const std::shared_ptr<engine::Node>& node, engine::Vec2 worldPoint,
                    int threshold = kAlphaThreshold);

}  // namespace qx::NodeUtils
