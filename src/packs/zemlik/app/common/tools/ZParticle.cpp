/*
 * Answers a touch with a sound and a short run of particle emitters. loadParticle schedules the
 * run on the parent node, and each round has particleAnimationFactory build a new emitter and add
 * it to that parent.
 */
#include "packs/zemlik/app/common/tools/ZParticle.h"

#include "framework/action_lists.h"
#include "framework/random.h"
#include "packs/zemlik/app/common/node/MyParticle.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::ZParticle {

void loadParticle(double x, double y, engine::Node& parentNode) {
    sound::playEffect(kTouchSound);
    int k = qx::RD::number(2, 5);
    // Spawning comes before the delay in each round: k = 3 gives emitters at about 0, 0.05 and 0.1
    // s. The step refers to the parent weakly, since the parent itself holds the action.
    parentNode.cycle({qx::weakStep(parentNode,
                                   [x, y](engine::Node& p) {
                                       particleAnimationFactory(kButterflyPrefix, 4, 1.0 / 4, x, y, p);
                                   }),
                      qx::delayStep(0.05)},
                     k);
}

void particleAnimationFactory(const std::string& imgPrefix, int imgNum, double imgTime, double x, double y,
                              engine::Node& parentNode) {
    MyParticleParams p;
    p.imgPrefix = imgPrefix;
    p.imgNum = imgNum;
    p.imgTime = imgTime;
    p.time = 1;
    p.num = 1;
    p.size = 0.6;
    p.rotate = 10;
    p.s = 200;
    auto emitter = std::make_shared<MyParticle>(p);
    emitter->p(x, y);
    parentNode.addChild(emitter, 500);
}

}  // namespace zemlik::ZParticle
