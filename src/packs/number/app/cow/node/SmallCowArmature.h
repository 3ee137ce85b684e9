// The calf: breathing with a yawn now and then, the open mouth held in a loop until the item is
// eaten (chewing), and a cheer that loops until the calf is removed. Its idle sound replaces the
// handle of the current one without stopping it.
#pragma once
#include <string>

#include "packs/number/app/common/node/FeedYoungBase.h"

namespace number::cow {

class SmallCowArmature : public FeedYoungBase {
public:
    static constexpr const char* kModule = "app.cow.node.SmallCowArmature";
    static constexpr double kSlowSpeed = 18.0 / 60.0;

    explicit SmallCowArmature(const Params& params);

    void fnForEatBegin();    // the mouth opens
    void fnForEatStandby();  // waiting with an open mouth
    void fnForEatEnd();      // chewing
    void fnForHappy() override;
    void fnForItemTouched() override { fnForEatBegin(); }
    void fnForItemEaten() override { fnForEatEnd(); }
    void fnForStandby();

protected:
    void onMovement(int evtType, const std::string& moveId) override;
};

}  // namespace number::cow
