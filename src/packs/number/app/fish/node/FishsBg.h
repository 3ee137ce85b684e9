// A shadow fish of the background: crosses to its end point along a gentle sine path, waits a
// second, starts again from its start point, for ever.
#pragma once
#include "engine/geometry.h"
#include "engine/value.h"
#include "packs/number/app/common/node/AnimalArmatureBase.h"

namespace number::fish {

class FishsBg : public AnimalArmatureBase {
public:
    static constexpr const char* kSwim = "swim";
    static constexpr double kSwimSpeed = 30.0 / 60;
    static constexpr double kAmplitude = 10;
    static constexpr double kPause = 1;

    // {file, armatureName, animName, posStart, posEnd ((0, 0)), speed (100)}
    explicit FishsBg(const engine::Value& params);
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;
    void cycleMove();

    double _speed = 100;
    engine::Vec2 _posStart, _posEnd;
};

}  // namespace number::fish
