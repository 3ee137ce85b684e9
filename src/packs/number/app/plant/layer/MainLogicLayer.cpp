/*
 * Drives the round from choosing a seed bag to entering the goods game. Choosing starts one long
 * timeline that sows, announces and sets out the tools; each tool then moves a plant from the
 * waiting list to the grown list. When no plant waits, the basket comes out and the fruits become
 * pickable, and the last picked fruit starts the hand-over. The running count serves the tools
 * first and the fruits afterwards, and two flags let the end of each phase run once. Timelines run
 * on the layer, while repeating sounds and shakes run on the hidden timer node so that they can be
 * stopped alone.
 */
#include "packs/number/app/plant/layer/MainLogicLayer.h"

#include "engine/armature_data.h"
#include "engine/context.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "framework/action_lists.h"
#include "framework/points.h"
#include "framework/table.h"
#include "host/app.h"
#include "packs/number/app/common/const/LStruct.h"
#include "packs/number/app/common/node/PanelNode.h"
#include "packs/number/app/plant/config/PlantArmatureConfig.h"
#include "packs/number/app/plant/config/PlantSoundConfig.h"
#include "packs/number/app/plant/config/ZoderConfig.h"
#include "packs/number/app/plant/node/PlantBase.h"
#include "packs/number/app/plant/node/SeedBag.h"
#include "packs/number/app/plant/node/ToolBase.h"
#include "packs/number/com/LStatix.h"
#include "packs/number/com/sound.h"

namespace number::plant {

void MainLogic::onRender() {
    MainBase::onRender();
    // A broken build may lack the timer node or the bags, which the next two calls rely on.
    if (broken_) return;
    fnForSeedBagShake();
    fnForEnterSound();
}

engine::TouchClaim MainLogic::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }

// One random bag shakes 3 seconds in and then every 4 seconds, until fnForPlant or fnForIsEnd
// stops the timer node. The empty test guards the random pick.
void MainLogic::fnForSeedBagShake() {
    _backUp->cycle({qx::delayStep(3), qx::weakStep(*this, [](MainLogic& l) {
                        if (!l._seedBagVector.empty()) qx::T::random(l._seedBagVector)->fnForShake();
                    }),
                    qx::delayStep(1)});
}

// The choice bags already take touches during this half second. A bag chosen that early cancels
// the list, so the prompt does not start over the sowing.
void MainLogic::fnForEnterSound() {
    _backUp->line({qx::weakStep(*this, [](MainLogic& l) { l.unbindTouch(); }), qx::delayStep(0.5),
                   qx::weakStep(*this, [](MainLogic& l) {
                       l.playEnterSound();
                       if (!l.broken_) l.bindTouch();
                   })});
}

void MainLogic::playEnterSound() { _enterSound = sound::lplaySound(PlantSoundConfig::kEnterPrompt); }

void MainLogic::stopEnterSound() {
    sound::stopSound(_enterSound);
    _enterSound = 0;
}

// With three mounds, sowing starts at 1 second, the last plant sprouts at 4.3 and the announcement
// comes at 5.1. The tools follow the announcement, and 2.9 seconds later, after the last has begun
// to show at 2.1, they take touches. The waits grow with N to keep this order, so no tool can be
// used while a plant is still to come.
void MainLogic::fnForPlant(const std::string& id) {
    _backUp->stopAllActions();
    stopEnterSound();
    initFile(id);
    _plant = id;
    double n = count();
    line({qx::delayStep(1), qx::weakStep(*this, [id](MainLogic& l) { l.loadSeedBags(id); }), qx::delayStep(0.7 * n),
          qx::weakStep(*this, [](MainLogic&) { LStatix::sendStatixPlantAll(); }), qx::delayStep(2), getSoundAction(id),
          qx::weakStep(*this, [](MainLogic& l) {
              l.loadTools();
              l.fnForStatixToolBegin(l._toolName);
          }),
          qx::delayStep(0.8 * n + 0.5), qx::weakStep(*this, [](MainLogic& l) {
              l.fnForPlayToolEffect(l._toolName);
              for (auto& tool : l._toolVector) tool->bindTouch();
          })});
    // The choice bags go last, when id has been copied into the steps and is not read again.
    for (auto& bag : _seedBagVector) bag->remove();
    _seedBagVector.clear();
}

