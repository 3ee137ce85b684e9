/*
 * Gives the node base classes their shared behaviour: sprites that load and free their image,
 * sprites and layers that bind touch on render, and a tree walk that delivers a key to signal
 * layers. The overrides run the base version first and then add their own step.
 */
#include "framework/classes.h"

#include "engine/context.h"
#include "engine/error.h"
#include "framework/display.h"
#include "framework/registry.h"

namespace qx {

std::shared_ptr<engine::Node> ClassBase::createNode(const std::string& className,
                                                    const engine::Value& params) const {
    return qx::createNode(className, params);
}

SpriteClass::SpriteClass(const std::string& image, const engine::Value& params) : ClassBase(params) {
    loadPictureOrStandIn(image);
    bindProperty("imgName", image);
}

void SpriteClass::onDestructor() {
    engine::Sprite::onDestructor();
    freeAutoCleanupImage(*this);
}

void SpriteTouch::onRender() {
    SpriteClass::onRender();
    // Tested after the base onRender, so a binding made by then is kept.
    if (touchState() == engine::TouchState::Unbound) bindTouch(touchOptions_);
}

void LayerTouch::onRender() {
    LayerClass::onRender();
    if (touchState() == engine::TouchState::Unbound) bindTouch(touchOptions_);
}

static int dispatch(engine::Node& node, int key, engine::Context& c) {
    int n = 0;
    if (auto* layer = dynamic_cast<SignalLayer*>(&node); layer && layer->isRunning()) {
        c.guard([&] { layer->onSignal(key); });
        ++n;
    }
    auto children = node.children();  // a handler may change the tree
    // Walks the copy: a child that a handler has moved to another parent fails the parent test,
    // and one added here during the loop is not visited.
    for (auto& child : children)
        if (child->parent() == &node) n += dispatch(*child, key, c);
    return n;
}

int dispatchSignal(engine::Node& root, int key) { return dispatch(root, key, engine::Context::current()); }

}  // namespace qx
