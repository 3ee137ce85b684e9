// What the dairy cow asks of the cow game's layer.
#pragma once
#include "packs/number/app/common/node/GrownOwner.h"

namespace number::cow {

class DairyCowOwner : public GrownOwner {
public:
    // A milking begins: the count rises and the waiting pail hides.
    virtual void fnForHideMilk() = 0;
    // A milking ended: the full pail jumps to its slot, then the end test.
    virtual void fnForMilk() = 0;

protected:
    ~DairyCowOwner() = default;
};

}  // namespace number::cow
