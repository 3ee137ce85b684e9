// The circle's honeycomb under its bees: a point of it that no bee covers (a bee claims the
// touches that land on it), for a tap that must reach the honeycomb.
#pragma once
#include <optional>

#include "engine/node.h"
#include "packs/zemlik/app/circle/layer/MainLayer.h"
#include "packs/zemlik/app/circle/node/BeeFatSprite.h"
#include "packs/zemlik/app/circle/node/BeeSprite.h"
#include "support/harness.h"

namespace zemlik_test {

inline std::optional<engine::Vec2> freeHoneycombPoint(const testing_support::Harness& h,
                                                      const zemlik::circle::Main& main) {
    auto box = main.honeycomb()->worldBoundingBox();
    auto bees = h.findAll([](engine::Node& n) {
        return dynamic_cast<zemlik::circle::BeeSprite*>(&n) != nullptr ||
               dynamic_cast<zemlik::circle::BeeFatSprite*>(&n) != nullptr;
    });
    for (double fy = 0.05; fy < 1; fy += 0.1)
        for (double fx = 0.05; fx < 1; fx += 0.1) {
            const engine::Vec2 p{box.origin.x + fx * box.size.width, box.origin.y + fy * box.size.height};
            bool covered = false;
            for (auto& b : bees) covered |= b->worldBoundingBox().contains(p);
            if (!covered) return p;
        }
    return std::nullopt;
}

}  // namespace zemlik_test
