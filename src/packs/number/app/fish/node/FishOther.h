// A fish of one of the four other kinds: thrown back at its landing, it swims off and is replaced.
#pragma once
#include "packs/number/app/fish/node/FishBase.h"

namespace number::fish {

class FishOther : public FishBase {
public:
    static constexpr const char* kModule = "app.fish.node.FishOther";
    static constexpr double kAwaySpeed = 500;
    static constexpr double kAwayPause = 0.5;
    static constexpr double kAwaySwimSpeed = 50.0 / 60;

    explicit FishOther(const engine::Value& params) : FishBase(params) {}
    void fnForFishingEnd() override;
};

}  // namespace number::fish
