// What the goods game's nodes ask of the layer they live in.
#pragma once
#include <memory>

namespace number::goods {

class GoodBase;

class GoodsOwner {
public:
    // A new item for the pile, already added to the layer; nullptr when every free slot already
    // has an item on its way (the pile then offers nothing).
    virtual std::shared_ptr<GoodBase> loadGood() = 0;
    // An item reports a tap: the layer sends it to a slot, or home when none is free.
    virtual void fnForClickGoods(GoodBase& good) = 0;

protected:
    ~GoodsOwner() = default;
};

}  // namespace number::goods
