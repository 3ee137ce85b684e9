// The node tree: transforms, drawing order, opacity cascade, life cycle, actions, touch binding.
// Nodes are shared-owned; parents own children; callbacks hold weak handles. A node keeps what every
// frame reads in itself; what most nodes never use (name, tag, update function, touch binding,
// properties) lives in side storage made on first use.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/value.h"

namespace engine {

class Action;
class Scene;
class DrawList;
struct ActionRun;

// What a touch-began handler answers.
enum class TouchClaim { Decline, Swallow, Pass };

// Never bound, on, off. Off blocks this node and everything inside it.
enum class TouchState : uint8_t { Unbound, On, Off };

struct TouchOptions {
    bool pnSubmit = false;     // button-style press: claimed on touch-down, the release is delivered
    bool pnCool = false;       // ignore touch-downs sooner than coolTime after the last accepted one
    double coolTime = 0;
    double rectFactorY = 1;    // grows the hit box height about its centre
};

// Optional callbacks for nodes that are not subclassed; a subclass overrides the virtuals instead.
struct TouchHandlers {
    std::function<TouchClaim(double x, double y)> began;
    std::function<void(double x, double y)> moved;
    std::function<void(double x, double y)> ended;
};

// A handle on a started action; stopping it after it finished or its node went is harmless.
class ActionHandle {
public:
    ActionHandle() = default;
    explicit ActionHandle(std::weak_ptr<ActionRun> run) : run_(std::move(run)) {}
    void stop();
    bool isDone() const;
    std::shared_ptr<ActionRun> run() const { return run_.lock(); }

private:
    std::weak_ptr<ActionRun> run_;
};

class Node : public std::enable_shared_from_this<Node> {
public:
    using Ptr = std::shared_ptr<Node>;
    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    template <class T = Node, class... Args>
    static std::shared_ptr<T> make(Args&&... args) {
        return std::make_shared<T>(std::forward<Args>(args)...);
    }
    Ptr ptr() { return shared_from_this(); }
    std::weak_ptr<Node> weak() { return weak_from_this(); }

    // ---- tree ----
    void addChild(const Ptr& child, int z = 0, std::optional<int> tag = std::nullopt);
    void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    // Moves the node under another parent keeping its actions, touch and state; no onDestructor.
    void reparent(const Ptr& newParent, std::optional<int> z = std::nullopt);
    Node* parent() const { return parent_; }
    const std::vector<Ptr>& children() const {  // in drawing order
        if (childrenDirty_) sortChildren();
        return children_;
    }
    size_t childCount() const { return children_.size(); }
    Ptr childByTag(int tag) const;
    Ptr childByName(const std::string& name) const;
    Scene* scene() const;  // the scene at the root of this node's tree, if any
    bool isRunning() const { return running_; }
    bool isRendered() const { return rendered_; }

