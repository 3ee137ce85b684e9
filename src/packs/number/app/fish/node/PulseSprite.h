// A picture of the fish game that pulses on demand: the count frame, the buckets and the slot
// fishes (which pulse for ever while the finger guide shows and carry their slot number).
#pragma once
#include <string>

#include "framework/classes.h"

namespace number::fish {

struct Pulse {
    double scale;          // grows to this
    double outSeconds;     // in this time
    double backSeconds;    // and back to its resting scale in this time
    bool forever = false;  // again and again until stopScale
    bool stopFirst = false;  // stops its other actions before a pulse
};

class PulseSprite : public qx::SpriteClass {
public:
    // A script error when the image is missing.
    PulseSprite(const std::string& image, Pulse pulse, double restingScale = 1);
    void actionScale();
    // Back to the resting scale, every action stopped.
    void stopScale();

    int _value = 0;  // a slot fish's slot number

private:
    Pulse pulse_;
    double resting_;
};

}  // namespace number::fish
