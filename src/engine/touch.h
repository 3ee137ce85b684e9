// Touch dispatch: one touch at a time, front-most node first, claim-and-swallow or claim-and-pass;
// moved and ended go to the claimers only, while they stay reachable.
#pragma once
#include <memory>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Node;

class TouchDispatcher {
public:
    // Returns whether any node claimed the touch. id tells fingers apart; others are ignored.
    bool began(Node& root, int id, Vec2 world, double now);
    void moved(int id, Vec2 world);
    void ended(int id, Vec2 world);
    void cancel();  // forget the current touch (scene switch)
    bool active() const { return active_; }
    // Nodes that a test may inspect: the current claimers still alive.
    std::vector<std::shared_ptr<Node>> claimers() const;

private:
    static bool reachable(const Node& n);
    static void collect(Node& n, std::vector<std::shared_ptr<Node>>& out);
    bool active_ = false;
    int id_ = -1;
    std::vector<std::weak_ptr<Node>> claimers_;
};

}  // namespace engine
