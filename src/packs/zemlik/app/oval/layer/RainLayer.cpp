/*
 * Runs two kinds of rain over the pitaya, both reaching the owner through a weak pointer. The
 * drizzle is paced by touches: addTouchCount shortens the wait, randomRaindrop repeats itself with
 * that wait, and each drop made by showRaindrop pales the masks a little. The heavy rain starts
 * from a cloud tap, sends timed waves of batch drops and then lets the clouds go. Both end in
 * stopDropRain, which the owner calls once it hears that the clouds are leaving, and which finally
 * takes the layer out of the scene.
 */
#include "packs/zemlik/app/oval/layer/RainLayer.h"

#include <algorithm>

#include "engine/error.h"
#include "framework/action_lists.h"
#include "framework/display.h"
#include "framework/random.h"
#include "host/app.h"
#include "packs/zemlik/app/common/scene/ZemlikScene.h"
#include "packs/zemlik/app/oval/node/Eye.h"
#include "packs/zemlik/com/sound.h"

namespace zemlik::oval {

namespace {

using engine::Value;
using engine::ValueList;
using engine::Vec2;

constexpr double kDropScales[] = {0.5, 0.6, 0.7};
constexpr const char* kClouds[] = {"kpt/shape3/item4/cloud_1.png", "kpt/shape3/item4/cloud_2.png",
                                   "kpt/shape3/item4/cloud_3.png"};
constexpr double kCloudX[] = {482, 600, 728};     // left, centre, right
// The centre cloud leads and the right one comes last; showBlackClouds counts on this when it
// hangs the layer's touch binding on the third cloud.
constexpr double kCloudDelay[] = {0.2, 0.0, 0.4};  // arriving and leaving

double dropScale() { return kDropScales[qx::RD::number(0, 2)]; }

}  // namespace

Rain::Rain(const Value& params) : qx::LayerClass(params) {
    setName("rainLayer");
    auto owner = params["mainLayer"].isNode() ? params["mainLayer"].asNode() : nullptr;
    if (!owner || !dynamic_cast<RainOwner*>(owner.get())) engine::raise("Rain: mainLayer is required");
    mainLayer = owner;
    params_ = Value{};  // the owner holds this layer: keep no strong way back
}

// Null once the owner is gone, so ask anew and test each time. The plain pointer keeps nothing
// alive and is not to be stored.
RainOwner* Rain::owner() const {
    auto o = mainLayer.lock();
    return dynamic_cast<RainOwner*>(o.get());
}

double Rain::top() const { return 540 * host::app().globals.Y_FACTOR; }
double Rain::ox() const { return host::app().globals.X_OFFSET + host::app().globals.MOVE_CENTRE; }

void Rain::onRender() {
    qx::LayerClass::onRender();
    showBlackClouds();
    loadResourceOfDrip();
}

// Two handles play the same kRain: soundRain is the looping drizzle, rainSound the heavy rain.
// Both are stopped here, because after this no one holds a handle to end them with.
void Rain::onDestructor() {
    qx::LayerClass::onDestructor();
    if (soundRain) sound::stopSound(*soundRain);
    soundRain.reset();
    stopHeavySound();
}

void Rain::stopHeavySound() {
    if (rainSound) sound::stopSound(*rainSound);
    rainSound.reset();
}

engine::TouchClaim Rain::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_NO_SWALLOW; }