// Runs while the timeline is being built, so the voice's length is measured then and not when the
// step plays. Other languages get a zero delay, which keeps the list's shape. In Chinese a name
// lasting 0.8 seconds gives 1 second for the number and 1 more for the name.
engine::Value MainLogic::getSoundAction(const std::string& id) const {
    const auto& lang = host::app().settings.lang;
    if (lang != "zh" && lang != "zht") return qx::delayStep(0);
    std::string voice = effectPlantSoundId(id);
    double d = host::app().nv.soundDuration(sound::getFullPath("effect/" + voice + ".mp3"), 1) + 0.2;
    int n = count();
    return qx::lineStep({qx::fnStep([this_n = n] { sound::lplaySound(PlantSoundConfig::numberVoice(this_n)); }),
                         qx::delayStep(1), qx::fnStep([voice] { sound::lplaySound(voice); }), qx::delayStep(d)});
}

std::string MainLogic::effectPlantSoundId(const std::string& id) const {
    return PlantSoundConfig::nameVoice(id, host::app().settings.lang);
}

void MainLogic::effectForNumber(int id) { sound::lplaySound(PlantSoundConfig::numberVoice(id)); }

void MainLogic::fnForPlayToolEffect(const std::string& id) { sound::lplaySound(PlantSoundConfig::toolPrompt(id)); }

void MainLogic::fnForStatixToolBegin(const std::string& key) {
    if (key == "sun") LStatix::sendStatixPlantSunBegin();
    else if (key == "kettle") LStatix::sendStatixPlantKettleBegin();
}

void MainLogic::fnForStatixToolEnd(const std::string& key) {
    if (key == "sun") LStatix::sendStatixPlantSunEnd();
    else if (key == "kettle") LStatix::sendStatixPlantKettleEnd();
}

void MainLogic::fnForToolClick(ToolBase& tool) {
    if (_plantVector.empty()) {
        tool.fnForMoveBack();
        return;
    }
    // This must be a copy: fnForGrowUp takes a reference and erases the plant from this same list,
    // so a reference to the front element would change under it.
    auto plant = _plantVector.front();
    ++_number;
    _paneNode->fnForChangeNumber(_number);
    fnForGrowUp(plant, tool);
}

// Returns an empty node when no plant qualifies, and on equal distances the earlier plant wins. A
// plant at x 480 with width 200 has its left edge at 380, so a tool at x 370 is refused however
// close it is.
MinNode<std::shared_ptr<PlantBase>> MainLogic::getMinLethtNode(const std::vector<std::shared_ptr<PlantBase>>& table,
                                                               engine::Vec2 pointDrc) const {
    MinNode<std::shared_ptr<PlantBase>> best;
    for (const auto& plant : table) {
        if (!plant) continue;
        double d = qx::PT::distance(plant->position(), pointDrc);
        double leftEdge = plant->px() - plant->cw() / 2;
        if (d < best.distance && leftEdge < pointDrc.x) {
            best.node = plant;
            best.distance = d;
        }
    }
    return best;
}

void MainLogic::fnForDetectCollision(ToolBase& tool) {
    auto best = getMinLethtNode(_plantVector, tool.position());
    // The tool must also be above the plant's foot. Over a plant at (461, 107), a drop at (500,
    // 200) is about 101 away and counts; one at the resting height of 67 lies below the foot and
    // goes back. Only the nearest plant is tried.
    if (best.distance < kDropDistance && best.node && best.node->py() < tool.py()) {
        ++_number;
        _paneNode->fnForChangeNumber(_number);
        fnForGrowUp(best.node, tool);
        return;
    }
    tool.fnForMoveBack();
}

// The plant changes lists at once, so the next tap or drop cannot choose it again. The tool
// arrives after 0.3 seconds, the plant starts growing at 2.3 and the tool is removed at 3.3.
void MainLogic::fnForGrowUp(const std::shared_ptr<PlantBase>& plant, ToolBase& tool) {
    std::erase(_plantVector, plant);
    _plantGrowVector.push_back(plant);
    std::string key = tool.id();
    tool.unbindTouch();  // at once: the list's first step only runs on the next frame
    tool.line({engine::ValueList{"moveTo", 0.3, plant->position() + engine::Vec2{100, 150}},
               qx::weakStep(tool, [](ToolBase& t) { t.fnForGrowAble(); }), qx::delayStep(2),
               qx::weakStep(plant, [key](PlantBase& p) { p.fnForGrowup(key); }), qx::delayStep(1),
               engine::ValueList{"remove"}});
    fnForCollect();
}

