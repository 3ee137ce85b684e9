/*
 * Keeps a background fish crossing by having each run's last step reset the position and start the
 * next. Playing the movement and moving the node are separate: rendering starts only the former,
 * and cycleMove must be called once for the latter.
 */
#include "packs/number/app/fish/node/FishsBg.h"

#include "framework/action_lists.h"
#include "framework/points.h"
#include "packs/number/app/fish/node/FishBase.h"

namespace number::fish {

FishsBg::FishsBg(const engine::Value& params) : AnimalArmatureBase(actorParams(params, "shadow fish")) {
    if (auto s = params["speed"].number()) _speed = *s;
    if (!params["posStart"].isNil()) _posStart = params["posStart"].asPoint();
    if (!params["posEnd"].isNil()) _posEnd = params["posEnd"].asPoint();
    setName("fishShadow");
}

void FishsBg::onRender() {
    AnimalArmatureBase::onRender();
    PlayOptions loop;
    loop.loop = 1;
    play(engine::Value(kSwim), kSwimSpeed, loop);
}

engine::TouchClaim FishsBg::onTouchBegan(double x, double y) {
    return getTouchBone(x, y) ? engine::TouchClaim::Swallow : engine::TouchClaim::Decline;
}

void FishsBg::cycleMove() {
    double d = qx::PT::distance(position(), _posEnd);
    line({engine::ValueList{"SinTo", _speed > 0 ? d / _speed : 0, _posEnd, kAmplitude, FishBase::kWaves},
          qx::delayStep(kPause), qx::weakStep(*this, [](FishsBg& fish) {
              // The reset must come first, because cycleMove derives its duration from the current
              // position; otherwise the distance would be 0.
              fish.setPosition(fish._posStart);
              fish.cycleMove();
          })});
}

}  // namespace number::fish
