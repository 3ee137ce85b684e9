#include "engine/touch.h"

#include <algorithm>

#include "engine/context.h"
#include "engine/director.h"
#include "engine/node.h"

namespace engine {

namespace {
// Reverse drawing order: children with z >= 0 (front-most first), the node, then children with z < 0.
void frontToBack(Node& n, std::vector<std::shared_ptr<Node>>& out) {
    if (!n.isVisible() || n.touchState() == TouchState::Off) return;
    const auto& kids = n.children();
    size_t split = 0;
    while (split < kids.size() && kids[split]->localZ() < 0) ++split;
    for (size_t i = kids.size(); i > split; --i) frontToBack(*kids[i - 1], out);
    if (n.touchState() == TouchState::On) out.push_back(n.ptr());
    for (size_t i = split; i > 0; --i) frontToBack(*kids[i - 1], out);
}
}  // namespace

void TouchDispatcher::collect(Node& n, std::vector<std::shared_ptr<Node>>& out) { frontToBack(n, out); }

// Still in the running tree, bound on, visible, and no ancestor switched off or hidden.
bool TouchDispatcher::reachable(const Node& n) {
    if (!n.isRunning() || n.touchState() != TouchState::On) return false;
    for (const Node* p = &n; p; p = p->parent()) {
        if (!p->isVisible()) return false;
        if (p != &n && p->touchState() == TouchState::Off) return false;
    }
    return true;
}

bool TouchDispatcher::began(Node& root, int id, Vec2 w, double now) {
    if (active_) return false;  // one touch at a time
    std::vector<std::shared_ptr<Node>> candidates;
    collect(root, candidates);
    claimers_.clear();
    auto& context = Context::current();
    for (auto& n : candidates) {
        if (!reachable(*n)) continue;  // changed by an earlier handler of this touch
        if (!n->hitTest(w)) continue;
        const auto& opt = n->touchOptions();
        if (opt.pnCool && now - n->lastTouchAccepted < opt.coolTime) continue;
        TouchClaim claim = TouchClaim::Decline;
        context.guard([&] { claim = n->onTouchBegan(w.x, w.y); });
        // A button-style press is claimed on touch-down whatever the handler answers.
        if (opt.pnSubmit) claim = TouchClaim::Swallow;
        if (claim == TouchClaim::Decline) continue;
        n->lastTouchAccepted = now;
        claimers_.push_back(n);
        if (claim == TouchClaim::Swallow) break;
    }
    active_ = true;  // the finger is down even when nobody took it: other fingers wait for it
    id_ = id;
    return !claimers_.empty();
}

void TouchDispatcher::moved(int id, Vec2 w) {
    if (!active_ || id != id_) return;
    auto& context = Context::current();
    auto list = claimers_;
    for (auto& wk : list) {
        auto n = wk.lock();
        if (!n || !reachable(*n)) continue;
        context.guard([&] { n->onTouchMoved(w.x, w.y); });
    }
}

void TouchDispatcher::ended(int id, Vec2 w) {
    if (!active_ || id != id_) return;
    active_ = false;
    auto list = std::move(claimers_);
    claimers_.clear();
    auto& context = Context::current();
    for (auto& wk : list) {
        auto n = wk.lock();
        if (!n || !reachable(*n)) continue;
        context.guard([&] { n->onTouchEnded(w.x, w.y); });
    }
}

void TouchDispatcher::cancel() {
    active_ = false;
    claimers_.clear();
}

std::vector<std::shared_ptr<Node>> TouchDispatcher::claimers() const {
    std::vector<std::shared_ptr<Node>> out;
    for (auto& w : claimers_)
        if (auto n = w.lock()) out.push_back(n);
    return out;
}

}  // namespace engine
