/*
 * Plays the sun's one-shot action: beams are hung on the sun, the sound starts, and sun and beams
 * fade together after 2 s. The sun removes itself at 2.5 s and the beams go with it as its
 * children.
 */
#include "packs/number/app/plant/node/ToolSun.h"

#include "engine/sprite.h"
#include "framework/action_lists.h"
#include "packs/number/app/plant/config/PlantSoundConfig.h"
#include "packs/number/com/sound.h"

namespace number::plant {

// The beams fan out from one point near their top edge. Direction 1 swings 0 to 25 and back,
// direction -1 swings 50 to 25 and back. The swing repeats without end, while the separate fade
// list starts just as the first 2 s swing closes.
void ToolSun::loadLights() {
    int i = 0;
    for (const auto& beam : kBeams) {
        auto light = engine::Sprite::create(kBeamImage);
        light->setName("sunBeam" + std::to_string(++i));
        light->setPosition(100, 100);
        light->setAnchor({0.45, 1});
        light->setScaleX(0.5);
        light->setRotation(beam.rotation);
        addChild(light, -1);
        double swing = beam.direction * 25.0;
        light->cycle({engine::ValueList{"rotateBy", 1, swing}, engine::ValueList{"rotateBy", 1, -swing}});
        light->line({qx::delayStep(2), engine::ValueList{"fadeTo", 0.5, 0}});
    }
}

void ToolSun::fnForSunLight() {
    loadLights();
    sound::lplaySound(PlantSoundConfig::kSunshine);
    line({qx::delayStep(2), engine::ValueList{"fadeTo", 0.5, 0}, engine::ValueList{"remove"}});
}

}  // namespace number::plant
