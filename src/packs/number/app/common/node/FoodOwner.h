// What a feeding game's food item asks of the layer it lives in.
#pragma once

namespace number {

class FoodItem;

class FoodOwner {
public:
    // A release under the tap distance: the item jumps into the young animal (the worm's
    // fnForClickWorm, the hay's fnForClickTool).
    virtual void fnForClickFood(FoodItem& item) = 0;
    // Any other release: eaten where it lies when it overlaps the young animal, else it slides back.
    virtual void fnForDetectCollision(FoodItem& item) = 0;

protected:
    ~FoodOwner() = default;
};

}  // namespace number