void Rain::showBlackClouds() {
    std::shared_ptr<engine::Sprite>* fields[] = {&cloudL, &cloudC, &cloudR};
    for (int i = 0; i < 3; ++i) {
        auto cloud = qx::D::img(kClouds[i]);
        cloud->setName(i == 0 ? "cloudL" : i == 1 ? "cloudC" : "cloudR");
        cloud->setAnchor({0.5, 1});
        cloud->setScale(0.7);
        cloud->setPosition(kCloudX[i] + ox(), top() + 200);
        addChild(cloud, 20);
        *fields[i] = cloud;
    }
    bindTouchClouds();
    sound::playEffect(kCloudDown);
    for (int i = 0; i < 3; ++i) {
        auto& cloud = *fields[i];
        const double x = kCloudX[i] + ox();
        ValueList steps{qx::delayStep(kCloudDelay[i]), ValueList{"moveTo", 0.3, Vec2{x, top() + 20}},
                        ValueList{"moveTo", 0.2, Vec2{x, top()}}};
        // The right cloud lands after 0.4 + 0.3 + 0.2 = 0.9 s, so the layer binds its own touch
        // when all three are down. The clouds are bound earlier, before they move.
        if (i == 2) steps.push_back(qx::weakStep(*this, [](Rain& r) { r.bindTouch(); }));
        cloud->line(steps);
    }
}

void Rain::loadResourceOfDrip() {
    batchNode = engine::SpriteBatch::create(kDrop);
    batchNode->setName("rainBatch");
    // At (0, 0) a drop's position in the batch is also its position in the layer; createDrip hands
    // it to createSpray unconverted.
    batchNode->setPosition(0, 0);
    addChild(batchNode, 15);
}

void Rain::bindTouchClouds() {
    bindTouchCloud(cloudL);
    bindTouchCloud(cloudC);
    bindTouchCloud(cloudR);
}

void Rain::bindTouchCloud(const std::shared_ptr<engine::Sprite>& cloud) {
    engine::TouchOptions cool;
    cool.pnCool = true;
    cool.coolTime = 1.0;
    // The cloud holds this handler, so a strong pointer to the cloud inside it would keep the
    // cloud alive by itself.
    std::weak_ptr<engine::Node> weak = this->weak();
    std::weak_ptr<engine::Node> weakCloud = cloud;
    cloud->bindTouch(cool, {[weak, weakCloud](double, double) {
                                auto self = weak.lock();
                                auto c = weakCloud.lock();
                                if (!self || !c) return engine::TouchClaim::Decline;
                                auto& rain = static_cast<Rain&>(*self);
                                rain.actScaleCloud(*c);
                                auto* o = rain.owner();
                                if (o && o->pitayaTouches == 3) {
                                    // Spent before the rain starts, so the next cloud tap only
                                    // makes the cloud shrink and swell.
                                    o->pitayaTouches = 0;
                                    rain.dropRainByTouchPitaya();
                                    if (o->pitaya2) o->pitaya2->play("hlgbianbai", 1.0 / 8);
                                }
                                // Claimed, so the cool-down starts; not swallowed.
                                return qx::SIGN_TOUCH_BEGAN_NO_SWALLOW;
                            },
                            nullptr, nullptr});
}

void Rain::actScaleCloud(engine::Node& cloud) {
    cloud.line({ValueList{"scaleTo", 0.1, 0.63}, ValueList{"scaleTo", 0.1, 0.7}});
}

void Rain::dropRainByTouchPitaya() {
    heavyRain_ = true;
    // Twenty columns 18 apart: before ox is added, i = 1 gives 445 + 9 = 454 and i = 20 gives 445
    // + 351 = 796.
    for (int i = 1; i <= 20; ++i) starts_[size_t(i - 1)] = {445 + (i - 0.5) * 18 + ox(), top() - 120};
    stopHeavySound();  // never two held at once
    rainSound = sound::playEffect(kRain);
    ValueList waves;
    int passes = 1;
    // passes goes 1, 2, 3, 3, 3, 3 and is copied into each step, as the steps run after this loop
    // is over. That makes 15 passes of 4 drops, 60 in all, and six waits of 0.5 s put the end at 3
    // s.
    for (int wave = 0; wave < 6; ++wave) {
        waves.push_back(qx::weakStep(*this, [passes](Rain& r) {
            for (int p = 0; p < passes; ++p) r.createBigRain();
        }));
        waves.push_back(qx::delayStep(0.5));
        passes = std::min(passes + 1, 3);
    }
    waves.push_back(qx::weakStep(*this, [](Rain& r) {
        r.stopHeavySound();
        r.removeClouds();
    }));
    line(waves);
}

