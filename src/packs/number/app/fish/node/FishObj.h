// A fish of the round's wanted kind: counted at its bite, flown into its frame slot at its landing.
#pragma once
#include "packs/number/app/fish/node/FishBase.h"

namespace number::fish {

class FishObj : public FishBase {
public:
    static constexpr const char* kModule = "app.fish.node.FishObj";
    static constexpr double kCatchSeconds = 0.5;
    static constexpr double kCatchHeight = 100;

    explicit FishObj(const engine::Value& params) : FishBase(params) {}
    void fnForEat() override;
    void fnForFishingEnd() override;
    // Jumps into the slot at point (the trail beside it), then is replaced.
    void fnForcatchafish(engine::Vec2 point);
};

}  // namespace number::fish
