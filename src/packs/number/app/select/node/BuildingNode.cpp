/*
 * Shows a building in its plain or white image and turns a touch on it into a scene change. The
 * press asks the owner for permission, the release resets all buildings and starts a short list
 * that ends in the new scene. The owner is the parent node, so a building placed elsewhere
 * declines touches.
 */
#include "packs/number/app/select/node/BuildingNode.h"

#include "framework/action_lists.h"
#include "host/app.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/select/config/SelectConfig.h"

namespace number::select {

namespace {
std::string textOr(const engine::Value& params, const char* key, const char* fallback) {
    const auto& v = params[key];
    return v.isString() ? v.asString() : std::string(fallback);
}

}  // namespace

BuildingNode::BuildingNode(const engine::Value& params)
    : qx::SpriteClass(params),
      _img(textOr(params, "img", "node.png")),
      _whiteImg(textOr(params, "whiteImg", "node.png")),
      _sceneName(textOr(params, "sceneName", "select")) {}

void BuildingNode::onRender() {
    qx::SpriteClass::onRender();
    show(_img);
    bindTouch();
}

// Both sides go through here, so shown_ stays in step with the picture.
void BuildingNode::show(const std::string& image) {
    display(image);
    shown_ = image;
}

void BuildingNode::changeToWhiteSide() { show(_whiteImg); }
void BuildingNode::changeToNullSide() { show(_img); }

// Three rounds of 0.2 s white and 0.2 s plain take 1.2 s and end on the plain image.
void BuildingNode::flash() {
    cycle({qx::weakStep(*this, [](BuildingNode& b) { b.changeToWhiteSide(); }), qx::delayStep(kFlashStep),
           qx::weakStep(*this, [](BuildingNode& b) { b.changeToNullSide(); }), qx::delayStep(kFlashStep)},
          kFlashRounds);
}

// Null when there is no parent or the parent is not a BuildingOwner; callers must check.
BuildingOwner* BuildingNode::owner() const { return dynamic_cast<BuildingOwner*>(parent()); }

void BuildingNode::enterScene() {
    unbindTouch();
    // Must come before line(): the owner stops the actions of all its buildings, this one
    // included, and would cancel the list below.
    if (auto* o = owner()) o->allBuildWithNullSide();
    // The white image stays for 0.2 s before the button layer's textures are released, and the
    // scene changes only after that.
    line({qx::weakStep(*this, [](BuildingNode& b) { b.changeToWhiteSide(); }), qx::delayStep(kEnterDelay),
          qx::weakStep(*this, [](BuildingNode& b) { buttonLayerOf(b).releaseTex(); }),
          qx::weakStep(*this, [](BuildingNode& b) { host::app().game.enterScene(b._sceneName); })});
}

// The owner's permission is used up on the press, not the release, so a second finger on another
// building is declined at once.
engine::TouchClaim BuildingNode::onTouchBegan(double, double) {
    auto* o = owner();
    if (o && o->takeBuildingTouch()) return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
    return engine::TouchClaim::Decline;
}

void BuildingNode::onTouchMoved(double, double) {}

// The release point is ignored: once the press was accepted, sliding off the building still opens
// its scene.
void BuildingNode::onTouchEnded(double, double) { enterScene(); }

}  // namespace number::select
