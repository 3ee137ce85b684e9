/*
 * Builds the fish game's scene and supplies the loaders that the later bucket phase calls. The
 * constructor settles the round's kind and count, and onRender then runs build, which adds the
 * sea, mascot, gear, frames, fish and hidden slots in turn. Through pure virtuals, MainLogic
 * supplies the fishing gear and handles the taps on the fish made by getFish. Nodes that the rules
 * need later are kept in members, while scenery is left to its own repeating timelines. The
 * ZoderConfig layers tie the parts together: mask, slots and buckets are stacked around its ui
 * value.
 */
#include "packs/number/app/fish/layer/MainBaseLayer.h"

#include "engine/actions.h"
#include "engine/actions_extra.h"
#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/random.h"
#include "framework/screen_size.h"
#include "framework/ui.h"
#include "host/app.h"
#include "packs/number/app/common/DragonBone/DragonBone.h"
#include "packs/number/app/common/const/LConst.h"
#include "packs/number/app/common/const/LFactory.h"
#include "packs/number/app/common/const/LInit.h"
#include "packs/number/app/common/const/LTools.h"
#include "packs/number/app/common/node/CountEffects.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/fish/config/FishArmatureConfig.h"
#include "packs/number/app/fish/config/FishKindConfig.h"
#include "packs/number/app/fish/config/PlantArmatureConfig.h"
#include "packs/number/app/fish/config/ZoderConfig.h"
#include "packs/number/app/fish/config/ZuzuMovekeys.h"
#include "packs/number/app/fish/const/FishDataMange.h"
#include "packs/number/app/fish/node/FishBase.h"
#include "packs/number/app/fish/node/FishsBg.h"
#include "packs/number/app/fish/node/PlantArmature.h"
#include "packs/number/app/fish/node/PulseSprite.h"
#include "packs/number/app/fish/node/WaveNode.h"
#include "packs/number/app/fish/node/ZuzuArmature.h"