void Rain::createBigRain() {
    // One random column from each group of five (0 to 4, 5 to 9 and so on), so the four drops of a
    // pass spread over the width and never share a column.
    for (int quarter = 0; quarter < 4; ++quarter) createDrip(starts_[size_t(qx::RD::number(quarter * 5, quarter * 5 + 4))]);
}

void Rain::createDrip(Vec2 start) {
    const double yf = host::app().globals.Y_FACTOR;
    const double scale = dropScale();
    auto drop = batchNode->addSprite();
    drop->setScale(scale);
    drop->setPosition(start);
    ++heavyDrops_;
    const double delay = qx::RD::number(0, 8) / 10.0;
    // With yf 1 a drop starts at 540 - 120 = 420 and takes (420 - 20) / 600, about 0.67 s, to
    // reach y 60. One from the last wave (2.5 s) with the longest delay (0.8 s) lands near 3.97 s,
    // when the clouds are already leaving.
    const double fall = (start.y - (220 * yf - 200)) / 600;
    const Vec2 end{start.x - 10, 220 * yf - 160};
    std::weak_ptr<engine::Node> weakDrop = drop;
    drop->line({ValueList{"hide"}, qx::delayStep(delay), ValueList{"show"}, ValueList{"moveTo", fall, end},
                ValueList{"hide"}, qx::weakStep(*this, [weakDrop, scale](Rain& r) {
                    if (auto* o = r.owner()) o->pitayaCreateWaterlogging();
                    if (auto d = weakDrop.lock()) r.createSpray(d->position(), scale);
                })});
}

void Rain::createSpray(Vec2 point, double scale) {
    auto spray = qx::D::img(kDrop);
    spray->setName("spray");
    spray->setPosition(point);
    spray->setScale(scale);
    addChild(spray, 15);
    spray->line({qx::framesStep(kDropFrames, 5, 0.1), ValueList{"remove"}});
}

void Rain::removeClouds() {
    std::shared_ptr<engine::Sprite> clouds[] = {cloudL, cloudC, cloudR};
    for (int i = 0; i < 3; ++i) {
        auto& cloud = clouds[i];
        // After a heavy rain this runs twice, at the end of the waves and again from stopDropRain;
        // the flag keeps a cloud from starting its way up a second time.
        if (!cloud || cloudLeaving_[size_t(i)] || !cloud->parent()) continue;
        cloudLeaving_[size_t(i)] = true;
        const double x = cloud->position().x;
        cloud->line({qx::delayStep(kCloudDelay[i]), ValueList{"moveTo", 0.2, Vec2{x, top() + 20}},
                     ValueList{"moveTo", 0.3, Vec2{x, top() + 200}}, ValueList{"remove"}});
    }
    if (auto* o = owner()) o->setPitayaDropClouds(false);
}

void Rain::stopDropRain() {
    if (soundRain) {
        if (auto* o = owner()) o->pitayaKillEyes_eyesNode();
        sound::stopSound(*soundRain);
        soundRain.reset();
    }
    stopHeavySound();
    setTouchState(engine::TouchState::Off);
    isStopDropRain = true;
    // Ends the self-repeating drizzle. It has to come before the line below, which it would
    // otherwise stop as well.
    stopAllActions();
    // The slowest cloud needs 0.4 + 0.2 + 0.3 = 0.9 s, which fits into the 1.2 s wait. The owner
    // is told first and the removal comes last, since the steps before it still use the layer.
    line({qx::delayStep(0.5), qx::weakStep(*this, [](Rain& r) {
              sound::playEffect(kCloudUp);
              r.removeClouds();
          }),
          qx::delayStep(1.2), qx::weakStep(*this, [](Rain& r) {
              if (auto* o = r.owner()) o->pitayaStopRainDrop();
              r.hide();
              if (auto* scene = zemlikSceneOf(r); scene && scene->rainLayer.get() == &r) scene->rainLayer = nullptr;
              r.remove();
          })});
}

