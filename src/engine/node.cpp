/*
 * Keeps the node tree and what hangs on it: parent links, sibling order, transforms, entry to and
 * exit from the running tree, actions and touch handlers. A parent owns its children through
 * shared pointers while the link back is a bare pointer, so a change of the list has to set or
 * clear that link too. Each edit or sort of a child list calls beforeChildrenChange first, so that
 * a walk in progress finishes over the list as it was. Callbacks may change the tree while it is
 * being entered or left, so those loops run over copies and test each child again.
 */
#include "engine/node.h"

#include <algorithm>

#include "engine/action.h"
#include "engine/actions.h"
#include "engine/context.h"
#include "engine/director.h"
#include "engine/error.h"
#include "engine/scene.h"

namespace engine {

// What most nodes never use, made on first use.
struct Node::Extra {
    int tag = -1;
    std::string name;
    // Shared so that the frame can run it while it unschedules or replaces itself.
    std::shared_ptr<const std::function<void(double)>> updateFn;
    TouchOptions touchOptions;
    TouchHandlers touchHandlers;
    std::map<std::string, Value> properties;
};

namespace {
// Returned by reference for nodes without side storage, so reading a name or the touch options
// does not create it.
const TouchOptions kNoTouchOptions{};
const std::string kNoName;
}  // namespace

Node::Node() = default;

Node::Extra& Node::extra() {
    if (!extra_) extra_ = std::make_unique<Extra>();
    return *extra_;
}

Node::~Node() {
    // A child can outlive its parent through another shared reference, so its bare parent pointer
    // must not be left dangling.
    for (auto& c : children_) c->parent_ = nullptr;
}

// ---- tree ----
void Node::addChild(const Ptr& child, int z, std::optional<int> tag) {
    if (!child) raise("addChild: the child is none");
    if (child.get() == this) raise("addChild: a node cannot be its own child");
    // A cycle would make the walks up parent_ endless, and the shared references in it would keep
    // its nodes alive.
    for (Node* a = this; a; a = a->parent_)
        if (a == child.get()) raise("addChild: the child is an ancestor of the parent");
    if (child->parent_) {
        // A child that has a parent is moved instead: its actions are not stopped and onDestructor
        // is not called. ptr() needs this node to be held by a shared_ptr, so this path fails
        // inside a constructor.
        child->reparent(ptr(), z);
        if (tag) child->setTag(*tag);
        return;
    }
    beforeChildrenChange();
    child->parent_ = this;
    child->z_ = z;
    child->arrival_ = nextArrival_++;
    if (tag) child->setTag(*tag);
    children_.push_back(child);
    childrenDirty_ = true;
    // Comes last because onRender may run in here and must find the child linked, tagged and in
    // the list.
    if (running_ && !child->running_) child->enterTree();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    auto it = std::find_if(children_.begin(), children_.end(), [&](const Ptr& c) { return c.get() == child; });
    if (it == children_.end()) return;
    Ptr keep = *it;  // alive until the end of this call, even if removed from its own callback
    beforeChildrenChange();
    children_.erase(it);
    // Unlinked before exitTree, so a callback on the way out sees no parent and may add the node
    // elsewhere.
    child->parent_ = nullptr;
    if (child->running_) child->exitTree(cleanup);
    else if (cleanup) {
        // Not in the running tree: still stop what it runs.
        std::vector<Node*> stack{child};
        // Stops the actions of the whole subtree; onDestructor is not called, as these nodes are
        // not running.
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            n->stopActionsNoPrune();
            for (auto& c : n->children_) stack.push_back(c.get());
        }
    }
    if (auto* c = Context::currentOrNull()) c->actions().holdWhileStepping(std::move(keep));
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    // removeChild erases from children_ and its callbacks may change the list, so the loop needs a
    // copy; a child that has moved away meanwhile fails removeChild's parent test and is left
    // alone.
    auto copy = children_;
    for (auto& c : copy) removeChild(c.get(), cleanup);
}

