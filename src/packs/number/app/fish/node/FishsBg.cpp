#include "packs/number/app/fish/node/FishsBg.h"

#include "engine/actions.h"
#include "engine/actions_extra.h"
#include "framework/points.h"
#include "packs/number/app/fish/node/FishBase.h"

namespace number::fish {

FishsBg::FishsBg(const engine::Value& params) : AnimalArmatureBase(actorParams(params, "shadow fish")) {
    if (auto s = params["speed"].number()) _speed = *s;
    if (!params["posStart"].isNil()) _posStart = params["posStart"].asPoint();
    if (!params["posEnd"].isNil()) _posEnd = params["posEnd"].asPoint();
    setName("fishShadow");
}

void FishsBg::onRender() {
    AnimalArmatureBase::onRender();
    PlayOptions loop;
    loop.loop = 1;
    play(engine::Value(kSwim), kSwimSpeed, loop);
}

engine::TouchClaim FishsBg::onTouchBegan(double x, double y) {
    return getTouchBone(x, y) ? engine::TouchClaim::Swallow : engine::TouchClaim::Decline;
}

void FishsBg::cycleMove() {
    double d = qx::PT::distance(position(), _posEnd);
    std::weak_ptr<engine::Node> self = weak();
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::SinTo>(_speed > 0 ? d / _speed : 0, _posEnd, kAmplitude, FishBase::kWaves));
    steps.push_back(std::make_unique<engine::Delay>(kPause));
    steps.push_back(std::make_unique<engine::CallFunc>([self] {
        auto s = self.lock();
        if (!s) return;
        auto& fish = static_cast<FishsBg&>(*s);
        fish.setPosition(fish._posStart);
        fish.cycleMove();
    }));
    runAction(*engine::sequence(std::move(steps)));
}

}  // namespace number::fish
