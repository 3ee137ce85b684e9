/*
 * Tests nodes against each other or against a world point; the shared-pointer forms answer false
 * for a null node before using the reference forms.
 */
#include "framework/node_boxes.h"

namespace qx::ND {

bool detectCollision(const engine::Node& node1, const engine::Node& node2) {
    return node1.worldBoundingBox().intersects(node2.worldBoundingBox());
}

bool detectCollision(const std::shared_ptr<engine::Node>& node1, const std::shared_ptr<engine::Node>& node2) {
    return node1 && node2 && detectCollision(*node1, *node2);
}

bool isPointInNode(const engine::Node& node, engine::Vec2 worldPoint) {
    engine::Size s = node.contentSize();
    engine::Affine m = node.nodeToWorld();
    if (m.a * m.d - m.b * m.c == 0) return false;  // scaled to nothing
    // In the node's own space a rotated box is upright: with content 10 by 20, local (10, 20) is
    // inside and (10.5, 5) is not.
    engine::Vec2 p = m.inverse().apply(worldPoint);
    return p.x >= 0 && p.x <= s.width && p.y >= 0 && p.y <= s.height;
}

bool isPointInNode(const std::shared_ptr<engine::Node>& node, engine::Vec2 worldPoint) {
    return node && isPointInNode(*node, worldPoint);
}

}  // namespace qx::ND
