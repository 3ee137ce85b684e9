// A station of the level map: flickers when the badge monster lands on it.
#pragma once
#include "framework/classes.h"

namespace monster {

class station : public qx::SpriteClass {
public:
    static constexpr const char* _img1 = "reward/station1.png";
    static constexpr double kFrameSeconds = 0.15;
    explicit station(const engine::Value& params = {});
    void turn_on() { flicker(); }
    // station2 and station3 four times each, then station2 (1.35 s); it stays on station2.
    void flicker();
};

}  // namespace monster
