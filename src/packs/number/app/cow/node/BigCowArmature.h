// The dairy cow: it lies breathing with idle moves; the first tap sits it up and milks it, later
// taps milk at once (touch off until the pail is handed over); at the end it lies back down and
// cheers.
#pragma once
#include <memory>
#include <string>

#include "packs/number/app/common/node/FeedGrownBase.h"
#include "packs/number/app/cow/node/DairyCowOwner.h"

namespace number::cow {

class BigCowArmature : public FeedGrownBase {
public:
    static constexpr const char* kModule = "app.cow.node.BigCowArmature";
    static constexpr const char* kSitSound = "00806008";
    static constexpr const char* kMilkSound = "00806009";

    explicit BigCowArmature(const Params& params) : FeedGrownBase(params) {}
    void setOwner(std::weak_ptr<DairyCowOwner> owner) { owner_ = std::move(owner); }
    void fnForHappy() override;
    bool isSet() const { return _isSet; }

protected:
    void fnForTap() override;
    std::shared_ptr<GrownOwner> owner() const override { return owner_.lock(); }
    const char* standbySound() const override { return "00806007"; }
    void onMovement(int evtType, const std::string& moveId) override;

private:
    std::weak_ptr<DairyCowOwner> owner_;
    bool _isSet = false;  // has sat up
};

}  // namespace number::cow
