/*
 * A water plant that swallows taps on its bones and declines the others, with touch bound once the
 * base has rendered.
 */
#include "packs/number/app/fish/node/PlantArmature.h"

#include "packs/number/app/fish/node/FishBase.h"

namespace number::fish {

PlantArmature::PlantArmature(const engine::Value& params) : AnimalArmatureBase(actorParams(params, "water plant")) {
    setName("fishPlant");
}

void PlantArmature::onRender() {
    AnimalArmatureBase::onRender();
    bindTouch();
}

engine::TouchClaim PlantArmature::onTouchBegan(double x, double y) {
    return getTouchBone(x, y) ? engine::TouchClaim::Swallow : engine::TouchClaim::Decline;
}

// Without a loop value, -1 is passed, which keeps the movement's own setting; 0 plays once.
void PlantArmature::lPlay(const std::string& name, double speed, std::optional<int> loop) {
    PlayOptions options;
    options.loop = loop.value_or(-1);
    play(engine::Value(name), speed, options);
}

}  // namespace number::fish
