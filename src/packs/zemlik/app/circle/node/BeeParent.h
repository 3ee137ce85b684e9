// What the circle game's bees share through the node they are added to, and the lists of bees
// their creator keeps (weak handles: a bee that is gone drops out by itself).
#pragma once
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Node;
}

namespace zemlik::circle {

using BeeList = std::vector<std::weak_ptr<engine::Node>>;

class BeeParent {
public:
    virtual ~BeeParent() = default;
    std::optional<int> soundBees;  // the little bees' shared buzz while it plays
    int beeSound = 1;              // the next fat bee's greeting, 1..3
    bool isShowBeeFat = false;     // a fat bee is squeezing out
};

// Drops the expired handles; the live bees in order.
std::vector<std::shared_ptr<engine::Node>> liveBees(BeeList& list);
// Takes the node out of the list, if it is in it.
void takeOut(BeeList& list, const engine::Node* bee);

}  // namespace zemlik::circle
