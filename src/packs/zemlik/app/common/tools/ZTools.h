// Null-safe node and sound helpers of the drawing pack (module "app.common.tools.ZTools"). Each
// gives an empty value, so a caller clears the field that held the node or handle in one step:
//     rain_ = ZTools::remove(rain_);
#pragma once
#include <cstddef>
#include <memory>
#include <optional>

namespace engine {
class Node;
}

namespace zemlik::tools::ZTools {

constexpr const char* TAG = "ZTools";

// Removes the node from its parent; nothing without a node.
std::nullptr_t remove(const std::shared_ptr<engine::Node>& node);
// Stops the clip through the pack's sound module; nothing without a handle.
std::nullopt_t stopSound(std::optional<int> soundID);
// Removes the node delayTime seconds from now (an action of the node, so removing the node first
// cancels it); nothing without a node.
std::nullptr_t removeParticle(const std::shared_ptr<engine::Node>& particleNode, double delayTime);

}  // namespace zemlik::tools::ZTools
