// The grown animal of a feeding game (hen, dairy cow): the child taps it once per product. A touch
// on its bones stops the layer's prompts; its release, wherever it is, starts one product and
// turns the animal's touch off until the product has been handed over.
#pragma once
#include <memory>

#include "packs/number/app/common/node/FeedActor.h"
#include "packs/number/app/common/node/GrownOwner.h"

namespace number {

class FeedGrownBase : public FeedActor {
public:
    static constexpr const char* kStandby = "daiji";

    explicit FeedGrownBase(const Params& params);

    // The cheer after the last product.
    virtual void fnForHappy() = 0;

    void onTouchEnded(double x, double y) override;

protected:
    // The release of a claimed touch, after the touch was turned off.
    virtual void fnForTap() = 0;
    // The owner, while it lives.
    virtual std::shared_ptr<GrownOwner> owner() const = 0;
    // The sound of the idle move.
    virtual const char* standbySound() const = 0;

    void onBonesTouched() override;
    // At the end of a breathing cycle: counts down to the next idle move ("daiji" once).
    void fnForStandby();
};

}  // namespace number
