/*
 * Plays one plant's life as a chain of armature movements and lets its fruit be picked once.
 * Sprouting and growing each lead into their own idle movement when they finish. The layer decides
 * when growing starts and when the fruit is ready, by setting the flag and binding touch. A touch
 * that begins on the fruit is remembered, and its release hands the fruit's place and angle to the
 * layer and plays the closing movement.
 */
#include "packs/number/app/plant/node/PlantBase.h"

#include "engine/sprite.h"
#include "framework/action_lists.h"
#include "packs/number/app/plant/config/PlantSoundConfig.h"
#include "packs/number/app/plant/node/GardenOwner.h"
#include "packs/number/com/sound.h"

namespace number::plant {

PlantBase::PlantBase(const Params& params)
    : AnimalArmatureBase(params.base),
      _id(params.id),
      _fruitId(params.fruitId),
      _canFruit(params.canFruit),
      moves_(PlantMovekeys::get(params.id)) {
    setName("plant." + _id);
    if (params.base.animName) _moveId = *params.base.animName;
}

void PlantBase::onRender() {
    AnimalArmatureBase::onRender();
    setOwnAnchor({0.5, 0});
    animatureCallback();
}

void PlantBase::movementHandler(int evtType, const std::string& moveId) {
    _moveId = moveId;
    // Only this event moves the plant on: growupA leads to standbyA and growupB to standbyB. The
    // movements for pulsing and for the picked plant match neither test, so they are not replaced
    // here.
    if (evtType != 1) return;
    if (moveId == moves_.growupA) lPlay(moves_.standbyA, kIdleSpeed, 1);
    else if (moveId == moves_.growupB) lPlay(moves_.standbyB, kIdleSpeed, 1);
}

void PlantBase::lPlay(const std::string& name, std::optional<double> speed, std::optional<int> loop) {
    _moveId = name;
    PlayOptions options;
    options.loop = loop;
    _armature->play(name, speed, options);
}

void PlantBase::fnForSprouting() { lPlay(moves_.growupA); }

// A key other than these two leaves the plant as it is.
void PlantBase::fnForGrowup(const std::string& toolKey) {
    if (toolKey == "sun") fnForGrowupSun();
    else if (toolKey == "kettle") fnForGrowupKettle();
}

// The three sparks appear at 0.2, 0.4 and 0.6 seconds, and growth with its sound waits until 1.
// The kettle starts growth at once.
void PlantBase::fnForGrowupSun() {
    loadlight();
    line({qx::delayStep(1), qx::weakStep(*this, [](PlantBase& plant) {
              sound::lplaySound(PlantSoundConfig::kSunGrowth);
              plant.lPlay(plant.moves_.growupB, kGrowSpeed, 0);
          })});
}

void PlantBase::fnForGrowupKettle() {
    playScaleSound(_id);
    lPlay(moves_.growupB, kGrowSpeed, 0);
}

void PlantBase::playScaleSound(const std::string& id) { sound::lplaySound(PlantSoundConfig::growthSound(id)); }

void PlantBase::loadlight() {
    static constexpr engine::Vec2 points[] = {{60, 40}, {80, 90}, {70, 50}};
    for (int i = 1; i <= 3; ++i) {
        engine::Vec2 at = points[i - 1];
        line({qx::delayStep(0.2 * i), qx::weakStep(*this, [at](PlantBase& plant) {
                  auto spark = engine::Sprite::create(std::string(kSparkPrefix) + "1.png");
                  spark->setName("sunlight");
                  spark->setPosition(at);
                  plant.addChild(spark);
                  spark->line({qx::framesStep(kSparkPrefix, 6, 0.1), engine::ValueList{"remove"}});
              })});
    }
}

void PlantBase::fnForPlayScale() { lPlay(moves_.standbyC, kIdleSpeed, 1); }

// The plant is anchored at its bottom centre, so the armature moves by half the added width to
// stay in the middle. From width 200 to 260 it shifts 30 to the right. The old width has to be
// read before the new size is set.
void PlantBase::fnForResetSize() {
    engine::Vec2 at = _armature->position();
    engine::Rect box = _armature->drawnBoundingBox();
    double grow = box.size.width - cw();
    setContentSize(box.size);
    _armature->setPosition(at.x + grow / 2, at.y);
}

bool PlantBase::isTouchFruit(double x, double y) const {
    engine::Vec2 p = _armature->toNode({x, y});
    auto bone = _armature->getBone(_fruitId);
    engine::Rect r;
    // The call serves as a test that the bone shows a picture; the hit itself is checked against
    // the box in the armature's space.
    if (!bone->displayRect(r)) return false;
    return bone->displayBoundingBox().contains(p);
}

void PlantBase::fnForLoadFruit() {
    auto bone = _armature->getBone(_fruitId);
    // The picture's lower-left corner, carried into the parent's space so the fruit starts on the art.
    engine::Rect world = bone->displayWorldBox();
    engine::Vec2 point = parent() ? parent()->toNode({world.minX(), world.minY()}) : engine::Vec2{world.minX(), world.minY()};
    double rotate = bone->worldRotation();
    stopAllActions();
    unbindTouch();
    // Actions and touch are stopped before the layer takes over. Without a garden layer as parent,
    // ownerOf raises an error.
    ownerOf<PlantOwner>(*this, "plant").fnForLoadFruit(_id, point, rotate);
}

void PlantBase::fnForTouchEnd() {
    if (!_canFruit) return;
    // Cleared first, so a second release cannot pick again. The fruit's place is read before
    // standbyD starts, because that movement would change the pose it is taken from.
    _canFruit = false;
    fnForLoadFruit();
    lPlay(moves_.standbyD, std::nullopt, 1);
}

engine::TouchClaim PlantBase::onTouchBegan(double x, double y) {
    _isBone = false;
    if (_canFruit && isTouchFruit(x, y)) {
        _isBone = true;
        return qx::SIGN_TOUCH_BEGAN_SWALLOWS;
    }
    // A touch beside the fruit is left for other nodes.
    return qx::SIGN_TOUCH_BEGAN_NO_SWALLOWS;
}

void PlantBase::onTouchMoved(double, double) {}

void PlantBase::onTouchEnded(double, double) {
    // The release point is not tested: a touch that began on the fruit picks it wherever it ends.
    if (_isBone) fnForTouchEnd();
}

}  // namespace number::plant
