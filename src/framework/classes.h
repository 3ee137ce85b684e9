// Base classes for the packs' nodes: construction with an optional parameter map, onRender to
// build children, onDestructor to undo (each override calls its base first), touch results.
#pragma once
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/value.h"

namespace qx {

constexpr engine::TouchClaim SIGN_TOUCH_BEGAN_SWALLOWS = engine::TouchClaim::Swallow;
constexpr engine::TouchClaim SIGN_TOUCH_BEGAN_NO_SWALLOWS = engine::TouchClaim::Pass;
constexpr engine::TouchClaim SIGN_TOUCH_BEGAN_NO_SWALLOW = engine::TouchClaim::Pass;

// true claims and swallows, false declines.
constexpr engine::TouchClaim touchClaim(bool claim) {
    return claim ? engine::TouchClaim::Swallow : engine::TouchClaim::Decline;
}

// What every class shares: the parameter map it was made with, and createNode by class name.
class ClassBase {
public:
    explicit ClassBase(const engine::Value& params) : params_(params) {}
    const engine::Value& params() const { return params_; }
    // A node of a pack class by its registered name; a script error when there is none.
    std::shared_ptr<engine::Node> createNode(const std::string& className, const engine::Value& params = {}) const;

protected:
    ~ClassBase() = default;
    engine::Value params_;
};

class NodeClass : public engine::Node, public ClassBase {
public:
    explicit NodeClass(const engine::Value& params = {}) : ClassBase(params) {}
};

class LayerClass : public engine::Layer, public ClassBase {
public:
    explicit LayerClass(const engine::Value& params = {}) : ClassBase(params) {}
};

// An image sprite; empty unless an image is given. The image of a sprite that asked for
// autoCleanupImage is freed in onDestructor.
class SpriteClass : public engine::Sprite, public ClassBase {
public:
    explicit SpriteClass(const engine::Value& params = {}) : ClassBase(params) {}
    // Shows the image (file or "#frame"); a script error when missing.
    SpriteClass(const std::string& image, const engine::Value& params = {});
    SpriteClass(const char* image, const engine::Value& params = {}) : SpriteClass(std::string(image), params) {}
    void onDestructor() override;
};

// A sprite that switches its touch on when it renders, unless its touch was set before.
class SpriteTouch : public SpriteClass {
public:
    using SpriteClass::SpriteClass;
    void onRender() override;

protected:
    engine::TouchOptions touchOptions_;  // used by the binding in onRender
};

// A layer that switches its touch on when it renders, unless its touch was set before.
class LayerTouch : public LayerClass {
public:
    using LayerClass::LayerClass;
    void onRender() override;

protected:
    engine::TouchOptions touchOptions_;
};

// A layer that also takes remote-control keys (dispatchSignal sends them).
class SignalLayer : public LayerClass {
public:
    using LayerClass::LayerClass;
    virtual void onSignal(int key) { (void)key; }
};

// Sends a remote-control key to every running SignalLayer under root (drawing order, parents
// first); each call is a callback boundary. Returns how many layers got it.
int dispatchSignal(engine::Node& root, int key);

}  // namespace qx