    // ---- transform ----
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(double x, double y) { position_ = {x, y}; }
    Vec2 position() const { return position_; }
    void setAnchor(Vec2 a) { anchor_ = a; }
    Vec2 anchor() const { return anchor_; }
    void setIgnoreAnchorForPosition(bool v) { ignoreAnchor_ = v; }
    void setScale(double s) { scaleX_ = scaleY_ = s; linearDirty_ = true; }
    void setScale(double sx, double sy) { scaleX_ = sx; scaleY_ = sy; linearDirty_ = true; }
    void setScaleX(double s) { scaleX_ = s; linearDirty_ = true; }
    void setScaleY(double s) { scaleY_ = s; linearDirty_ = true; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    void setRotation(double deg) { rotation_ = deg; linearDirty_ = true; }  // degrees clockwise
    double rotation() const { return rotation_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    virtual Size contentSize() const { return contentSize_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    void setOpacity(int o);
    int opacity() const { return opacity_; }
    int displayedOpacity() const;  // own x inherited / 255 up the chain
    void setColor(Color3 c) { color_ = c; }
    Color3 color() const { return color_; }
    void setLocalZ(int z);
    int localZ() const { return z_; }
    void setTag(int t);
    int tag() const;
    void setName(std::string n);
    const std::string& name() const;

    // The scale and rotation part is kept until they change.
    Affine nodeToParent() const {
        if (!linearDirty_ && (ignoreAnchor_ || (anchor_.x == 0 && anchor_.y == 0)))
            return {linear_[0], linear_[1], linear_[2], linear_[3], position_.x, position_.y};
        return computeNodeToParent();
    }
    Affine nodeToWorld() const;
    Affine worldToNode() const { return nodeToWorld().inverse(); }
    Vec2 toWorld(Vec2 local) const { return nodeToWorld().apply(local); }
    Vec2 toNode(Vec2 world) const { return worldToNode().apply(world); }
    Rect boundingBox() const;       // content box in the parent's space
    Rect worldBoundingBox() const;  // content box in world space

    // ---- life cycle ----
    // onRender runs once, when the node first enters the running tree; onDestructor whenever it
    // leaves it. Both are callback boundaries: a script error goes to the trap.
    virtual void onRender() {}
    virtual void onDestructor() {}
    // Called by the director when the tree enters / leaves the running scene.
    void enterTree();
    void exitTree(bool cleanup = true);

    // Per-frame hook (seconds since the last frame), only while running.
    void scheduleUpdate(std::function<void(double)> fn = nullptr);
    void unscheduleUpdate();
    bool isUpdateScheduled() const { return updateScheduled_; }
    virtual void update(double dt);

    // ---- actions ----
    ActionHandle runAction(const Action& action);  // clones the description
    void stopAllActions();
    int runningActionCount() const;
    bool isInAction() const { return runningActionCount() > 0; }
    // Step lists (steps.h): in order, all at once, repeated (count 0: for ever), or one step.
    ActionHandle line(const ValueList& steps);
    ActionHandle union_(const ValueList& steps);
    ActionHandle cycle(const ValueList& steps, int count = 0);
    ActionHandle one(const Value& step);

    // ---- touch ----
    void bindTouch(TouchOptions options = {});
    void bindTouch(TouchOptions options, TouchHandlers handlers);
    void unbindTouch();  // off: blocks this node and its children
    void setTouchState(TouchState s);
    TouchState touchState() const { return touchState_; }
    const TouchOptions& touchOptions() const;
    virtual bool hitTest(Vec2 world) const;
    virtual TouchClaim onTouchBegan(double x, double y);
    virtual void onTouchMoved(double x, double y);
    virtual void onTouchEnded(double x, double y);

    // ---- properties ----
    bool existsProperty(const std::string& name) const;
    void bindProperty(const std::string& name, Value value) { setProperty(name, std::move(value)); }
    void setProperty(const std::string& name, Value value);
    Value getProperty(const std::string& name) const;

    // ---- drawing ----
    // Emits this node's own quads (not the children's) with its world transform and drawn opacity.
    virtual void draw(DrawList& out, const Affine& world, int opacity) const;

    // ---- fluent node methods shared by every pack (setters return the node) ----
    Node& to(Node& parent, std::optional<int> z = std::nullopt, std::optional<int> tag = std::nullopt);
    Node& to(const Ptr& parent, std::optional<int> z = std::nullopt, std::optional<int> tag = std::nullopt) {
        return to(*parent, z, tag);
    }
    Node& p(double x, double y);
    Node& p(Vec2 pt);
    Vec2 p() const { return position_; }
    Node& pc();  // centre on the screen
    double px() const { return position_.x; }
    double py() const { return position_.y; }
    Node& px(double x) { position_.x = x; return *this; }
    Node& py(double y) { position_.y = y; return *this; }
    Vec2 point() const { return position_; }
    Node& z(int order) { setLocalZ(order); return *this; }
    int z() const { return z_; }
    Node& scale(double s) { setScale(s); return *this; }
    Node& scale(double sx, double sy) { setScale(sx, sy); return *this; }
    double scale() const { return scaleX_; }
    Node& anchor(Vec2 a) { anchor_ = a; return *this; }
    Node& anchor(double x, double y) { anchor_ = {x, y}; return *this; }
    Node& rotate(double deg) { setRotation(deg); return *this; }
    Node& size(double w, double h) { setContentSize({w, h}); return *this; }
    Node& show() { visible_ = true; return *this; }
    Node& hide() { visible_ = false; return *this; }
    Node& opacity(int o) { setOpacity(o); return *this; }
    ActionHandle fadeTo(double seconds, int opacity);
    double cw() const { return contentSize().width; }
    double ch() const { return contentSize().height; }
    void remove() { removeFromParent(true); }
    Node& stop() { stopAllActions(); return *this; }
    Scene* getScene() const { return scene(); }
    Node* getParent() const { return parent_; }
    ActionHandle delayCall(std::function<void()> fn, double seconds);

private:
    friend class Director;
    friend struct ActionRun;
    struct Extra;
    // A walk over this node's children in progress (the director's update walk). A change to the
    // list while walks run first copies the list as it was into each walk, which finishes over it.
    struct ChildWalk {
        ChildWalk* outer = nullptr;
        const std::vector<Ptr>* list = nullptr;  // the node's own list, or the snapshot
        std::vector<Ptr> snapshot;
    };
    // The node's runs (for stop and counts): the first in place, as most nodes run one at a time.
    struct Runs {
        using RunPtr = std::shared_ptr<ActionRun>;
        RunPtr first;
        std::unique_ptr<std::vector<RunPtr>> more;
        template <class F>
        void forEach(F&& f) const {
            if (first) f(*first);
            if (more)
                for (auto& r : *more) f(*r);
        }
        void add(RunPtr r);
        void prune();  // lets go of the runs that ended
        void clear() {
            first.reset();
            more.reset();
        }
    };
    Extra& extra();
    void sortChildren() const;
    Affine computeNodeToParent() const;
    void beforeChildrenChange() const;
    void stopActionsNoPrune();

    // What the frame (action steps, update walk, world transforms) reads and writes sits together,
    // from byte 32 of the node on (two cache lines in a node block at the usual heap alignment,
    // after the shared count, the vtable and the weak self handle): large trees wait on memory.
    mutable ChildWalk* walks_ = nullptr;  // cold: fills the line the block begins in
    mutable std::vector<Ptr> children_;
    Node* parent_ = nullptr;
    bool running_ = false;
    bool updateScheduled_ = false;
    mutable bool childrenDirty_ = false;
    mutable bool linearDirty_ = true;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    TouchState touchState_ = TouchState::Unbound;
    Vec2 position_;
    Vec2 anchor_;
    mutable double linear_[4] = {1, 0, 0, 1};  // a, b, c, d of nodeToParent while linearDirty_ is false
    double scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    // Colder: drawing, touch, sibling order, side storage.
    int z_ = 0;
    Color3 color_;
    bool rendered_ = false;
    uint32_t arrival_ = 0;      // order among siblings of equal z
    uint32_t nextArrival_ = 0;
    std::unique_ptr<Extra> extra_;
    Runs runs_;

protected:
    // Subclasses that own extra per-frame state (armatures, particles) step here.
    Size contentSize_;

public:
    double lastTouchAccepted = -1e9;  // for the cool-down option
};

}  // namespace engine
