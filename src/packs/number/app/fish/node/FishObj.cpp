/*
 * Reports a wanted fish to its owner twice, at the bite and when reeled up, and flies it to its
 * slot.
 */
#include "packs/number/app/fish/node/FishObj.h"

#include "framework/action_lists.h"
#include "packs/number/app/fish/config/ZoderConfig.h"

namespace number::fish {

void FishObj::fnForEat() {
    FishBase::fnForEat();
    if (auto* o = owner()) o->fnForEarlybite();
}

void FishObj::fnForFishingEnd() {
    if (auto* o = owner()) o->fnForSuccessFish(*this);
}

void FishObj::fnForcatchafish(engine::Vec2 point) {
    // An unmirrored tropicalfish has anchor x 0.1, so k = -0.1 and the target lies 0.1 heights
    // above point; mirrored, 0.5 - 0.9 puts it 0.4 above.
    double k = isFlipX() ? 0.5 - anchor().x : -anchor().x;
    engine::Vec2 target = point - engine::Vec2{0, k * contentSize().height};
    if (auto* o = owner()) o->loadParticle(position(), point, kCatchSeconds, kCatchHeight);
    line({engine::ValueList{"union", engine::ValueList{"jumpTo", kCatchSeconds, target, kCatchHeight, 1},
                            qx::lineStep({qx::delayStep(0.2),
                                          qx::weakStep(*this, [](FishObj& f) { f.setLocalZ(ZoderConfig::ui + 1); })})},
          qx::weakStep(*this, [](FishObj& f) { f.fnForRemove(); })});
}

}  // namespace number::fish