void Rain::addTouchCount(int n) {
    touchCount += n;
    // The wait between drizzle drops: 0.5 s after one touch, 0.25 after two, 0.125 after four.
    ctrlValue = oppositeRatio(touchCount, 0.5);
}

double Rain::getCtrlValue() {
    // The looping drizzle starts only once a touch has been counted.
    if (ctrlValue < 0.15 && rainSoundIndex != 1 && touchCount >= 1) {
        // Set once and not put back, so the loop starts a single time, at the fourth touch at the
        // earliest (0.5 / 4 = 0.125). Once showRaindrop has ended it, it stays silent.
        rainSoundIndex = 1;
        auto handle = sound::playEffect(kRain, true);
        if (soundRain) sound::stopSound(*soundRain);
        soundRain = handle;
    }
    return ctrlValue;
}

void Rain::showRaindrop(double x, double y) {
    // Past the cap no drop is made and the loop is ended. maskLayerDesalt lifts the count over the
    // cap as soon as the masks are clear.
    if (rainCount >= rainCountMax) {
        if (soundRain) sound::stopSound(*soundRain);
        soundRain.reset();
        return;
    }
    auto drop = qx::D::img(kDrop);
    drop->setName("drizzleDrop");
    drop->setPosition(x, y);
    drop->setScale(dropScale());
    addChild(drop, 19);
    ++rainCount;
    // getRainDropParams: a drop at or below y 100 does not fall.
    const double r = std::max(0.0, (y - 100) / 370);
    // From y 470 r is 1, a fall of 0.5 s by (-50, -370); from y 285 it is 0.5, a fall of 0.25 s by
    // (-25, -185).
    const Vec2 by = r > 0 ? Vec2{-50 * r, -(y - 100)} : Vec2{0, 0};
    std::weak_ptr<engine::Node> weakDrop = drop;
    // Up to three touches each landing has its own drip sound; from the fourth the value is under
    // 0.15 and the loop takes over.
    drop->line({ValueList{"moveBy", 0.5 * r, by}, qx::weakStep(*this, [](Rain& rain) {
                    if (rain.getCtrlValue() >= 0.15) sound::playEffect(kDripSound);
                }),
                qx::framesStep(kDropFrames, 5, 0.1), qx::weakStep(*this, [](Rain& rain) {
                    if (!rain.isCallShowWaterlogging && rain.rainCount > 7) {
                        rain.isCallShowWaterlogging = true;
                        if (auto* o = rain.owner()) o->pitayaCreateWaterlogging();
                    }
                }),
                ValueList{"remove"}});
    maskLayerDesalt();
}

void Rain::maskLayerDesalt() {
    if (rainCount < 10) return;
    // The tenth drop is the first to count and gives 195, the 42nd gives 3. The 43rd would give
    // -3, so the opacity is held at 0 and rainCount jumps to 129, which ends the drizzle.
    int opacity = 255 - 6 * rainCount;
    if (opacity < 0) {
        opacity = 0;
        rainCount = rainCountMax + 1;
    }
    auto* o = owner();
    if (!o) return;
    if (o->mask) o->mask->setOpacity(opacity);
    if (o->eyeL) o->eyeL->maskUp->setOpacity(opacity);
    if (o->eyeR) o->eyeR->maskUp->setOpacity(opacity);
    if (o->smokeParticle) o->smokeParticle->setOpacity(opacity);
}

void Rain::randomRaindrop() {
    if (isStopDropRain) return;
    // Read once a round, so a new touch shortens the next wait and not the one already running.
    const double wait = getCtrlValue();
    line({qx::weakStep(*this, [](Rain& r) {
              if (r.touchCount >= 1) r.showRaindrop(qx::RD::number(300, 700) + r.ox(), 470);
          }),
          qx::delayStep(wait), qx::weakStep(*this, [](Rain& r) {
              if (!r.isStopDropRain) r.randomRaindrop();
          })});
}

}  // namespace zemlik::oval
