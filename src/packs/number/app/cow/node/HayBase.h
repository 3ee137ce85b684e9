// A bundle of hay of the cow game: takes a touch only on an opaque pixel of its picture (a touch
// on a transparent corner passes to what lies below), and shrinks to 0.5 on its jump.
#pragma once
#include "framework/node_utils.h"
#include "packs/number/app/common/node/FoodItem.h"

namespace number::cow {

class HayBase : public FoodItem {
public:
    static constexpr const char* kModule = "app.cow.node.HayBase";
    using FoodItem::FoodItem;

protected:
    bool takesTouchAt(engine::Vec2 world) const override { return !qx::NodeUtils::isTouchInAlpha(*this, world); }
    double jumpScale() const override { return 0.5; }
};

}  // namespace number::cow
