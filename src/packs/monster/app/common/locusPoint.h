// A lamp of the level map: dark until the badge monster lands on it.
#pragma once
#include "framework/classes.h"

namespace monster {

class locusPoint : public qx::SpriteClass {
public:
    static constexpr const char* _img1 = "reward/btn_right.png";  // lit
    static constexpr const char* _img2 = "reward/btn_black.png";  // dark
    explicit locusPoint(const engine::Value& params = {});
    void turn_on();
    bool isLit() const { return lit_; }

private:
    bool lit_ = false;
};

}  // namespace monster
