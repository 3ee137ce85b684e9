#include "packs/number/app/common/node/CountEffects.h"

#include <vector>

#include "engine/actions.h"
#include "engine/actions_extra.h"
#include "engine/context.h"
#include "engine/log.h"
#include "packs/number/app/common/node/NumberSprite.h"

namespace number::CountEffects {

std::shared_ptr<engine::ParticleSystem> addParticle(engine::Node& parent, const std::string& file, engine::Vec2 point,
                                                    int z) {
    auto particle = engine::ParticleSystem::create(file);
    if (!particle) return nullptr;
    particle->setPosition(point);
    particle->setAutoRemoveOnFinish(true);
    parent.addChild(particle, z);
    return particle;
}

std::shared_ptr<engine::ParticleSystem> loadJumpParticle(engine::Node& parent, engine::Vec2 start, engine::Vec2 end,
                                                         double seconds, double height, int z) {
    auto particle = addParticle(parent, kJumpParticle, start, z);
    if (particle) particle->runAction(engine::JumpTo(seconds, end, height, 1));
    return particle;
}

std::shared_ptr<engine::ParticleSystem> loadFramBornParticle(engine::Node& parent, engine::Vec2 point, int z) {
    return addParticle(parent, kFramBornParticle, point, z);
}

std::shared_ptr<engine::ParticleSystem> loadParticleBoom(engine::Node& parent, int count, engine::Vec2 point, int z) {
    auto particle = addParticle(parent, kBoomParticle, point, z);
    if (particle) {
        auto image = "common/number/frame/" + std::to_string(count) + ".png";
        if (!particle->setTexture(image)) engine::Context::current().log.warn("missing image " + image);
    }
    return particle;
}

void actionScale(engine::Node& node, double restScale) {
    node.stopAllActions();
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::ScaleTo>(0.05, restScale * 0.9, restScale * 0.9));
    steps.push_back(std::make_unique<engine::ScaleTo>(0.05, restScale, restScale));
    node.runAction(*engine::sequence(std::move(steps)));
}

std::shared_ptr<NumberSprite> flyNumber(engine::Node& parent, const std::string& prefix, int count,
                                        engine::Vec2 point, int z, double targetScale, std::function<void()> landed) {
    auto big = std::make_shared<NumberSprite>(NumberSprite::Params{prefix, count});
    big->setPosition(point);
    parent.addChild(big, z);
    big->changeDisplay(count);
    big->setScale(4);
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::ScaleTo>(kNumberShrinkSeconds, targetScale, targetScale));
    steps.push_back(std::make_unique<engine::CallFunc>([landed = std::move(landed)] {
        if (landed) landed();
    }));
    steps.push_back(std::make_unique<engine::RemoveSelf>());
    big->runAction(*engine::sequence(std::move(steps)));
    return big;
}

}  // namespace number::CountEffects
