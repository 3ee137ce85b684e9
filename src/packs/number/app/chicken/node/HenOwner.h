// What the hen asks of the chicken game's layer.
#pragma once
#include "packs/number/app/common/node/GrownOwner.h"

namespace number::chicken {

class HenOwner : public GrownOwner {
public:
    // A tap on the hen was released: its egg is counted a second later.
    virtual void fnForBeginEgg() = 0;
    // The lay-egg movement ended: the egg jumps to its slot, then the end test.
    virtual void fnForEgg() = 0;

protected:
    ~HenOwner() = default;
};

}  // namespace number::chicken
