// A worm of the chicken game: takes every touch delivered to it (the layer enlarges its hit box),
// reports each move of a drag, and shrinks to 0.4 on its jump into the chick.
#pragma once
#include "packs/number/app/common/node/FoodItem.h"

namespace number::chicken {

class WormBase : public FoodItem {
public:
    static constexpr const char* kModule = "app.chicken.node.WormBase";
    using FoodItem::FoodItem;

protected:
    void afterMove() override {
        if (_fnForTouchEnd) _fnForTouchEnd();
    }
    double jumpScale() const override { return 0.4; }
};

}  // namespace number::chicken
