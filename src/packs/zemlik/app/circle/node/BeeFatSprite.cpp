/*
 * Plays the fat bee's life as a chain of timed steps: squeeze, pop out, sit dizzy, fly off, land.
 * Each stage is a method called from a step of an action line, and a second line started beside it
 * times the voice clips. The bee reads and updates the greeting number and the squeezing flag on
 * its parent, and works without them if the parent is no BeeParent.
 */
#include "packs/zemlik/app/circle/node/BeeFatSprite.h"

#include "framework/action_lists.h"
#include "framework/random.h"
#include "host/app.h"
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"
#include "packs/zemlik/app/common/node/StarParticle.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::circle {

namespace {
using engine::Value;
using engine::ValueList;
using engine::Vec2;

void stopClip(std::optional<int>& handle) {
    if (handle) sound::stopSound(*handle);
    // Clearing the handle makes a second call do nothing.
    handle.reset();
}
}  // namespace

BeeFatSprite::BeeFatSprite(std::shared_ptr<BeeList> list)
    : qx::SpriteClass(engine::Value{}), beeFats(list ? std::move(list) : std::make_shared<BeeList>()) {
    setName("fatBee");
}

BeeParent* BeeFatSprite::beeParent() const { return dynamic_cast<BeeParent*>(parent()); }

void BeeFatSprite::onRender() {
    qx::SpriteClass::onRender();
    display(kStill);
    beeFats->push_back(weak());
    auto live = liveBees(*beeFats);
    // A third live bee makes the size 3, over the limit of 2, so the oldest handle is dropped from
    // the list.
    if (live.size() > kMaxBees) takeOut(*beeFats, live.front().get());  // that bee carries on
    bindTouch();
    // The squeeze takes 22 frames of 1/8 s, 2.75 s in all. The half-second wait after popOut()
    // covers its four frames of 1/8 s. The turns add up to zero (-5 + 10 - 10 + 10 - 10 + 5), so
    // the bee is upright again when it flies off.
    line({qx::framesStep(kSqueeze, 22, 1.0 / 8), qx::weakStep(*this, [](BeeFatSprite& b) { b.popOut(); }),
          qx::delayStep(0.5), qx::weakStep(*this, [](BeeFatSprite& b) { b.dizzy(); }),
          ValueList{"rotateBy", 0.25, -5.0}, ValueList{"rotateBy", 0.5, 10.0}, ValueList{"rotateBy", 0.5, -10.0},
          ValueList{"rotateBy", 0.5, 10.0}, ValueList{"rotateBy", 0.5, -10.0}, ValueList{"rotateBy", 0.25, 5.0},
          qx::weakStep(*this, [](BeeFatSprite& b) { b.flyOff(); })});
    line({qx::delayStep(0.6),
          qx::weakStep(*this,
                       [](BeeFatSprite& b) {
                           auto* p = b.beeParent();
                           const int n = p ? p->beeSound : 1;
                           b.soundFatBeeHello =
                               sound::playEffect(std::string(kHelloPrefix) + std::to_string(n) + ".mp3");
                           // Steps the greeting round 1, 2, 3 and back to 1 for the next fat bee.
                           if (p) p->beeSound = n % 3 + 1;
                       }),
          qx::delayStep(1.0),
          qx::weakStep(*this, [](BeeFatSprite& b) { b.soundFatBeeStruggle = sound::playEffect(kStruggle); })});
}

void BeeFatSprite::popOut() {
    sound::playEffect(kShove);
    const Vec2 by{double(qx::RD::number(-100, 100)), double(qx::RD::number(50, 100))};
    one(qx::framesStep(kPop, 4, 1.0 / 8));
    one(ValueList{"moveBy", 0.3, by});
}

void BeeFatSprite::dizzy() {
    // Lifts the bee above those still at the layer's kBeeZ of 20.
    setLocalZ(50);
    // From here the honeycomb may release another fat bee, though this one is still on the screen.
    if (auto* p = beeParent()) p->isShowBeeFat = false;
    soundStarParticle = sound::playEffect(kStarSound);
    cycle(ValueList(1, qx::framesStep(kDizzy, 2, 1.0 / 6)));
    starParticle = std::make_shared<StarParticle>(engine::ValueMap{
        {"image", kStar}, {"radius", 100}, {"starScale", 1.3}, {"endScale", 0.7}, {"lifeCycle", 1.5}});
    starParticle->setPosition(95, 180);
    starParticle->setScale(0.5);
    addChild(starParticle);
}

void BeeFatSprite::flyOff() {
    if (starParticle) starParticle->remove();
    starParticle = nullptr;
    const auto& g = host::app().globals;
    double x = qx::RD::number(-200, int(g.V_w) + 200);
    double y = qx::RD::number(-200, int(g.V_h) + 200);
    // An x within 50 px of the screen's width could leave the target in view, so y is forced 200
    // px below or above. With a width of 960, x = 400 gets a new y, while x = -120 is already
    // outside and keeps its own.
    if (-50 < x && x < g.V_w + 50) y = qx::RD::number(0, 1) == 0 ? -200 : g.V_h + 200;
    const Vec2 target{x, y};
    // Ends the dizzy frames before the flying ones start. flyOff() is the last step of its line,
    // so no later step is lost.
    stopAllActions();
    cycle(ValueList(1, qx::framesStep(kFlying, 2, 1.0 / 6)));
    stopClip(soundFatBeeLaugh);
    soundFatBeeLaugh = sound::playEffect(kLaugh);
    // A speed of 200 px/s: a path of 600 px takes 3 seconds.
    const double seconds = position().distance(target) / 200;
    line({ValueList{"SinTo", seconds, target, 30.0, qx::RD::number(1, 3)},
          qx::weakStep(*this, [](BeeFatSprite& b) { b.landed(); })});
}

void BeeFatSprite::landed() {
    // The act's owner is looked up before remove(), while the bee is still attached to its parent.
    if (auto* act = actOwnerOf(*this)) act->playActionEnd();
    takeOut(*beeFats, this);
    remove();
}

engine::TouchClaim BeeFatSprite::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }

void BeeFatSprite::onDestructor() {
    qx::SpriteClass::onDestructor();
    stopClip(soundFatBeeHello);
    stopClip(soundFatBeeStruggle);
    stopClip(soundStarParticle);
    stopClip(soundFatBeeLaugh);
}

}  // namespace zemlik::circle