namespace number::fish {

namespace {

using engine::Value;
using engine::ValueList;
using engine::Vec2;

double xOffset() { return host::app().globals.X_OFFSET; }
double lift() { return globals().consts.L_Y_FACTOR_CORE; }

std::shared_ptr<engine::Sprite> sprite(const std::string& image) { return engine::Sprite::create(image); }

// A clear-frame slot fish pulses for ever; the count frame and the buckets pulse once.
constexpr CountEffects::Pulse kSlotPulse{1.05, 0.5, 0.5, true, false};
constexpr CountEffects::Pulse kBucketPulse{1.03, 0.2, 0.1, false, false};

}  // namespace

// Bubbles end their rise here, and MainLogic works out the float, the resting hook and the reel
// point from it, so a change moves them together. The wave strip has its own numbers in loadWave
// and does not follow.
double MainBase::seaHeight() { return 270 + lift(); }
// Zero at a Y_FACTOR of 1.33 and larger as the factor falls: a factor of 1 gives 0.33 * 170 =
// 56.1, which puts the seabed at 48 - 56.1 = -8.1. Above 1.33 the result is negative and raises
// the bed instead.
double MainBase::subHeight() { return (1.33 - host::app().globals.Y_FACTOR) * 170; }

MainBase::MainBase(const engine::Value& params) : qx::LayerClass(params) {
    setName("fishMain");
    // This must come before the two getters below, because it draws the round they report. kind_
    // and count_ then stay fixed for the life of the layer, and the frames, slots and end test
    // rely on both.
    FishDataMange::ctor();
    kind_ = FishDataMange::getFishObjName();
    count_ = FishDataMange::getNumber();
    fnForInit();
}

void MainBase::fnForInit() {
    // Registers the armatures of the whole kind list, not just the wanted one: the other fish are
    // drawn from the remaining kinds, and later arrivals may need one that the first build did not
    // use.
    for (const auto& kind : FishKindConfig::keys()) LDragonBone().addFile(FishArmatureConfig::get(kind).file);
}

void MainBase::onRender() {
    qx::LayerClass::onRender();
    try {
        build();
    } catch (const engine::ScriptError&) {
        // Half built: no touch reaches it; the back button (another layer) still works.
        broken_ = true;
        setTouchState(engine::TouchState::Off);
        // Passed on so that the derived onRender stops as well. If it were kept here, MainLogic
        // would go on to fnForEnterSound, which binds touch after one second and would undo the
        // switch-off above.
        throw;
    }
}

// Called from onRender and not from the constructor because loadFishingGear is pure virtual here:
// while MainBase is being constructed, the override in MainLogic cannot be reached yet.
void MainBase::build() {
    loadBackUp();
    loadBg();
    loadBgFishs();
    cycleLoadBubble();
    loadCoud();
    loadSeabed();
    loadPlants();
    loadZuzu();
    loadFishingGear();
    loadWave();
    loadLight();
    loadFrameBig();
    loadFrameSmall();
    loadFishs();
    loadNumber();
    loadAssociationFish();
    loadClearframeFishs();
}

// Claims a touch that reaches the layer itself; the move and end handlers are empty, so a tap on
// open water does nothing.
engine::TouchClaim MainBase::onTouchBegan(double, double) { return engine::TouchClaim::Swallow; }

void MainBase::loadBackUp() {
    // Carries the delayed finger guide. MainLogic can stop all actions on this node to cancel the
    // guide without stopping the timelines that run on the layer itself.
    _backup = sprite("node.png");
    _backup->setName("fishBackup");
    addChild(_backup, -1);
}

void MainBase::loadBg() {
    auto bg = sprite("fish/bg.png");
    bg->setName("fishBg");
    bg->setAnchor({0.5, 0});
    bg->setScale(1.15);
    bg->setPosition(qx::V::w() / 2, 0);
    addChild(bg, 0);
}

std::shared_ptr<engine::Node> MainBase::getBgFish(Vec2 posStart, Vec2 posEnd, double speed) {
    auto fish = std::make_shared<FishsBg>(Value(engine::ValueMap{{"file", "armature/fish/fishshadow"},
                                                                 {"armatureName", "shadowfish"},
                                                                 {"animName", "swim"},
                                                                 {"posStart", posStart},
                                                                 {"posEnd", posEnd},
                                                                 {"speed", speed}}));
    // A shadow is scenery, so it must not take a tap meant for a fish that can be caught.
    fish->unbindTouch();
    return fish;
}

void MainBase::loadBgFishs() {
    struct Shadow {
        double y, speed, firstX;
    };
    // Both paths run from x -100 to w + 100. firstX replaces only the starting place of the first
    // pass, so the shadows begin inside the scene, at 100 and 600, instead of at the edge.
    for (auto s : {Shadow{150, 50, 100}, Shadow{100, 30, 600}}) {
        auto fish = getBgFish(LTools::CP(-100, s.y), LTools::CP(qx::V::w() + 100, s.y), s.speed);
        addChild(fish, 0);
        cp(*fish, s.firstX, s.y);
        // The cast holds because getBgFish creates a FishsBg and returns it as a plain node. If it
        // is changed to make another class, this line must change too.
        static_cast<FishsBg&>(*fish).cycleMove();
    }
}

void MainBase::cycleLoadBubble() {
    auto pair = qx::weakStep(*this, [](MainBase& layer) {
        int n = qx::RD::number(1, 2);
        layer.loadBubble("fish/bubble/bubble1.png", {700 + xOffset(), -10}, 10);
        if (n > 1) layer.loadBubble("fish/bubble/bubble2.png", {710 + xOffset(), -30}, 12.5);
    });
    auto single = qx::weakStep(*this, [](MainBase& layer) {
        layer.loadBubble("fish/bubble/bubble1.png", {240 + xOffset(), -10}, 10);
    });
    // A new group starts every 6 s while its bubbles live 10 or 12.5 s, so groups overlap: a slow
    // bubble started at 0 s is still rising when those of 6 s and 12 s set off.
    cycle({pair, qx::delayStep(6)});
    cycle({single, qx::delayStep(7)});
}

void MainBase::loadBubble(const std::string& path, Vec2 pos, double time) {
    auto bubble = sprite(path);
    bubble->setName("fishBubble");
    addChild(bubble, 0);
    bubble->setPosition(pos);
    bubble->setScale(0.2);
    // Growth, wavy rise and fade share one duration, so the bubble reaches full size and its
    // faintest just as it gets to the sea surface. The fade stops at 10, not 0, and the remove
    // step then takes the sprite away; without it the repeating cycles would pile up sprites.
    bubble->line({ValueList{"union", ValueList{"scaleTo", time, 1}, ValueList{"SinTo", time, Vec2{pos.x, seaHeight()}, 10, 3},
                            ValueList{"fadeTo", time, 10}},
                  ValueList{"remove"}});
}

void MainBase::loadCoud() {
    struct Cloud {
        Vec2 start;
        double scale, first, again;
        double y;
    };
    double w = qx::V::w();
    for (auto c : {Cloud{{550 + xOffset(), 660}, 1, 40, 100, 660}, Cloud{{100, 550}, 0.8, 110, 120, 550}}) {
        auto cloud = sprite("fish/cloud.png");
        cloud->setName("fishCloud");
        addChild(cloud, 0);
        cloud->setPosition(c.start);
        cloud->setScale(c.scale);
        // Copied out because the step below runs long after this loop has ended, when c no longer
        // exists.
        double y = c.y;
        auto back = qx::weakStep(cloud, [y](engine::Sprite& n) { n.setPosition(100, y); });
        cloud->line({ValueList{"moveTo", c.first, Vec2{w + 200, y}},
                     ValueList{"cycle", ValueList{ValueList{"moveTo", c.again, Vec2{w + 200, y}}, back}, 0}});
    }
}

void MainBase::loadSeabed() {
    auto bed = sprite("fish/seabed.png");
    bed->setName("fishSeabed");
    addChild(bed, ZoderConfig::seabed);
    bed->setPosition(qx::V::w() / 2, 48 - subHeight());
    // The scale follows the screen width: 1 at w = 960 and about 1.33 at w = 1280.
    bed->setScale(qx::V::w() / 960);
}

void MainBase::loadPlants() {
    struct Plant {
        PlantArmatureEntry entry;
        double x, y;
        const char* anim;
        double scale;
        int z;
    };
    const Plant plants[] = {
        {PlantArmatureConfig::grassA, 37, 66, "huxi", 1.5, ZoderConfig::grassA},
        {PlantArmatureConfig::grassB, 272, 148, "baidong", 1, ZoderConfig::grassB},
        {PlantArmatureConfig::grassC, 524, 96, "shake", 1, ZoderConfig::grassC},
        {PlantArmatureConfig::grassD, 874, 103, "shadow", 1, ZoderConfig::grassD},
    };
    for (const auto& p : plants) {
        auto plant = std::make_shared<PlantArmature>(Value(engine::ValueMap{
            {"file", p.entry.file}, {"armatureName", p.entry.armatureName}, {"animName", p.anim}}));
        addChild(plant, p.z);
        // Plants and seabed are lowered by the same subHeight, so the plants keep their place on
        // the bed on different screens. Their x takes the offset, while the bed is centred on the
        // screen.
        plant->setPosition(p.x + xOffset(), p.y - subHeight());
        plant->setScale(p.scale);
        plant->unbindTouch();
    }
}

// The fishing line does not hang from this node: MainLogic::loadLinea places the rod tip with its
// own coordinates. Moving or scaling the mascot therefore needs a matching change there.
void MainBase::loadZuzu() {
    AnimalArmatureBase::Params params;
    params.file = "armature/fish/zuzu/xiongmaodiaoyu";
    params.armatureName = "diaoyudiaoyu";
    params.animName = ZuzuMovekeys::breathing.name;
    _zuzu = std::make_shared<ZuzuArmature>(params);
    addChild(_zuzu, 0);
    cp(*_zuzu, 370 + xOffset(), 378);
    _zuzu->lPlay(ZuzuMovekeys::breathing.name, ZuzuMovekeys::breathing.speed, 1);
    _zuzu->setScale(0.77);
}

void MainBase::loadWave() {
    auto node = std::dynamic_pointer_cast<WaveNode>(createNode(WaveNode::kClassName));
    // createNode works from a class name, so the result may not be a WaveNode. Raising here sends
    // the failure through onRender, which marks the layer broken, instead of using a null pointer
    // below.
    if (!node) engine::raise("fish: WaveNode made no wave strip");
    addChild(node, ZoderConfig::wave);
    cp(*node, 506 + xOffset(), 225);
    node->setScale(1.2);
    node->seaCycleMove();
}

void MainBase::getLight(double delayTime, int flag, Vec2 pos) {
    AnimalArmatureBase::Params params;
    params.file = "armature/fish/lightRAY";
    params.armatureName = "light";
    params.animName = "bright";
    auto ray = std::make_shared<AnimalArmatureBase>(params);
    ray->setName("fishLight");
    ray->unbindTouch();
    addChild(ray, ZoderConfig::ui - 1);
    cp(*ray, pos.x, pos.y);
    // flag gives the direction of the first sway: 1 goes 20 right and back, -1 goes 20 left and
    // back. The two moves cancel out, so the ray does not drift.
    ray->cycle({ValueList{"moveBy", 0.5, Vec2{20.0 * flag, 0}}, ValueList{"moveBy", 0.5, Vec2{-20.0 * flag, 0}}});
    PlayOptions loop;
    loop.loop = 1;
    ray->play(Value("bright"), 30.0 / 60, loop);
    // The ray itself holds the delayed call. A shared pointer in the lambda would make the ray own
    // itself until the call had run.
    std::weak_ptr<AnimalArmatureBase> weakRay = ray;
    // The clip is already playing; this second play after delayTime gives rays with different
    // delays a different start.
    ray->delayCall(
        [weakRay, loop] {
            if (auto r = weakRay.lock()) r->play(Value("bright"), 30.0 / 60, loop);
        },
        delayTime);
}

void MainBase::loadLight() {
    struct Ray {
        double delay;
        int flag;
        double x, y;
    };
    for (auto r : {Ray{0.5, 1, 127, 133}, Ray{0, 1, 197, 133}, Ray{0.8, 1, 257, 133}, Ray{1, -1, 575, 122},
                   Ray{0.3, -1, 645, 122}, Ray{0.4, -1, 725, 122}})
        getLight(r.delay, r.flag, {r.x + xOffset(), r.y});
}

void MainBase::loadFrameBig() {
    auto frame = sprite("fish/framebig.png");
    frame->setName("fishFrameBig");
    addChild(frame, ZoderConfig::ui);
    cp(*frame, 858 + xOffset() + kBorderOffset, 328);
}

void MainBase::loadFrameSmall() {
    _frameSmall = std::make_shared<PulseSprite>("fish/framesmall.png", CountEffects::kPanelPulse);
    _frameSmall->setName("fishFrameSmall");
    addChild(_frameSmall, ZoderConfig::ui);
    cp(*_frameSmall, 850 + xOffset() + kBorderOffset, 492);
}

std::shared_ptr<FishBase> MainBase::getFish(const std::string& name, const std::string& type) {
    // The random shift of up to 30 either way is applied before the end point is worked out, so
    // start and end share one y and the path is level. A start with x above 0 counts as the right
    // side and ends at -100; otherwise the end is w + 100.
    Vec2 start = FishDataMange::getFishPoint() + Vec2{0, double(qx::RD::number(-30, 30))};
    Vec2 end = start.x > 0 ? Vec2{-100, start.y} : Vec2{qx::V::w() + 100, start.y};
    auto cls = LFactory::createFishByType(type);
    if (!cls) engine::raise("fish: no fish class for the type " + type);
    const auto& arm = FishArmatureConfig::get(name);
    auto fish = cls->createAs<FishBase>(Value(engine::ValueMap{{"file", arm.file},
                                                               {"armatureName", arm.armatureName},
                                                               {"animName", FishBase::kSwim},
                                                               {"id", name},
                                                               {"pointStart", start},
                                                               {"pointEnd", end},
                                                               {"type", type},
                                                               {"speed", qx::RD::number(80, 150)}}));
    if (!fish) engine::raise("fish: " + cls->module + " made no fish");
    // The fish will be a child of this layer and keeps the callback, so a shared pointer here
    // would make each own the other. The cast is sound because the weak pointer refers to this
    // very layer.
    std::weak_ptr<engine::Node> self = weak();
    fish->setFnForBeginFishing([self](FishBase& f) {
        if (auto s = self.lock()) static_cast<MainBase&>(*s).fnForBeginFishing(f);
    });
    fish->setScale(arm.scale);
    fish->setLocalZ(ZoderConfig::fish);
    return fish;
}

// Puts a fish part-way along its route: y comes from its spawn point, but x is the caller's. The
// position must be set before fnForSwimming starts the movement, and createFish in MainLogic keeps
// the same order.
void MainBase::addFirstFish(const std::string& kind, const std::string& type, double x) {
    auto fish = getFish(kind, type);
    addChild(fish, ZoderConfig::fish);
    cp(*fish, x, fish->_pointStart.y);
    fish->fnForSwimming();
}

// Gives the round five wanted fish: four at once between x 100 and w - 100, and one after a second
// at x -100 or w + 100. That is below the smallest count of 6, so a round also needs fish from
// MainLogic::createFish.
void MainBase::loadFishObj() {
    double w = qx::V::w();
    for (int i = 0; i < 4; ++i) addFirstFish(kind_, "obj", qx::RD::number(100, int(w - 100)));
    std::weak_ptr<engine::Node> self = weak();
    delayCall(
        [self, w] {
            if (auto s = self.lock()) {
                auto& layer = static_cast<MainBase&>(*s);
                layer.addFirstFish(layer.kind_, "obj", qx::RD::boolean() ? -100 : w + 100);
            }
        },
        1);
}

void MainBase::loadFishOther() {
    double w = qx::V::w();
    // The round began with the other-kind bag empty, so these two draws come from one pass of four
    // and give two different kinds.
    for (int i = 0; i < 2; ++i) addFirstFish(FishDataMange::getFishOther(), "other", qx::RD::number(100, int(w - 100)));
}

void MainBase::loadFishs() {
    loadFishObj();
    loadFishOther();
}

void MainBase::loadNumber() {
    // Shows the wanted count at first. From the first catch on, fnForAddNumber replaces it with
    // the number caught so far.
    _numberSprite = std::make_shared<NumberSprite>(NumberSprite::Params{kNumberPrefix, count_});
    _numberSprite->setName("fishNumber");
    addChild(_numberSprite, ZoderConfig::ui);
    cp(*_numberSprite, 849 + xOffset() + kBorderOffset, 493);
}

void MainBase::loadAssociationFish() {
    auto bubble = sprite("fish/association/frame.png");
    bubble->setName("fishAssociation");
    addChild(bubble, 0);
    cp(*bubble, 524 + xOffset(), 466);
    bubble->setScale(1.2);
    auto kind = sprite("fish/association/" + kind_ + ".png");
    // Kind and number are children of the bubble, so their positions are in its coordinates and
    // they bob with it. Its scale multiplies theirs: the kind is drawn at 0.8 * 1.2 = 0.96 and the
    // number at 0.7 * 1.2 = 0.84.
    bubble->addChild(kind);
    kind->setPosition(95, 60);
    kind->setScale(0.8);
    auto number = sprite("fish/number/" + std::to_string(count_) + ".png");
    bubble->addChild(number);
    number->setPosition(155, 60);
    number->setScale(0.7);
    bubble->cycle({ValueList{"moveBy", 1, Vec2{0, -5}}, ValueList{"moveBy", 1, Vec2{0, 5}}});
}

void MainBase::loadClearframeFishs() {
    int k = 0;
    for (auto point : FishDataMange::getClearFishPoint(count_)) {
        auto slot = std::make_shared<PulseSprite>("fish/fish/clearframe/" + kind_ + ".png", kSlotPulse);
        // _value is the slot number counted from 1, while the vector index starts at 0. The slots
        // must stay in this order: catch k shows slot k, and the value later sets the height of
        // the jump into the bucket.
        slot->_value = ++k;
        slot->setName("fishSlot." + std::to_string(k));
        addChild(slot, ZoderConfig::ui);
        cp(*slot, point.x + xOffset() + kBorderOffset, point.y);
        slot->setVisible(false);
        _clearframeFishs.push_back(slot);
    }
}

Vec2 MainBase::slotPoint(int k) const {
    // The test for k below 1 is needed for 0, which would pass the size test and then index with a
    // huge unsigned number. With six slots, 1 to 6 are accepted and 7 raises.
    if (k < 1 || size_t(k) > _clearframeFishs.size()) engine::raise("fish: no slot " + std::to_string(k));
    return _clearframeFishs[size_t(k - 1)]->position();
}

std::shared_ptr<engine::Node> MainBase::loadMask() {
    qx::NodeMaskParams params;
    params.contentSize = {qx::V::w(), qx::V::h() * host::app().globals.Y_FACTOR};
    params.color = qx::COLOR3_BLACK;
    auto mask = qx::U::loadNodeMask(params);
    mask->setName("fishMask");
    mask->setAnchor({0, 0});
    // One step below the ui layer, so the mask darkens the sea and its fish while the slots and
    // frames stay in front of it.
    addChild(mask, ZoderConfig::ui - 1);
    engine::TouchHandlers swallow;
    swallow.began = [](double, double) { return engine::TouchClaim::Swallow; };
    mask->bindTouch({}, swallow);
    // Starts fully transparent and darkens over one second. The swallowing handlers are already
    // bound, so touches are claimed during the fade as well.
    mask->setOpacity(0);
    mask->fadeTo(1, 220);
    mask_ = mask;
    return mask;
}

std::shared_ptr<PulseSprite> MainBase::loadBucket(const std::string& img) {
    auto bucket = std::make_shared<PulseSprite>(img, kBucketPulse);
    addChild(bucket, 0);
    cp(*bucket, 259 + xOffset(), 341);
    bucket->setScale(0.3);
    // Grows from 0.3 to full size while moving, both in one second. MainLogic::fnForEnd waits 1.2
    // s before it makes the slots tappable, so lengthening this means lengthening that wait.
    bucket->union_({ValueList{"scaleTo", 1, 1}, ValueList{"moveTo", 1, LTools::CP(390 + xOffset(), 200)}});
    return bucket;
}

// Builds the bucket as two halves with room between them: back at ui - 1, front at ui + 2. A
// jumping slot fish is lowered to ui + 1 on its way, so it passes in front of the back half and
// behind the front one.
void MainBase::loadBuckets() {
    _bucketb = loadBucket("fish/bucket/bucketback.png");
    _bucketb->setName("fishBucketBack");
    _bucketb->setLocalZ(ZoderConfig::ui - 1);
    auto water = sprite("fish/bucket/water/water1.png");
    _bucketb->addChild(water);
    water->setPosition(230, 222);
    water->setScale(1.3);
    water->cycle(ValueList{qx::framesStep("fish/bucket/water/water", 3, 0.2)});  // a list of one step
    _bucketf = loadBucket("fish/bucket/bucketfront.png");
    _bucketf->setName("fishBucketFront");
    _bucketf->setLocalZ(ZoderConfig::ui + 2);
    loadBucketNumber();
}

void MainBase::loadBucketNumber() {
    _bucketNumber = std::make_shared<NumberSprite>(NumberSprite::Params{kBucketNumberPrefix, 1});
    _bucketNumber->setName("fishBucketNumber");
    // The number hangs on the front half and moves and pulses with it, so loadBuckets must create
    // that half first; otherwise the number has no parent and is not drawn. It stays hidden until
    // the first fish lands.
    if (_bucketf) _bucketf->addChild(_bucketNumber);
    _bucketNumber->setPosition(240, 90);
    _bucketNumber->setVisible(false);
    _bucketNumber->setScale(0.5);
}

void MainBase::loadWaters() {
    auto splash = sprite("fish/bucket/splash/splash1.png");
    splash->setName("fishSplash");
    addChild(splash, ZoderConfig::ui + 2);
    cp(*splash, 420 + xOffset(), 330);
    // Five frames of 0.1 s, then the sprite removes itself after half a second, so several
    // landings can each have their own splash.
    splash->line({qx::framesStep("fish/bucket/splash/splash", 5, 0.1), ValueList{"remove"}});
}

std::shared_ptr<engine::ParticleSystem> MainBase::loadFramBornParticle(Vec2 point) {
    return CountEffects::loadFramBornParticle(*this, point, ZoderConfig::ui);
}

std::shared_ptr<engine::ParticleSystem> MainBase::loadBucketBoom(int num) {
    return CountEffects::loadParticleBoom(*this, num, LTools::CP(400 + xOffset(), 350), ZoderConfig::ui + 2,
                                          kBucketParticle);
}

void MainBase::loadFinger(Vec2 point) {
    // Drops an earlier finger first, so there is at most one and _finger refers to the one on
    // screen.
    removeFinger();
    _finger = sprite("fish/finger/finger1.png");
    _finger->setName("fishFinger");
    addChild(_finger, ZoderConfig::ui + 1);
    _finger->setPosition(point + Vec2{30, -30});
    _finger->setScale(0.6);
    // Plays frames 1, 2, 3 and then 3, 2, 1, so the press and the release join without a jump.
    _finger->cycle(
        {qx::framesStep("fish/finger/finger", 3, 0.1),
         qx::framesStep({"fish/finger/finger3.png", "fish/finger/finger2.png", "fish/finger/finger1.png"}, 0.1)});
}

void MainBase::removeFinger() {
    if (!_finger) return;
    _finger->remove();
    // Clearing the pointer makes a second call harmless and keeps finger() from returning a node
    // that has left the layer.
    _finger.reset();
}

std::shared_ptr<engine::ParticleSystem> MainBase::loadFlower(int id) {
    auto flower =
        CountEffects::addParticle(*this, kFlowersParticle, LTools::CP(qx::V::w() / 2, 620), ZoderConfig::ui + 3);
    // addParticle may give no system; the null is then handed back, and loadFlowers goes on with
    // the next id.
    if (flower) {
        flower->setTexture("common/particle/flowers/" + std::to_string(id) + ".png");
        flower->setEmissionRate(10);
    }
    return flower;
}

void MainBase::loadFlowers() {
    // One system per picture, since each has a single texture. At a rate of 10 each, the six
    // together emit about 60 flowers a second.
    for (int id = 1; id <= 6; ++id) loadFlower(id);
}

std::shared_ptr<engine::ParticleSystem> MainBase::loadParticle(Vec2 pointStart, Vec2 pointEnd, double time,
                                                               double height) {
    return CountEffects::loadJumpParticle(*this, pointStart, pointEnd, time, height, ZoderConfig::ui);
}

}  // namespace number::fish
