/*
 * Drives a bag through either of two uses. A choice bag pulses until pressed; its release blocks
 * the whole row, speaks the kind and, once the bag has sprung back, reports the kind to the owner.
 * A planting bag runs one timed list that tilts it, asks the owner for a seed and removes the bag.
 * The bag keeps no garden state itself, so it must sit under a SeedBagOwner for both uses.
 */
#include "packs/number/app/plant/node/SeedBag.h"

#include "framework/action_lists.h"
#include "host/app.h"
#include "packs/number/app/plant/config/PlantSoundConfig.h"
#include "packs/number/app/plant/node/GardenOwner.h"
#include "packs/number/com/sound.h"

namespace number::plant {

namespace {
std::string textOr(const engine::Value& v, const char* fallback) { return v.isString() ? v.asString() : fallback; }
}  // namespace

// The image path is built before the fields exist, so the parameters are read twice. With
// imgPrefix missing and id "corn" the path is "corn.png".
SeedBag::SeedBag(const engine::Value& params)
    : qx::SpriteClass(textOr(params["imgPrefix"], "") + textOr(params["id"], "corn") + ".png", params),
      _id(textOr(params["id"], "corn")),
      _imgPrefix(textOr(params["imgPrefix"], "")) {
    setName("seedBag." + _id);
}

engine::TouchClaim SeedBag::onTouchBegan(double, double) {
    // Ends a running pulse first; its scaleTo steps would otherwise overwrite the pressed scale
    // set next.
    stopAllActions();
    setScale(0.6);
    return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
}

void SeedBag::onTouchMoved(double, double) {}

void SeedBag::onTouchEnded(double, double) {
    auto& owner = ownerOf<SeedBagOwner>(*this, "seed bag");
    // Every bag in the row goes deaf before the 0.2 s spring back, so a second kind can't be
    // chosen while this choice is pending.
    unbindTouch();
    for (auto& bag : owner.seedBagVector())
        if (bag) bag->unbindTouch();
    fnForPlayEffect(_id);
    // The fnForPlant called here is the owner's, not the bag's own sowing motion. It is reached
    // through a weak step, so nothing happens if the bag is gone by then.
    line({qx::easeStep("Out", engine::ValueList{"scaleTo", 0.2, 1}, 1), qx::weakStep(*this, [](SeedBag& bag) {
              ownerOf<SeedBagOwner>(bag, "seed bag").fnForPlant(bag._id);
          })});
}

void SeedBag::fnForShake() {
    cycle({engine::ValueList{"scaleTo", 0.2, 0.9}, engine::ValueList{"scaleTo", 0.2, kChoiceScale}}, 2);
}

void SeedBag::fnForPlant() {
    // The seed appears at 0.5 s, when the tilt is complete, 40 left of and 10 above the bag's
    // position. The fade starts at 1.0 s, and the invisible bag stays another second before it is
    // removed.
    line({engine::ValueList{"rotateBy", 0.5, -60}, qx::weakStep(*this, [](SeedBag& bag) {
              ownerOf<SeedBagOwner>(bag, "seed bag").loadSeed(bag._id, bag.position() + engine::Vec2{-40, 10});
          }),
          qx::delayStep(0.5), engine::ValueList{"fadeTo", 0.2, 0}, qx::delayStep(1), engine::ValueList{"remove"}});
}

void SeedBag::fnForPlayEffect(const std::string& id) {
    sound::lplaySound(PlantSoundConfig::nameVoice(id, host::app().settings.lang));
}

}  // namespace number::plant