void Node::reparent(const Ptr& newParent, std::optional<int> z) {
    if (!newParent) raise("reparent: the new parent is none");
    for (Node* a = newParent.get(); a; a = a->parent_)
        if (a == this) raise("reparent: the new parent is inside the node");
    // The old parent's list may hold the last reference, which the erase below drops.
    Ptr keep = ptr();
    bool wasRunning = running_;
    if (parent_) {
        parent_->beforeChildrenChange();
        auto& sib = parent_->children_;
        sib.erase(std::remove_if(sib.begin(), sib.end(), [&](const Ptr& c) { return c.get() == this; }), sib.end());
    }
    parent_ = newParent.get();
    if (z) z_ = *z;
    // A new arrival number is taken even under the same parent, so the node goes after its
    // siblings of equal z.
    arrival_ = newParent->nextArrival_++;
    newParent->beforeChildrenChange();
    newParent->children_.push_back(keep);
    newParent->childrenDirty_ = true;
    // A move between two running parents calls neither enterTree nor exitTree, so no callback
    // runs.
    if (newParent->running_ && !wasRunning) enterTree();
    else if (!newParent->running_ && wasRunning) exitTree(false);
    if (auto* c = Context::currentOrNull()) c->actions().holdWhileStepping(std::move(keep));
}

void Node::beforeChildrenChange() const {
    for (ChildWalk* w = walks_; w; w = w->outer)
        if (w->list == &children_) {
            // Only a walk still on the live list takes a copy; after a second change it keeps its
            // first snapshot. The copy holds shared references, so removed children stay alive for
            // the walk.
            w->snapshot = children_;
            w->list = &w->snapshot;
        }
}

