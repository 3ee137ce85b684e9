/*
 * Builds the hub from the tables in SelectConfig and then leaves it to timers and touches.
 * Buildings and signs are stored by the same keys, which lets a flash or a sign press find its
 * partner. A building touch is handled by BuildingNode, which calls back through BuildingOwner,
 * while a sign press is handled here; both paths show the white image and end in enterScene. The
 * buildings must be loaded before the flash cycle starts, as it looks them up without a fallback.
 */
#include "packs/number/app/select/layer/MainLayer.h"

#include <vector>

#include "engine/sprite.h"
#include "framework/action_lists.h"
#include "framework/table.h"
#include "host/app.h"
#include "packs/number/app/common/const/LConst.h"
#include "packs/number/app/common/const/LFactory.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/scene/ButtonLayer.h"
#include "packs/number/app/select/config/ArmatureConfig.h"
#include "packs/number/app/select/config/SelectConfig.h"
#include "packs/number/com/NativeAd.h"
#include "packs/number/com/sound.h"

namespace number::select {

namespace {

// Zero keeps an entry tied to the left edge, as with the fish pond.
double xOffset(bool withXOffset) { return withXOffset ? host::app().globals.X_OFFSET : 0; }

const AnimalKind& animalKind(const std::string& key) {
    for (auto& kind : kAnimalKinds)
        if (kind.key == key) return kind;
    engine::raise("no hub animal kind " + key);
}

}  // namespace

Main::Main(const engine::Value& params) : qx::LayerClass(params) {
    setName("select.MainLayer");
}

// The load order is also the drawing order among children of equal z: background, buildings, then
// animals. loadRenderOtherwise comes last because its flashes need the buildings and signs.
void Main::onRender() {
    qx::LayerClass::onRender();
    loadBg();
    loadBuildings();
    loadArmatureObjs();
    loadUIs();
    showNativeAd();
    loadRenderOtherwise();
}

void Main::onDestructor() { qx::LayerClass::onDestructor(); }

void Main::loadBg() {
    auto bg = engine::Sprite::create(kBackground);
    bg->setName("select.bg");
    bg->scale(kBackgroundScale).to(*this);
    bg->p(LTools::CP(host::app().globals.V_w / 2, kBackgroundY));
}

// The name serves as image key and as scene name, so each building key must also be a scene that
// enterScene knows. "cow" gives "select/building/cow2.png" as the plain image and "cow1.png" as
// the white one.
std::shared_ptr<BuildingNode> Main::getBuliding(const std::string& name) const {
    engine::ValueMap params{{"img", buildingImage(name)}, {"whiteImg", buildingWhiteImage(name)}, {"sceneName", name}};
    auto node = requireModule("app.select.node.BuildingNode").createAs<BuildingNode>(engine::Value(params));
    if (!node) engine::raise("app.select.node.BuildingNode made no building");
    return node;
}

void Main::loadBuildings() {
    for (auto& place : kBuildings) {
        std::string key(place.key);
        auto building = getBuliding(key);
        building->setName("select.building." + key);
        cp(*building, place.x + xOffset(place.withXOffset), place.y);
        building->to(*this);
        building->_id = key;
        building->z(place.z);
        _buildingVecotor[key] = building;
    }
}

// Joins two tables by kind: "corn" takes its file and armature name from ArmatureConfig, and the
// movement "yumi" and scale 0.78 from kAnimalKinds. A kind missing from either table, or without a
// class in LFactory, raises an error, so a new animal needs all three.
std::shared_ptr<engine::Node> Main::getArmatureObj(const std::string& key) const {
    const auto& file = armatureFile(key);
    const auto& kind = animalKind(key);
    auto cls = LFactory::createSelectAnimal(key);
    if (!cls) engine::raise("no hub animal class for " + key);
    engine::ValueMap params{{"file", file.file}, {"armatureName", file.armatureName},
                            {"animName", std::string(kind.animName)}};
    auto animal = cls->create(engine::Value(params));
    animal->scale(kind.scale);
    return animal;
}

void Main::loadArmatureObjs() {
    int i = 0;
    for (auto& place : kAnimals) {
        std::string key(place.key);
        auto animal = getArmatureObj(key);
        // The running number keeps names distinct where a kind repeats: the first two animals are
        // "select.animal.1.cow" and "select.animal.2.smallchicken".
        animal->setName("select.animal." + std::to_string(++i) + "." + key);
        animal->to(*this);
        cp(*animal, place.x + xOffset(place.withXOffset), place.y);
        // An empty z differs from 0: the order is then left as it was when the animal was added.
        if (place.z) animal->z(*place.z);
        // Animals stand in front of the buildings, so they must not take the touches meant for
        // those.
        animal->unbindTouch();
    }
}

void Main::loadUIs() {
    for (auto& place : kSigns) {
        std::string key(place.key);
        CommonButtonParams params;
        params.img = signImage(key);
        params.pnSubmit = true;
        params.scale = kSignScale;
        // The key is captured by value because the callbacks outlive this loop. They hold the
        // layer weakly, so a late one does nothing once the layer is gone.
        params.endTouchBegin = qx::weakFn(*this, [key](Main& m) { m.chooseBySign(key); });
        params.endTouch = qx::weakFn(*this, [key](Main& m) { m.leaveBySign(key); });
        auto sign = LTools::loadCommonButton(params);
        sign->setName("select.sign." + key);
        cp(*sign, place.x + xOffset(place.withXOffset), place.y);
        sign->to(*this, kSignZ);
        _uis[key] = sign;
    }
}

// Marks the matching building and turns off all signs, so no other sign can start a second scene
// change before leaveBySign runs.
void Main::chooseBySign(const std::string& key) {
    if (auto it = _buildingVecotor.find(key); it != _buildingVecotor.end()) it->second->changeToWhiteSide();
    for (auto& [k, sign] : _uis) sign->unbindTouch();
}

void Main::leaveBySign(const std::string& key) {
    // The signboard's parent is this layer, whose parent is the hub scene.
    buttonLayerOf(*this).releaseTex();
    host::app().game.enterScene(key);
}

void Main::showNativeAd() {
    auto& ad = nativeAd(host::app());
    ad.twiceSelectShowAd();
    ad.isTimeToShow();
}

// The layer's own touch stays off for the first second. That list and the endless flash cycle run
// side by side.
void Main::loadRenderOtherwise() {
    sound::lplaymMusic(kMusic);
    bindTouch();
    unbindTouch();
    line({qx::weakStep(*this, [](Main& m) { m.unbindTouch(); }), qx::delayStep(kTouchBlockSeconds),
          qx::weakStep(*this, [](Main& m) { m.bindTouch(); })});
    randomBulidFlash();
}

// The delay comes first, so the first flash is 5 s after the start.
void Main::randomBulidFlash() {
    cycle({qx::delayStep(kFlashInterval), qx::weakStep(*this, [](Main& m) { m.flashNext(); })});
}

// Draws again until the pick differs from the last one: after "cow", another "cow" is thrown away.
// This needs at least two keys, or the loop would never end.
void Main::flashNext() {
    std::vector<std::string> keys(kBuildingKeys.begin(), kBuildingKeys.end());
    std::string pick = qx::T::random(keys);
    while (_lastBuild && pick == *_lastBuild) pick = qx::T::random(keys);
    _lastBuild = pick;
    // at() throws for a key that was never built, so kBuildingKeys must stay within the keys of
    // kBuildings.
    _buildingVecotor.at(pick)->flash();
    fnForUiScale(pick);
}

// The sound plays even when no sign has this id. The motion ends at 1.0, which equals kSignScale;
// changing that constant means changing these steps.
void Main::fnForUiScale(const std::string& id) {
    sound::lplaySound(kFlashSound);
    auto it = _uis.find(id);
    if (it == _uis.end()) return;
    it->second->line({engine::ValueList{"scaleTo", 0.15, 1.3, 0.7}, engine::ValueList{"scaleTo", 0.15, 1.0, 1.0},
                      engine::ValueList{"scaleTo", 0.20, 1.2, 0.8}, engine::ValueList{"scaleTo", 0.20, 1.0, 1.0}});
}

// A one-way latch: the first building to ask gets true and later ones get false. Nothing in this
// class sets it back, so one layer accepts one building touch.
bool Main::takeBuildingTouch() {
    if (!_canTouch) return false;
    _canTouch = false;
    return true;
}

// Stopping the actions matters as much as the plain image: a flash still running would turn the
// building white again. It also stops the caller's own actions, so a building must queue its list
// after this call.
void Main::allBuildWithNullSide() {
    for (auto& [key, building] : _buildingVecotor) {
        building->unbindTouch();
        building->changeToNullSide();
        building->stopAllActions();
    }
}

engine::TouchClaim Main::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }
void Main::onTouchMoved(double, double) {}
void Main::onTouchEnded(double, double) {}

}  // namespace number::select
