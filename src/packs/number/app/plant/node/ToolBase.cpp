/*
 * Turns touches on a tool into one of two calls on its ToolOwner. The press point is stored, each
 * move puts the tool under the finger, and the release point decides between a click and a
 * collision check. What the tool then does is left to fnForGrowAble of the derived class; this
 * base supplies the entrance, the way back and the sparkle. The tool must have a ToolOwner by the
 * time a touch ends.
 */
#include "packs/number/app/plant/node/ToolBase.h"

#include "framework/action_lists.h"
#include "framework/node_utils.h"
#include "packs/number/app/common/const/TapRule.h"
#include "packs/number/app/plant/config/PlantSoundConfig.h"
#include "packs/number/app/plant/node/GardenOwner.h"
#include "packs/number/com/sound.h"

namespace number::plant {

namespace {
std::string toolKey(const engine::Value& params) { return params["id"].isString() ? params["id"].asString() : "sun"; }
}  // namespace

// The id picks the image, and pointStart only records the place to return to; it does not position
// the tool here.
ToolBase::ToolBase(const engine::Value& params)
    : qx::SpriteTouch(PlantSoundConfig::toolImage(toolKey(params)), params),
      _id(toolKey(params)),
      _pointStart(params["pointStart"].isNil() ? engine::Vec2{0, 0} : params["pointStart"].asPoint()) {
    setName("tool." + _id);
}

// Touches arrive in world coordinates while setPosition expects the parent's space. Without a
// parent the point is passed through unchanged.
engine::Vec2 ToolBase::inParent(double x, double y) const {
    return parent() ? parent()->toNode({x, y}) : engine::Vec2{x, y};
}

engine::TouchClaim ToolBase::onTouchBegan(double x, double y) {
    if (qx::NodeUtils::isTouchInAlpha(*this, {x, y})) return engine::TouchClaim::Decline;
    beganPoint_ = {x, y};
    fnForTouchBegin();
    return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void ToolBase::onTouchMoved(double x, double y) {
    setPosition(inParent(x, y));
    fnForTouchMove();
}

void ToolBase::onTouchEnded(double x, double y) {
    endPoint_ = {x, y};
    fnForTouchEnd();
}

// A press at (100, 100) released at (106, 108) is 10 units apart and goes to fnForToolClick; a
// release at (130, 100) goes to fnForDetectCollision. Only the two end points count, so a long
// drag that returns to its start is still a tap.
void ToolBase::fnForTouchEnd() {
    auto& owner = ownerOf<ToolOwner>(*this, "tool");
    if (isTap(beganPoint_, endPoint_)) owner.fnForToolClick(*this);
    else owner.fnForDetectCollision(*this);
}

// The squash and stretch takes 0.7 s after the delay and ends at scale 1.
void ToolBase::fnForShow(double time, std::function<void()> fun) {
    setScale(0);
    std::weak_ptr<engine::Node> self = weak();
    line({qx::delayStep(time), qx::fnStep([self, fun] {
              sound::lplaySound(PlantSoundConfig::kPop);
              if (fun) fun();
              // The tool is locked only after fun has run, as fun may have dropped it; the sparkle
              // is then skipped.
              if (auto tool = self.lock()) static_cast<ToolBase&>(*tool).loadParticle();
          }),
          engine::ValueList{"scaleTo", 0.15, 1.3, 0.7}, engine::ValueList{"scaleTo", 0.15, 1.0, 1.0},
          engine::ValueList{"scaleTo", 0.2, 1.2, 0.8}, engine::ValueList{"scaleTo", 0.2, 1.0, 1.0}});
}

// Touch comes back only in the last step. Stopping the tool's actions midway would leave it
// untouchable.
void ToolBase::fnForMoveBack() {
    unbindTouch();
    line({engine::ValueList{"moveTo", kMoveBackSeconds, _pointStart},
          qx::weakStep(*this, [](ToolBase& tool) { tool.bindTouch(); })});
}

// Centres the sparkle on the tool and puts it behind, at order -1. Returns null when the particle
// file can't be loaded, so callers must check before using it.
std::shared_ptr<engine::ParticleSystem> ToolBase::loadParticle() {
    auto particle = engine::ParticleSystem::create(kEntranceParticle);
    if (!particle) return nullptr;  // logged by the engine
    particle->setPosition(cw() / 2, ch() / 2);
    addChild(particle, -1);
    return particle;
}

}  // namespace number::plant
