/*
 * Builds the garden's scenery and supplies the timed building operations that the rules layer
 * calls. The render lays out background, clouds, mounds, choice bags and panel, then leaves touch
 * unbound; a step that fails marks the layer broken. Sowing later walks the mounds in order and
 * grows one plant on each, and the tools come out in the same number. The number N picks both
 * layouts, and the list of mounds made from it sets how many plants are sown. The particle helpers
 * share one loader and return null when an effect cannot be made.
 */
#include "packs/number/app/plant/layer/MainBaseLayer.h"

#include "engine/context.h"
#include "engine/log.h"
#include "framework/action_lists.h"
#include "framework/particle_nodes.h"
#include "framework/screen_size.h"
#include "host/app.h"
#include "packs/number/app/common/DragonBone/DragonBone.h"
#include "packs/number/app/common/const/LFactory.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/node/PanelNode.h"
#include "packs/number/app/plant/config/PlantArmatureConfig.h"
#include "packs/number/app/plant/config/PlantMovekeys.h"
#include "packs/number/app/plant/config/PlantSoundConfig.h"
#include "packs/number/app/plant/config/ZoderConfig.h"
#include "packs/number/app/plant/const/PlantDataMange.h"
#include "packs/number/app/plant/node/PlantBase.h"
#include "packs/number/app/plant/node/SeedBag.h"
#include "packs/number/app/plant/node/ToolBase.h"
#include "packs/number/com/LStatix.h"
#include "packs/number/com/sound.h"

