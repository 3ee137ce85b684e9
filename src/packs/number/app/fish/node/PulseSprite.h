// A picture of the fish game that pulses on demand: the count frame, the buckets and the slot
// fishes (which pulse for ever while the finger guide shows and carry their slot number).
#pragma once
#include <string>

#include "framework/classes.h"
#include "packs/number/app/common/node/CountEffects.h"

namespace number::fish {

class PulseSprite : public qx::SpriteClass {
public:
    // A script error when the image is missing.
    PulseSprite(const std::string& image, CountEffects::Pulse pulse, double restingScale = 1);
    void actionScale();
    // Back to the resting scale, every action stopped.
    void stopScale();

    int _value = 0;  // a slot fish's slot number

private:
    CountEffects::Pulse pulse_;
    double resting_;
};

}  // namespace number::fish
