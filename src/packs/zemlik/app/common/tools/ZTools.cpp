/*
 * Small cleanup helpers that accept an empty node or handle and return an empty value for the
 * caller to assign back.
 */
#include "packs/zemlik/app/common/tools/ZTools.h"

#include "engine/node.h"
#include "framework/action_lists.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::tools::ZTools {

std::nullptr_t remove(const std::shared_ptr<engine::Node>& node) {
    if (node) node->remove();
    return nullptr;
}

std::nullopt_t stopSound(std::optional<int> soundID) {
    if (soundID) sound::stopSound(*soundID);
    return std::nullopt;
}

std::nullptr_t removeParticle(const std::shared_ptr<engine::Node>& particleNode, double delayTime) {
    if (!particleNode) return nullptr;
    // The action belongs to the node, so capturing a shared_ptr in it would make the node keep
    // itself alive.
    std::weak_ptr<engine::Node> weak = particleNode;
    particleNode->line({qx::delayStep(delayTime), qx::fnStep([weak] { remove(weak.lock()); })});
    return nullptr;
}

}  // namespace zemlik::tools::ZTools
