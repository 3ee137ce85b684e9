#include "engine/director.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/context.h"
#include "engine/drawlist.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace engine {

bool Director::replaceScene(std::shared_ptr<Scene> scene, std::optional<Transition> transition) {
    if (!scene) return false;
    auto& context = Context::current();
    if (pending_) {
        context.log.warn("scene switch to '" + scene->sceneName + "' ignored: a switch to '" +
                         pending_->sceneName + "' is pending");
        return false;
    }
    pending_ = std::move(scene);
    pendingTransition_ = transition;
    return true;
}

void Director::applyPending() {
    if (!pending_) return;
    auto next = std::move(pending_);
    pending_.reset();
    auto trans = pendingTransition_;
    pendingTransition_.reset();
    touches_.cancel();
    auto old = running_;
    // A fade in progress ends now: its outgoing scene leaves.
    if (outgoing_) {
        auto o = std::move(outgoing_);
        outgoing_.reset();
        leave(std::move(o));
    }
    transition_.reset();
    // Fading to the scene already running would end it at the midpoint: switch at once instead.
    bool fade = trans && trans->kind == "fade" && trans->seconds > 0 && old && old != next;
    running_ = next;
    if (fade) {
        outgoing_ = old;
        transition_ = Running{*trans, 0, false};
    } else if (old) {
        leave(std::move(old));
    }
    running_->enterTree();
}

// Visits the children as they were when the walk reached them: a child added during the walk
// waits for the next frame, one removed or moved away before its turn is skipped. The list is
// walked in place; a change to it during the walk hands the walk a copy of it as it was.
void Director::updateNodes(Node& n, double dt) {
    if (n.updateScheduled_) {
        Context::current().guard([&] { n.update(dt); });
    }
    n.sortChildren();
    if (n.children_.empty()) return;
    Node::ChildWalk walk;
    walk.outer = n.walks_;
    walk.list = &n.children_;
    n.walks_ = &walk;
    struct Unlink {
        Node& n;
        Node::ChildWalk& w;
        ~Unlink() { n.walks_ = w.outer; }
    } unlink{n, walk};
    constexpr size_t kAhead = 8;  // large trees wait on memory: ask for the children a few turns ahead
    for (size_t i = 0; i < walk.list->size(); ++i) {
        if (i + kAhead < walk.list->size()) __builtin_prefetch(&(*walk.list)[i + kAhead]->parent_);
        Node& c = *(*walk.list)[i];
        // A leaf with no update has nothing to do: skip the call.
        if (c.parent_ == &n && c.running_ && (c.updateScheduled_ || !c.children_.empty())) updateNodes(c, dt);
    }
}

void Director::step(double dt) {
    auto& context = Context::current();
    context.advanceClock(dt);
    applyPending();
    context.scheduler().tick(dt);
    context.actions().step(dt);
    if (outgoing_) {
        auto keep = outgoing_;
        updateNodes(*keep, dt);
    }
    if (running_) {
        auto keep = running_;
        updateNodes(*keep, dt);
    }
    if (transition_) {
        transition_->elapsed += dt;
        double half = transition_->t.seconds / 2;
        if (!transition_->switched && transition_->elapsed >= half) {
            transition_->switched = true;
            if (outgoing_) {
                auto o = std::move(outgoing_);
                outgoing_.reset();
                leave(std::move(o));
            }
        }
        // The outgoing scene's destructors may have ended the director.
        if (transition_ && transition_->elapsed >= transition_->t.seconds) transition_.reset();
    }
}

void Director::end() {
    touches_.cancel();
    pending_.reset();
    transition_.reset();
    if (outgoing_) {
        auto o = std::move(outgoing_);
        outgoing_.reset();
        leave(std::move(o));
    }
    if (running_) {
        auto r = std::move(running_);
        running_.reset();
        leave(std::move(r));
    }
}

// A frame stepped from an action's callback can switch or end scenes: the manager then keeps the
// scene that left until its step ends, so the callback's own node is still there when it returns.
void Director::leave(std::shared_ptr<Scene> scene) {
    scene->exitTree(true);
    Context::current().actions().holdWhileStepping(std::move(scene));
}

void Director::touchBegan(Vec2 p, int id) {
    if (transition_ || !running_) return;
    auto keep = running_;
    touches_.began(*keep, id, p, Context::current().time());
}
void Director::touchMoved(Vec2 p, int id) {
    if (transition_) return;
    touches_.moved(id, p);
}
void Director::touchEnded(Vec2 p, int id) {
    if (transition_) {
        touches_.cancel();
        return;
    }
    touches_.ended(id, p);
}

namespace {
void drawTree(const Node& n, DrawList& out, const Affine& parent, int parentOpacity) {
    if (!n.isVisible()) return;
    Affine world = parent * n.nodeToParent();
    int opacity = n.opacity() * parentOpacity / 255;
    const auto& kids = n.children();
    size_t i = 0;
    for (; i < kids.size() && kids[i]->localZ() < 0; ++i) drawTree(*kids[i], out, world, opacity);
    n.draw(out, world, opacity);
    for (; i < kids.size(); ++i) drawTree(*kids[i], out, world, opacity);
}
}  // namespace

void Director::render(DrawList& out) const {
    const Scene* shown = running_.get();
    double overlay = 0;
    if (transition_) {
        double half = transition_->t.seconds / 2;
        double e = transition_->elapsed;
        if (!transition_->switched && outgoing_) {
            shown = outgoing_.get();
            overlay = half > 0 ? std::min(1.0, e / half) : 1;
        } else {
            overlay = half > 0 ? std::clamp(1.0 - (e - half) / half, 0.0, 1.0) : 0;
        }
    }
    if (shown) drawTree(*shown, out, Affine{}, 255);
    if (overlay > 0) {
        Color3 c = transition_->t.color;
        out.add(makeQuad(Affine{}, {0, 0, screen.width, screen.height},
                         Color4{c.r, c.g, c.b, uint8_t(std::lround(overlay * 255))}));
    }
}

}  // namespace engine
