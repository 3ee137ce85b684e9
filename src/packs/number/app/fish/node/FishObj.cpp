#include "packs/number/app/fish/node/FishObj.h"

#include "engine/actions.h"
#include "engine/actions_extra.h"
#include "packs/number/app/fish/config/ZoderConfig.h"

namespace number::fish {

void FishObj::fnForEat() {
    FishBase::fnForEat();
    if (auto* o = owner()) o->fnForEarlybite();
}

void FishObj::fnForFishingEnd() {
    if (auto* o = owner()) o->fnForSuccessFish(*this);
}

void FishObj::fnForcatchafish(engine::Vec2 point) {
    double k = isFlipX() ? 0.5 - anchor().x : -anchor().x;
    engine::Vec2 target = point - engine::Vec2{0, k * contentSize().height};
    if (auto* o = owner()) o->loadParticle(position(), point, kCatchSeconds, kCatchHeight);
    std::weak_ptr<engine::Node> self = weak();
    std::vector<engine::ActionPtr> raise;
    raise.push_back(std::make_unique<engine::Delay>(0.2));
    raise.push_back(std::make_unique<engine::CallFunc>([self] {
        if (auto s = self.lock()) s->setLocalZ(ZoderConfig::ui + 1);
    }));
    std::vector<engine::ActionPtr> both;
    both.push_back(std::make_unique<engine::JumpTo>(kCatchSeconds, target, kCatchHeight, 1));
    both.push_back(engine::sequence(std::move(raise)));
    std::vector<engine::ActionPtr> steps;
    steps.push_back(engine::spawn(std::move(both)));
    steps.push_back(std::make_unique<engine::CallFunc>([self] {
        if (auto s = self.lock()) static_cast<FishObj&>(*s).fnForRemove();
    }));
    runAction(*engine::sequence(std::move(steps)));
}

}  // namespace number::fish
