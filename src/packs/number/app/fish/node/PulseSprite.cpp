/*
 * Drives a sprite's pulse through CountEffects around one resting scale, and stopScale sets that
 * same scale again when the pulse ends.
 */
#include "packs/number/app/fish/node/PulseSprite.h"

namespace number::fish {

PulseSprite::PulseSprite(const std::string& image, CountEffects::Pulse pulse, double restingScale)
    : qx::SpriteClass(image), pulse_(pulse), resting_(restingScale) {}

void PulseSprite::actionScale() { CountEffects::actionScale(*this, resting_, pulse_); }

void PulseSprite::stopScale() {
    setScale(resting_);
    stopAllActions();
}

}  // namespace number::fish
