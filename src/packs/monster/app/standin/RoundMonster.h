// A monster of a stand-in round: breathes in a loop, looks happy when tapped right.
#pragma once
#include "framework/classes.h"

namespace monster::standin {

class RoundMonster : public qx::SpriteClass {
public:
    RoundMonster(int shape, int color);
    void onRender() override;
    void breathe();
    void happy();
    int shape() const { return shape_; }
    int color() const { return color_; }

private:
    int shape_, color_;
};

}  // namespace monster::standin