namespace number::plant {

namespace {
// The tools' resting height. Plants stand at their mound's own y, which can lie above or below it.
constexpr double kToolY = 67;
// Spacing between neighbours both when sowing and when showing tools. The timeline in
// MainLogic::fnForPlant repeats this figure as a literal 0.7, so the two must change together.
constexpr double kSowStep = 0.7;
constexpr double kSproutDelay = 1.2;
}  // namespace

// Mounds run from left to right, and the later steps count them in that order. The z goes with the
// height on screen: a lower mound has a higher z and is drawn in front, as with five mounds, where
// y 37 has z 3 and y 145 has z 1.
const std::vector<Placed>& MainBase::moundLayout(int n) {
    static const std::vector<Placed> layouts[] = {
        {{{480, 114}, 1}},
        {{{238, 103}, 1}, {{692, 103}, 1}},
        {{{153, 60}, 2}, {{461, 107}, 1}, {{806, 60}, 2}},
        {{{124, 63}, 2}, {{339, 117}, 1}, {{594, 117}, 1}, {{834, 63}, 2}},
        {{{88, 37}, 3}, {{242, 112}, 2}, {{455, 145}, 1}, {{663, 112}, 2}, {{854, 37}, 3}},
    };
    // The table is indexed by n - 1, so this check must come first: n = 0 would otherwise wrap to
    // a huge index. During the render the error ends up in the catch of onRender and marks the
    // layer broken.
    if (n < 1 || n > 5) engine::raise("plant: no mound layout for " + std::to_string(n));
    return layouts[n - 1];
}

const std::vector<double>& MainBase::toolLayout(int n) {
    static const std::vector<double> layouts[] = {
        {480}, {386, 519}, {328, 461, 589}, {283, 412, 541, 667}, {201, 330, 456, 586, 713},
    };
    if (n < 1 || n > 5) engine::raise("plant: no tool layout for " + std::to_string(n));
    return layouts[n - 1];
}

engine::Vec2 MainBase::seedBagPoint(const std::string& kind) {
    if (kind == "corn") return {250, 79};
    if (kind == "eggplant") return {480, 79};
    if (kind == "tomato") return {710, 79};
    engine::raise("plant: no choice bag for " + kind);
}

// The data manager is set up before the number and the tool are read from it. Neither value is
// checked here: a number outside 1 to 5 is rejected by moundLayout during the render, and an
// unknown tool only in loadTools, after the sowing.
MainBase::MainBase(const engine::Value& params) : qx::LayerClass(params) {
    setName("plantMain");
    PlantDataMange::ctor();
    number_ = PlantDataMange::getNumber();
    _toolName = PlantDataMange::getTool();
}

double MainBase::xOffset() const { return host::app().globals.X_OFFSET; }

// The timer node comes first because fnForBrokenBuild stops its actions. An exception is passed on
// after the layer is marked, while a panel without its pictures ends the render quietly, so a
// derived class has to test broken_ after calling this.
void MainBase::onRender() {
    qx::LayerClass::onRender();
    try {
        loadBackUp();
        loadBg();
        loadCoud();
        loadMounds();
        loadThreeSeedBags();
        loadPaneNode();
    } catch (...) {
        fnForBrokenBuild();
        throw;
    }
    // The panel builds its pictures in its own render, whose error is reported there.
    if (!_paneNode->getPlane() || !_paneNode->getNumberSprite()) {
        fnForBrokenBuild();
        return;
    }
    _paneNode->getNumberSprite()->hide();
    _paneNode->getNumberSprite()->setScale(1.1);
    _paneNode->getPlane()->setScale(1.2);
    loadRenderOtherwise();
}

void MainBase::fnForBrokenBuild() {
    broken_ = true;
    unbindTouch();
    // The timer is still null when its own creation was the step that failed.
    if (_backUp) _backUp->stopAllActions();
}

void MainBase::loadBackUp() {
    _backUp = engine::Sprite::create(kTimerImage);
    _backUp->setName("plantBackUp");
    _backUp->setPosition(0, 0);
    _backUp->setVisible(false);  // only a timer: its picture is not part of the garden
    addChild(_backUp);
}

void MainBase::loadBg() {
    auto bg = engine::Sprite::create(kBgImage);
    bg->setName("plantBg");
    bg->setAnchor({0.5, 0});
    bg->setScale(1.15);
    bg->setPosition(qx::V::w() / 2, 0);
    addChild(bg);
}

// Each cloud first drifts from its start to 200 past the width, then repeats a loop whose
// zero-time move puts it back at x 100. The first drift has its own duration because it covers a
// shorter way than a full crossing, or, for the second cloud, starts at x 100 already.
void MainBase::loadCoud() {
    double w = qx::V::w();
    struct Cloud {
        engine::Vec2 start;
        double scale, first, leg;
    };
    const Cloud clouds[] = {{{550 + xOffset(), 660}, 1, 40, 100}, {{100, 550}, 0.8, 110, 120}};
    int i = 0;
    for (const auto& c : clouds) {
        auto cloud = engine::Sprite::create(kCloudImage);
        cloud->setName("plantCloud" + std::to_string(++i));
        cloud->setPosition(c.start);
        cloud->setScale(c.scale);
        addChild(cloud);
        engine::Vec2 away{w + 200, c.start.y};
        cloud->line({engine::ValueList{"moveTo", c.first, away},
                     engine::ValueList{"cycle", engine::ValueList{engine::ValueList{"moveTo", c.leg, away},
                                                      engine::ValueList{"moveTo", 0, engine::Vec2{100, c.start.y}}}}});
    }
}

void MainBase::loadMounds() {
    for (const auto& m : moundLayout(number_)) {
        auto mound = engine::Sprite::create(kMoundImage);
        mound->setName("plantMound");
        // With the anchor at the bottom centre, the mound's position is the middle of its foot.
        // Plants use the same anchor and take over this position unchanged.
        mound->setAnchor({0.5, 0});
        mound->setScale(0.83);
        mound->setPosition(m.point.x + xOffset(), m.point.y);
        addChild(mound, m.z);
        _moundVector.push_back(mound);
    }
}

// These bags are the choice and take touches at once, unlike the planting bags of loadSeedBags.
// Each kind in PlantArmatureConfig needs a point in seedBagPoint, or the build raises an error
// here.
void MainBase::loadThreeSeedBags() {
    for (const auto& k : PlantArmatureConfig::kinds) {
        engine::ValueMap params{{"id", k.kind}, {"imgPrefix", "plant/select/"}};
        auto bag = std::make_shared<SeedBag>(engine::Value(params));
        auto p = seedBagPoint(k.kind);
        bag->setPosition(p.x + xOffset(), p.y);
        bag->setScale(SeedBag::kChoiceScale);
        addChild(bag, ZoderConfig::seedBag);
        bag->bindTouch();
        _seedBagVector.push_back(bag);
    }
}

void MainBase::loadPaneNode() {
    double x = xOffset();
    PanelNode::Params p;
    p.numberPrefix = kPanelPrefix;
    p.value = number_;
    p.paneImg = kPanelImage;
    p.panePoint = LTools::CP(757 + x, 450);
    p.lineImg = kLineImage;
    p.linePoint = LTools::CP(757 + x, 550);
    p.centerPoint = LTools::CP(759 + x, 440);
    p.particlePoint = LTools::CP(659 + x, 440);
    _paneNode = std::make_shared<PanelNode>(p);
    addChild(_paneNode, ZoderConfig::ui);
}

// Touch ends up unbound here; MainLogic::fnForEnterSound binds it after its short delay.
void MainBase::loadRenderOtherwise() {
    bindTouch();
    unbindTouch();
    sound::lplaymMusic(PlantSoundConfig::kMusic);
}

void MainBase::initFile(const std::string& key) { LDragonBone().addFile(PlantArmatureConfig::get(key).file); }
void MainBase::fnForInit(const std::string& id) { initFile(id); }

void MainBase::fnForSeedStatix(const std::string& key) {
    if (key == "corn") LStatix::sendStatixPlantCorn();
    else if (key == "eggplant") LStatix::sendStatixPlantEggplant();
    else if (key == "tomato") LStatix::sendStatixPlantTomato();
}

void MainBase::loadSeedBags(const std::string& id) {
    fnForSeedStatix(id);
    fnForInit(id);
    for (int i = 1; i <= int(_moundVector.size()); ++i) {
        line({qx::delayStep(kSowStep * i), qx::weakStep(*this, [id, i](MainBase& layer) {
                  engine::ValueMap params{{"id", id}, {"imgPrefix", "plant/seedbag/"}};
                  auto bag = std::make_shared<SeedBag>(engine::Value(params));
                  bag->setName("plantingBag." + id);
                  bag->setPosition(layer._moundVector.at(size_t(i - 1))->position() + engine::Vec2{100, 100});
                  bag->unbindTouch();
                  layer.addChild(bag, ZoderConfig::seedBag);
                  bag->fnForPlant();
              }),
              qx::delayStep(kSproutDelay), qx::weakStep(*this, [id, i](MainBase& layer) {
                  layer.loadPlants(id, i);
                  layer.loadParticleTranslate(i,
                                              layer._moundVector.at(size_t(i - 1))->position() + engine::Vec2{0, 50});
                  // The panel counts the sprouts from i directly. The member _number stays
                  // untouched, so the tools later start counting from 1.
                  layer._paneNode->fnForChangeNumber(i);
              })});
    }
}

// The seed hops 60 left and 70 down in half a second while turning by 30 degrees, and then removes
// itself. No member refers to it.
void MainBase::loadSeed(const std::string& id, engine::Vec2 point) {
    auto seed = engine::Sprite::create("plant/seed/" + id + ".png");
    seed->setName("plantSeed");
    seed->setPosition(point);
    addChild(seed, ZoderConfig::seed);
    seed->line({engine::ValueList{"union", engine::ValueList{"jumpBy", 0.5, engine::Vec2{-60, -70}, 50, 1},
                                  engine::ValueList{"rotateBy", 0.5, 30}},
                engine::ValueList{"remove"}});
}

void MainBase::loadPlants(const std::string& id, int i) {
    auto plant = getPlant(id);
    auto& mound = _moundVector.at(size_t(i - 1));
    plant->setPosition(mound->position());
    // Taking the mound's z keeps a plant at the depth of its own mound, in front of mounds that
    // stand further back.
    addChild(plant, mound->localZ());
    // From here on the plant is waiting for a tool. It gets no touches until
    // MainLogic::fnForCollect makes its fruit ready for picking.
    _plantVector.push_back(plant);
    plant->fnForSprouting();
    plant->unbindTouch();
}

std::shared_ptr<PlantBase> MainBase::getPlant(const std::string& id) {
    const auto& k = PlantArmatureConfig::get(id);
    PlantBase::Params p;
    p.base.file = k.file;
    p.base.armatureName = k.armatureName;
    p.base.animName = PlantMovekeys::get(id).growupA;
    p.id = id;
    p.fruitId = k.fruit;
    return std::make_shared<PlantBase>(p);
}

// Sets out N tools of one kind, as many as there are plants, because each tool is used up by the
// plant it grows. They stay unbound while they appear; fnForPlant binds them together once the
// last one has had time to show.
void MainBase::loadTools() {
    auto cls = LFactory::createPlantToolPath(_toolName);
    if (!cls) engine::raise("plant: no tool " + _toolName);
    const auto& xs = toolLayout(number_);
    std::weak_ptr<engine::Node> self = weak();
    for (int i = 1; i <= int(xs.size()); ++i) {
        engine::Vec2 point{xs[size_t(i - 1)] + xOffset(), kToolY};
        auto tool = cls->createAs<ToolBase>(engine::Value(engine::ValueMap{{"id", _toolName}, {"pointStart", point}}));
        // The factory can yield a class that is not a ToolBase; the typed creation then gives null
        // and the build stops here.
        if (!tool) engine::raise("plant: " + cls->module + " is not a garden tool");
        tool->setPosition(point);
        addChild(tool, ZoderConfig::tool);
        tool->unbindTouch();
        _toolVector.push_back(tool);
        tool->fnForShow(kSowStep * i, [self, i, point] {
            sound::playNumber(i);
            // The callback holds the layer weakly, so a tool does not keep its own parent alive.
            // If the layer has gone, the number is still spoken but no burst is made.
            if (auto layer = self.lock()) static_cast<MainBase&>(*layer).loadParticleBoom(i, point);
        });
    }
}

// Front and back are separate pictures around the fruit layer: the back lies at ui - 1, picked
// fruits at ui and the front at ui + 1, so the fruits appear inside the basket.
void MainBase::loadBasket() {
    engine::Vec2 at{367 + xOffset(), 70};
    auto back = engine::Sprite::create(kBasketBack);
    back->setName("basketBack");
    back->setPosition(at);
    addChild(back, ZoderConfig::ui - 1);
    auto front = engine::Sprite::create(kBasketFront);
    front->setName("basketFront");
    front->setPosition(at);
    addChild(front, ZoderConfig::ui + 1);
}

std::shared_ptr<engine::ParticleSystem> MainBase::addParticle(const std::string& file, engine::Vec2 point, int z) {
    auto particle = qx::P::newParticle(file, point.x, point.y);
    if (!particle) return nullptr;  // logged
    addChild(particle, z);
    return particle;
}

// The trail takes the same half second to the same end point as the fruit, but with a jump height
// of 100 against the fruit's 150. The sound plays even when the trail could not be made.
std::shared_ptr<engine::ParticleSystem> MainBase::loadFruitParticle(engine::Vec2 beginPoint, engine::Vec2 endPoint) {
    auto trail = addParticle(kFruitTrail, beginPoint, ZoderConfig::ui - 1);
    sound::lplaySound(PlantSoundConfig::kWhoosh);
    if (trail) trail->one(engine::ValueList{"jumpTo", 0.5, endPoint, 100, 1});
    return trail;
}

// All six emitters stand on one spot and differ in their picture, which gives a mixed shower.
void MainBase::loadFlowers() {
    for (int id = 1; id <= 6; ++id) loadFlower(id);
}

std::shared_ptr<engine::ParticleSystem> MainBase::loadFlower(int id) {
    auto flower = addParticle(kFlowers, LTools::CP(480 + xOffset(), 620), ZoderConfig::ui + 1);
    if (!flower) return nullptr;
    flower->setName("plantFlower");
    auto image = "common/particle/flowers/" + std::to_string(id) + ".png";
    // A missing picture is only logged; the emitter stays in the scene and is still returned.
    if (!flower->setTexture(image)) engine::Context::current().log.warn("plant: missing image " + image);
    flower->setEmissionRate(10);
    return flower;
}

namespace {
void showNumber(engine::ParticleSystem& particle, int num) {
    auto image = "common/number/frame/" + std::to_string(num) + ".png";
    if (!particle.setTexture(image)) engine::Context::current().log.warn("plant: missing image " + image);
}
}  // namespace

std::shared_ptr<engine::ParticleSystem> MainBase::loadParticleBoom(int num, engine::Vec2 point) {
    auto boom = addParticle(kBoom, point, ZoderConfig::ui + 2);
    if (!boom) return nullptr;
    boom->setName("plantBoom" + std::to_string(num));
    showNumber(*boom, num);
    return boom;
}

// Shows a count at a mound when its plant sprouts and in the basket when a fruit lands. Equal
// start and end sizes keep the digit from growing or shrinking as it fades.
std::shared_ptr<engine::ParticleSystem> MainBase::loadParticleTranslate(int num, engine::Vec2 point) {
    auto burst = addParticle(kCountBurst, point, ZoderConfig::ui + 2);
    if (!burst) return nullptr;
    burst->setName("plantCount" + std::to_string(num));
    burst->setScale(0.5);
    showNumber(*burst, num);
    burst->setStartSize(40);
    burst->setEndSize(40);
    return burst;
}

}  // namespace number::plant