void MainLogic::fnForCollect() {
    if (!_plantVector.empty() || collected_) return;
    collected_ = true;
    fnForStatixToolEnd(_toolName);
    LStatix::sendStatixPlantGrowup();
    // The count has reached N through the tools and starts again for the fruits.
    _number = 0;
    line({qx::delayStep(3),
          qx::weakStep(*this,
                       [](MainLogic& l) {
                           sound::lplaySound(PlantSoundConfig::kGrownVoice);
                           l.loadFlowers();
                           sound::lplaySound(PlantSoundConfig::kCheer);
                       }),
          qx::delayStep(2), qx::weakStep(*this, [](MainLogic& l) { l.loadBasket(); }), qx::delayStep(2),
          qx::weakStep(*this, [](MainLogic& l) {
              for (auto& plant : l._plantGrowVector) {
                  plant->setCanFruit(true);
                  plant->fnForPlayScale();
                  // The size is measured after the new movement has been started, and touch is
                  // bound only when the plant has its new size.
                  plant->fnForResetSize();
                  plant->bindTouch();
              }
              if (!l._plantGrowVector.empty()) l.fnForPlayScaleSound(l._plantGrowVector.front()->id());
          })});
}

void MainLogic::fnForPlayScaleSound(const std::string& id) {
    // The sound falls in the middle of each period: with the default of 4 it plays at 2, 6 and 10
    // seconds. One plant's kind is enough, since the garden holds a single kind.
    double t = PlantSoundConfig::fruitPulsePeriod(id).value_or(4);
    _backUp->cycle({qx::delayStep(t / 2), qx::fnStep([] { sound::lplaySound(PlantSoundConfig::kFruitPulse); }),
                    qx::delayStep(t / 2)});
}

// Spreads the landing spots evenly over a 100-wide stretch; id starts at 1. For N = 3 they lie at
// 350, 375 and 400 plus the offset.
engine::Vec2 MainLogic::getJumpEndPiont(int id) const {
    return {325 + xOffset() + id * 100.0 / (count() + 1.0), 70};
}

void MainLogic::fnForLoadFruit(const std::string& id, engine::Vec2 point, double rotate) {
    auto fruit = engine::Sprite::create("plant/face/" + id + ".png");
    fruit->setName("plantFruit");
    fruit->setPosition(point);
    fruit->setRotation(rotate);
    addChild(fruit, ZoderConfig::ui);
    const int count = _number + 1;  // this fruit's count; its burst shows it whatever comes before it lands
    engine::Vec2 spot = getJumpEndPiont(count);
    fruit->line({engine::ValueList{"jumpTo", 0.5, spot, 150, 1},
                 qx::weakStep(*this, [spot, count](MainLogic& l) { l.loadParticleTranslate(count, spot); })});
    loadFruitParticle(point, spot);
    ++_number;
    _paneNode->fnForChangeNumber(_number);
    fnForIsEnd();
}

void MainLogic::fnForIsEnd() {
    // The flag keeps the ending from being scheduled twice. The cheer waits 1 second, by which
    // time the last fruit has finished its half-second jump, and the hand-over comes at 4.
    if (ended_ || _number < count()) return;
    ended_ = true;
    LStatix::sendStatixPlantPicked();
    _backUp->stopAllActions();
    line({qx::delayStep(1), qx::weakStep(*this, [](MainLogic& l) {
              sound::lplaySound(PlantSoundConfig::kCheer);
              l.loadFlowers();
          }),
          qx::delayStep(kHandOverSeconds - 1), qx::weakStep(*this, [](MainLogic& l) { l.fnForHandOver(); })});
}

void MainLogic::fnForHandOver() {
    auto& app = host::app();
    auto record = goodsData("plant", _plant, _number);
    auto& skeletons = app.engine.service<engine::ArmatureDataManager>();
    // The loop covers every configured kind, not just the one sown. Skeletons and sprite frames
    // are dropped before the textures they draw from.
    for (const auto& k : PlantArmatureConfig::kinds) skeletons.removeArmatureFileInfo(std::string(k.file) + ".xml");
    app.engine.frames().removeAll();
    app.engine.textures().removeAll();
    app.game.enterScene("goods", goodsSceneParams(record));
}

}  // namespace number::plant
