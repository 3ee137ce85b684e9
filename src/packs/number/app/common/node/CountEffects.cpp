#include "packs/number/app/common/node/CountEffects.h"

#include "engine/actions.h"
#include "engine/actions_extra.h"
#include "engine/context.h"
#include "engine/log.h"
#include "packs/number/app/common/node/NumberSprite.h"

namespace number {

namespace {
constexpr double kShrinkSeconds = 0.2;
constexpr const char* kJumpParticle = "common/particle/itemjump.plist";
constexpr const char* kBoomParticle = "common/particle/boom.plist";
}  // namespace

std::shared_ptr<NumberSprite> flyNumberOnto(engine::Node& parent, NumberSprite& board, int k, int z,
                                            std::function<void()> landed) {
    auto big = std::make_shared<NumberSprite>(NumberSprite::Params{board._prefix, k});
    big->setName("flyingNumber");
    big->setPosition(board.position());
    parent.addChild(big, z);
    board.setVisible(false);
    double target = board.scaleX();
    big->changeDisplay(k);
    big->setScale(4);
    std::weak_ptr<engine::Node> boardRef = board.weak();
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::ScaleTo>(kShrinkSeconds, target, target));
    steps.push_back(std::make_unique<engine::CallFunc>([boardRef, k, landed = std::move(landed)] {
        if (landed) landed();
        if (auto b = std::static_pointer_cast<NumberSprite>(boardRef.lock())) {
            b->setVisible(true);
            b->loadDisplay(k);
        }
    }));
    steps.push_back(std::make_unique<engine::RemoveSelf>());
    big->runAction(*engine::sequence(std::move(steps)));
    return big;
}

std::shared_ptr<engine::ParticleSystem> addParticleEffect(engine::Node& parent, const std::string& file,
                                                          engine::Vec2 point, int z) {
    auto particle = engine::ParticleSystem::create(file);
    if (!particle) return nullptr;
    particle->setPosition(point);
    particle->setAutoRemoveOnFinish(true);
    parent.addChild(particle, z);
    return particle;
}

std::shared_ptr<engine::ParticleSystem> loadJumpParticle(engine::Node& parent, engine::Vec2 start,
                                                         engine::Vec2 end, int z, double seconds, double height) {
    auto particle = addParticleEffect(parent, kJumpParticle, start, z);
    if (particle) particle->runAction(engine::JumpTo(seconds, end, height, 1));
    return particle;
}

std::shared_ptr<engine::ParticleSystem> loadParticleBoom(engine::Node& parent, int k, engine::Vec2 point, int z) {
    auto particle = addParticleEffect(parent, kBoomParticle, point, z);
    if (particle) {
        auto image = "common/number/frame/" + std::to_string(k) + ".png";
        if (!particle->setTexture(image)) engine::Context::current().log.warn("missing image " + image);
    }
    return particle;
}

}  // namespace number
