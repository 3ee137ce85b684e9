#include "packs/number/app/fish/node/PulseSprite.h"

#include "engine/actions.h"

namespace number::fish {

PulseSprite::PulseSprite(const std::string& image, Pulse pulse, double restingScale)
    : qx::SpriteClass(image), pulse_(pulse), resting_(restingScale) {}

void PulseSprite::actionScale() {
    if (pulse_.stopFirst) stopAllActions();
    double to = resting_ * pulse_.scale;
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::ScaleTo>(pulse_.outSeconds, to, to));
    steps.push_back(std::make_unique<engine::ScaleTo>(pulse_.backSeconds, resting_, resting_));
    auto once = engine::sequence(std::move(steps));
    if (pulse_.forever) runAction(engine::Repeat(std::move(once), 0));
    else runAction(*once);
}

void PulseSprite::stopScale() {
    setScale(resting_);
    stopAllActions();
}

}  // namespace number::fish
