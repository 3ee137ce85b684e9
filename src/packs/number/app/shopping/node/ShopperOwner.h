// What the shopper asks of the shopping game's main node it stands in.
#pragma once

namespace number::shopping {

class ShopperOwner {
public:
    // The shopper's happy movement has ended: the round is over.
    virtual void fnForIsEnd() = 0;

protected:
    ~ShopperOwner() = default;
};

}  // namespace number::shopping
