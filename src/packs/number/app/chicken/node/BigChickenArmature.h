// The hen: one egg per tap. It breathes with idle moves, lays on each released tap (its touch off
// until the egg is handed over) and dances at the end with a sound at every cycle.
#pragma once
#include <memory>
#include <string>

#include "packs/number/app/chicken/node/HenOwner.h"
#include "packs/number/app/common/node/FeedGrownBase.h"

namespace number::chicken {

class BigChickenArmature : public FeedGrownBase {
public:
    static constexpr const char* kModule = "app.chicken.node.BigChickenArmature";
    static constexpr const char* kLaySound = "00805011";
    static constexpr const char* kDanceSound = "00805012";

    explicit BigChickenArmature(const Params& params);
    // Binds its touch and takes its movement events through its own callback.
    void onRender() override;
    void setOwner(std::weak_ptr<HenOwner> owner) { owner_ = std::move(owner); }
    void fnForHappy() override;

protected:
    void fnForTap() override;
    std::shared_ptr<GrownOwner> owner() const override { return owner_.lock(); }
    const char* standbySound() const override { return "00805010"; }
    void onMovement(int evtType, const std::string& moveId) override;

private:
    std::weak_ptr<HenOwner> owner_;
};

}  // namespace number::chicken
