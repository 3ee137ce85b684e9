#include "packs/number/app/fish/node/FishOther.h"

#include "engine/actions.h"
#include "framework/screen_size.h"

namespace number::fish {

void FishOther::fnForFishingEnd() {
    engine::Vec2 by = isFlipX() ? engine::Vec2{qx::V::w() / 2, -100} : engine::Vec2{-qx::V::w(), -100};
    std::weak_ptr<engine::Node> self = weak();
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::Delay>(kAwayPause));
    steps.push_back(std::make_unique<engine::CallFunc>([self] {
        auto s = self.lock();
        if (!s) return;
        auto& fish = static_cast<FishOther&>(*s);
        fish.setRotation(0);
        fish.lPlay(kSwim, kAwaySwimSpeed);
    }));
    steps.push_back(getMoveAction(position(), position() + by, kAwaySpeed));
    steps.push_back(std::make_unique<engine::CallFunc>([self] {
        if (auto s = self.lock()) static_cast<FishOther&>(*s).fnForRemove();
    }));
    runAction(*engine::sequence(std::move(steps)));
    if (auto* o = owner()) o->fnForFailFish();
}

}  // namespace number::fish
