/*
 * Sends the fish away and tells the owner at once, without waiting for the swim to finish.
 */
#include "packs/number/app/fish/node/FishOther.h"

#include "framework/action_lists.h"
#include "framework/screen_size.h"

namespace number::fish {

void FishOther::fnForFishingEnd() {
    // Relative to the landing position: a mirrored fish goes half a screen right, an unmirrored
    // one a full screen left.
    engine::Vec2 by = isFlipX() ? engine::Vec2{qx::V::w() / 2, -100} : engine::Vec2{-qx::V::w(), -100};
    line({qx::delayStep(kAwayPause), qx::weakStep(*this, [](FishOther& fish) {
              fish.setRotation(0);
              fish.lPlay(kSwim, kAwaySwimSpeed);
          }),
          engine::Value::action(getMoveAction(position(), position() + by, kAwaySpeed)),
          qx::weakStep(*this, [](FishOther& fish) { fish.fnForRemove(); })});
    if (auto* o = owner()) o->fnForFailFish();
}

}  // namespace number::fish