void Node::sortChildren() const {
    if (!childrenDirty_) return;
    beforeChildrenChange();
    // Equal z falls back to arrival: children added with z 0, 1, 0 have arrivals 0, 1, 2 and end
    // up as first, third, second.
    std::stable_sort(children_.begin(), children_.end(), [](const Ptr& a, const Ptr& b) {
        return a->z_ != b->z_ ? a->z_ < b->z_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

// Looks at direct children only, in the list as it stands, without sorting; -1 finds the first
// child that has no tag.
Node::Ptr Node::childByTag(int tag) const {
    for (auto& c : children_)
        if (c->tag() == tag) return c;
    return nullptr;
}

Node::Ptr Node::childByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

Scene* Node::scene() const {
    const Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(const_cast<Node*>(n));
}

void Node::setLocalZ(int z) {
    if (z_ == z) return;
    z_ = z;
    // The sort waits for the next children() call, so many z changes cost one sort.
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::setTag(int t) {
    // The default needs no storage, but once storage exists -1 must be written to replace an
    // earlier tag.
    if (extra_ || t != -1) extra().tag = t;
}
int Node::tag() const { return extra_ ? extra_->tag : -1; }
void Node::setName(std::string n) {
    if (extra_ || !n.empty()) extra().name = std::move(n);
}
const std::string& Node::name() const { return extra_ ? extra_->name : kNoName; }

// opacity_ has 8 bits: without the clamp, 256 would wrap to 0.
void Node::setOpacity(int o) { opacity_ = std::clamp(o, 0, 255); }

int Node::displayedOpacity() const {
    int o = opacity_;
    // Each step rounds down: 128 under a parent of 128 gives 64, and under one more of 128 gives
    // 32.
    for (Node* p = parent_; p; p = p->parent_) o = o * p->opacity_ / 255;
    return o;
}

// ---- transform ----
Affine Node::computeNodeToParent() const {
    if (linearDirty_) {
        double r = degToRad(rotation_);
        // sin(+-0) is +-0 and cos(+-0) is 1: the same numbers without the calls.
        double cs = r == 0 ? 1.0 : std::cos(r), sn = r == 0 ? r : std::sin(r);
        // Scale applies before rotation. At 90 degrees and scale 1 the x axis maps to (0, -1),
        // which is clockwise with y up.
        linear_[0] = cs * scaleX_;
        linear_[1] = -sn * scaleX_;
        linear_[2] = sn * scaleY_;
        linear_[3] = cs * scaleY_;
        linearDirty_ = false;
    }
    Affine m;
    m.a = linear_[0];
    m.b = linear_[1];
    m.c = linear_[2];
    m.d = linear_[3];
    // The offset is worked out each time: the content size may change under the node (a label's
    // text, a subclass's box).
    if (ignoreAnchor_ || (anchor_.x == 0 && anchor_.y == 0)) {
        m.tx = position_.x;
        m.ty = position_.y;
        return m;
    }
    Size s = contentSize();
    // The offset puts the anchor point on position_: a 100 x 50 box with anchor (0.5, 0.5) at
    // (200, 100), unrotated and unscaled, gets tx 150 and ty 75.
    double ax = anchor_.x * s.width, ay = anchor_.y * s.height;
    m.tx = position_.x - (m.a * ax + m.c * ay);
    m.ty = position_.y - (m.b * ax + m.d * ay);
    return m;
}

Affine Node::nodeToWorld() const {
    Affine m = nodeToParent();
    for (Node* p = parent_; p; p = p->parent_) m = p->nodeToParent() * m;
    return m;
}

Rect Node::boundingBox() const {
    Size s = contentSize();
    return nodeToParent().applyRect({0, 0, s.width, s.height});
}

Rect Node::worldBoundingBox() const {
    Size s = contentSize();
    return nodeToWorld().applyRect({0, 0, s.width, s.height});
}

// ---- life cycle ----
void Node::enterTree() {
    if (running_) return;
    running_ = true;
    // Copied before onRender: children added by that callback enter through addChild, since
    // running_ is already set.
    auto snapshot = children_;
    if (!rendered_) {
        // Set before the callback, so onRender is not run again if the node leaves and re-enters
        // from inside it.
        rendered_ = true;
        Context::current().guard([&] { onRender(); });
    }
    for (auto& c : snapshot)
        if (c->parent_ == this && !c->running_ && running_) c->enterTree();
}

void Node::exitTree(bool cleanup) {
    if (!running_) return;
    running_ = false;
    if (cleanup) {
        stopActionsNoPrune();
        Context::current().guard([&] { onDestructor(); });
    }
    // Children moved away, or this node added back, from a callback on the way out stay where they are.
    auto snapshot = children_;
    for (auto& c : snapshot)
        if (c->parent_ == this && !running_) c->exitTree(cleanup);
}

void Node::scheduleUpdate(std::function<void(double)> fn) {
    updateScheduled_ = true;
    // Without a function an earlier one is dropped and only the flag is set, which leaves the work
    // to an overridden update().
    if (fn) extra().updateFn = std::make_shared<const std::function<void(double)>>(std::move(fn));
    else if (extra_) extra_->updateFn.reset();
}

void Node::unscheduleUpdate() {
    updateScheduled_ = false;
    if (extra_) extra_->updateFn.reset();
}

void Node::update(double dt) {
    if (extra_ && extra_->updateFn) {
        auto fn = extra_->updateFn;  // kept while it runs, even if it unschedules itself
        (*fn)(dt);
    }
}

// ---- actions ----
void Node::Runs::add(RunPtr r) {
    if (!first) {
        first = std::move(r);
        return;
    }
    if (!more) more = std::make_unique<std::vector<RunPtr>>();
    more->push_back(std::move(r));
}

// Restores the rule that more exists only while first is filled and more has entries. The last run
// moves into a free first place, so the order of runs is not kept.
void Node::Runs::prune() {
    if (first && !ActionManager::live(*first)) first.reset();
    if (!more) return;
    std::erase_if(*more, [](const RunPtr& r) { return !ActionManager::live(*r); });
    if (!first && !more->empty()) {
        first = std::move(more->back());
        more->pop_back();
    }
    if (more->empty()) more.reset();
}

ActionHandle Node::runAction(const Action& action) {
    // Ended runs stay listed until the next runAction or a stop, which is why runningActionCount
    // tests each one.
    runs_.prune();
    auto handle = Context::current().actions().add(*this, action.clone());
    // The manager owns the run; the node keeps a shared reference so stop() reaches it.
    runs_.add(handle.run());
    return handle;
}

// Runs are marked as well as released, because the manager holds them too and learns of the stop
// through the flag.
void Node::stopActionsNoPrune() {
    if (!runs_.first && !runs_.more) return;
    runs_.forEach([](ActionRun& r) { r.stopped = true; });
    runs_.clear();
    if (auto* c = Context::currentOrNull()) c->actions().noteStopped();
}

void Node::stopAllActions() { stopActionsNoPrune(); }

int Node::runningActionCount() const {
    int n = 0;
    runs_.forEach([&](const ActionRun& r) {
        if (ActionManager::live(r)) ++n;
    });
    return n;
}

ActionHandle Node::fadeTo(double seconds, int o) { return runAction(FadeTo(seconds, o)); }

ActionHandle Node::delayCall(std::function<void()> fn, double seconds) {
    std::vector<ActionPtr> steps;
    steps.push_back(std::make_unique<Delay>(seconds));
    steps.push_back(std::make_unique<CallFunc>(std::move(fn)));
    // The wait is one of the node's actions, so stopping those also stops the pending call.
    return runAction(Sequence(std::move(steps)));
}

// ---- touch ----
void Node::bindTouch(TouchOptions options) { bindTouch(options, {}); }

void Node::bindTouch(TouchOptions options, TouchHandlers handlers) {
    touchState_ = TouchState::On;
    Extra& e = extra();
    e.touchOptions = options;
    // Puts the last accepted touch far in the past, so a new binding starts without a cool-down.
    lastTouchAccepted = -1e9;
    e.touchHandlers = std::move(handlers);
}

const TouchOptions& Node::touchOptions() const { return extra_ ? extra_->touchOptions : kNoTouchOptions; }


// Options and handlers are kept, so setTouchState(On) brings the same binding back.
void Node::unbindTouch() { touchState_ = TouchState::Off; }

void Node::setTouchState(TouchState s) { touchState_ = s; }

bool Node::hitTest(Vec2 world) const {
    Size s = contentSize();
    Vec2 p = toNode(world);
    // The test runs in the node's own space. With height 40 and factor 1.5, h is 60 and y0 is -10,
    // so y from -10 to 50 hits, edges included.
    double h = s.height * touchOptions().rectFactorY;
    double y0 = (s.height - h) / 2;
    return p.x >= 0 && p.x <= s.width && p.y >= y0 && p.y <= y0 + h;
}

TouchClaim Node::onTouchBegan(double x, double y) {
    if (extra_ && extra_->touchHandlers.began) return extra_->touchHandlers.began(x, y);
    return TouchClaim::Decline;
}
void Node::onTouchMoved(double x, double y) {
    if (extra_ && extra_->touchHandlers.moved) extra_->touchHandlers.moved(x, y);
}
void Node::onTouchEnded(double x, double y) {
    if (extra_ && extra_->touchHandlers.ended) extra_->touchHandlers.ended(x, y);
}

// ---- properties ----
bool Node::existsProperty(const std::string& name) const {
    return extra_ && extra_->properties.count(name) > 0;
}
void Node::setProperty(const std::string& name, Value value) { extra().properties[name] = std::move(value); }
// A missing name gives a default Value; existsProperty tells that apart from a stored one.
Value Node::getProperty(const std::string& name) const {
    if (!extra_) return Value();
    auto it = extra_->properties.find(name);
    return it == extra_->properties.end() ? Value() : it->second;
}

// ---- drawing ----
void Node::draw(DrawList&, const Affine&, int) const {}

// ---- fluent methods ----
Node& Node::to(Node& parent, std::optional<int> z, std::optional<int> tag) {
    // Without a given z the node keeps its own, where addChild by itself would set 0.
    parent.addChild(ptr(), z.value_or(z_), tag);
    return *this;
}

Node& Node::p(Vec2 pt) {
    auto& hooks = Context::current().nodeHooks;
    // A hook takes the place of setPosition for p() and pc(); px(), py() and setPosition itself do
    // not go through it.
    if (hooks.setPosition) hooks.setPosition(*this, pt);
    else setPosition(pt);
    return *this;
}

Node& Node::p(double x, double y) { return p(Vec2{x, y}); }

Node& Node::pc() {
    Size s = Context::current().director().screen;
    return p(s.width / 2, s.height / 2);
}

}  // namespace engine
