// The return layer of a stand-in round: covers the screen, off until the score counter binds it;
// its first touch takes the child home ("gameplay" {index = 2}).
#pragma once
#include "framework/classes.h"

namespace monster::standin {

class ReturnLayer : public qx::LayerClass {
public:
    ReturnLayer();
    engine::TouchClaim onTouchBegan(double x, double y) override;

private:
    bool leaving_ = false;
};

}  // namespace monster::standin
