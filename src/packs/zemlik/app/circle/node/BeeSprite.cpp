/*
 * Moves a little bee in a loop: fly() heads for a point and arrive() either picks the next one or,
 * off the screen, removes the bee. A tap or an overfull list calls die(), which uses the same
 * flight with a target outside, so arrive() ends it. The weak list counts the bees not yet sent
 * away, and the parent holds the buzz they share.
 */
#include "packs/zemlik/app/circle/node/BeeSprite.h"

#include "framework/action_lists.h"
#include "framework/particle_nodes.h"
#include "framework/random.h"
#include "host/app.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::circle {

namespace {
using engine::ValueList;
using engine::Vec2;

double screenW() { return host::app().globals.V_w; }
double screenH() { return 540 * host::app().globals.Y_FACTOR; }
}  // namespace

BeeSprite::BeeSprite(std::shared_ptr<BeeList> list, bool fly)
    : qx::SpriteClass(engine::Value{}), beeLittles(list ? std::move(list) : std::make_shared<BeeList>()), isFly(fly) {
    setName("littleBee");
}

BeeParent* BeeSprite::beeParent() const { return dynamic_cast<BeeParent*>(parent()); }

void BeeSprite::onRender() {
    qx::SpriteClass::onRender();
    display(kStill);
    beeLittles->push_back(weak());
    // Only a bee that finds no buzz handle on the parent starts the sound; later ones share it.
    if (auto* p = beeParent(); p && !p->soundBees) p->soundBees = sound::playEffect(kBuzz, true);
    auto live = liveBees(*beeLittles);
    if (live.size() > kMaxBees) {
        auto oldest = std::static_pointer_cast<BeeSprite>(live.front());
        // With a limit of 3, a fourth bee sends the first away. It leaves the list before it dies,
        // so it no longer counts while flying out. The cast relies on this list holding little
        // bees only.
        takeOut(*beeLittles, oldest.get());
        oldest->die();
    }
    if (isFly) fly();
    soundBeeFlay = sound::playEffect(kWingSound, true);
    bindTouch();
}

void BeeSprite::onDestructor() {
    qx::SpriteClass::onDestructor();
    if (soundBeeFlay) sound::stopSound(*soundBeeFlay);
    soundBeeFlay.reset();
}

void BeeSprite::fly(std::optional<Vec2> endPoint, std::optional<double> speed) {
    // The trail is made once and kept for later flights; if it could not be made, the bee flies
    // without it.
    if (!flyParticle) {
        flyParticle = qx::P::newParticle(kTrail, 75, 75);
        if (flyParticle) addChild(flyParticle, -1);
    }
    const Vec2 target = endPoint.value_or(Vec2{double(qx::RD::number(100, int(screenW()) - 100)),
                                               double(qx::RD::number(100, int(screenH()) - 100))});
    const double v = speed.value_or(100);
    // At the default 100 px/s, a path of 250 px takes 2.5 seconds.
    const double seconds = position().distance(target) / v;
    setFlippedX(target.x < position().x);
    // Drops the earlier flight and wing cycle, which would otherwise run against the new ones when
    // die() interrupts a flight.
    stopAllActions();
    cycle(ValueList(1, qx::framesStep(kWings, 9, 1.0 / 18)));
    line({ValueList{"moveTo", seconds, target}, qx::weakStep(*this, [](BeeSprite& b) { b.arrive(); })});
}

void BeeSprite::arrive() {
    const Vec2 at = position();
    const bool outside = at.x < 0 || at.x > screenW() || at.y < 0 || at.y > screenH();
    if (!outside) {
        fly();
        return;
    }
    auto* p = beeParent();
    // Bees are taken out of the list before die() is called here, so an empty list means that none
    // is left flying about untapped, and the buzz can stop.
    if (p && liveBees(*beeLittles).empty() && p->soundBees) {
        sound::stopSound(*p->soundBees);
        p->soundBees.reset();
    }
    remove();
}

void BeeSprite::die() {
    // A bee already on its way out keeps its target; a second call would pick a new one.
    if (isDie) return;
    isDie = true;
    setTouchState(engine::TouchState::Off);
    double x = qx::RD::number(-200, int(screenW()) + 200);
    double y = qx::RD::number(-200, int(screenH()) + 200);
    // Forces y outside when x alone would not take the bee out of view. With a width of 960, x =
    // 500 gets y = -100 or 100 above the top, while x = -150 keeps its random y.
    if (-100 < x && x < screenW() + 100) y = qx::RD::number(0, 1) == 0 ? -100 : screenH() + 100;
    fly(Vec2{x, y}, 1000);
}

engine::TouchClaim BeeSprite::onTouchBegan(double, double) {
    takeOut(*beeLittles, this);
    die();
    sound::playEffect(kDieSound);
    StatixData().touchBee();
    return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
}

// Hovers on the spot: nine frames of 1/9 s last one second, as do the two half-second moves, and
// +20 and -20 cancel out, so the bee does not drift.
void BeeSprite::beeFlotage() {
    cycle(ValueList(
        1, ValueList{"union", qx::framesStep(kHover, 9, 1.0 / 9),
                     qx::lineStep({ValueList{"moveBy", 0.5, Vec2{0, 20}}, ValueList{"moveBy", 0.5, Vec2{0, -20}}})}));
}

}  // namespace zemlik::circle
