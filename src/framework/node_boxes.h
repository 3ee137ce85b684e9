// ND: box tests between nodes, in world coordinates.
#pragma once
#include <memory>

#include "engine/node.h"

namespace qx::ND {
// True when the two nodes' world bounding boxes overlap (touching edges count). False when
// either node is missing.
bool detectCollision(const engine::Node& node1, const engine::Node& node2);
bool detectCollision(const std::shared_ptr<engine::Node>& node1, const std::shared_ptr<engine::Node>& node2);
// True when the world point falls on the node's content box (rotation and scale respected).
bool isPointInNode(const engine::Node& node, engine::Vec2 worldPoint);
bool isPointInNode(const std::shared_ptr<engine::Node>& node, engine::Vec2 worldPoint);
}  // namespace qx::ND
