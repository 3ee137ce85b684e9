// The pitaya's rain ("app.oval.layer.RainLayer"): three dark clouds drop in; once the pitaya has
// been touched three times a cloud tap starts a heavy rain of 60 drops (one sprite batch), every
// landed drop asking the owner for a puddle, while the pitaya turns white; 3 s later the clouds
// rise away. The owner may also drive a touch-paced drizzle and stop everything (stopDropRain),
// after which the layer removes itself. Made with {mainLayer = the owner}, a RainOwner.
#pragma once
#include <array>
#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "engine/sprite.h"
#include "engine/sprite_batch.h"
#include "framework/classes.h"
#include "packs/zemlik/app/common/tools/DragonBone.h"

namespace zemlik::oval {

class Eye;

// What the rain reads and writes on its owner.
class RainOwner {
public:
    virtual ~RainOwner() = default;
    virtual void pitayaCreateWaterlogging() = 0;
    virtual void pitayaStopRainDrop() = 0;
    virtual void pitayaKillEyes_eyesNode() = 0;
    // The clouds begin to leave (false).
    virtual void setPitayaDropClouds(bool value) = 0;

    int pitayaTouches = 0;
    std::shared_ptr<DBArmature> pitaya2;
    std::shared_ptr<engine::Node> mask;
    std::shared_ptr<Eye> eyeL, eyeR;
    std::shared_ptr<engine::Node> smokeParticle;  // may be absent
};

class Rain : public qx::LayerClass {
public:
    static constexpr const char* kDrop = "kpt/shape3/item4/animations/waterDrop_1_1.png";
    static constexpr const char* kDropFrames = "kpt/shape3/item4/animations/waterDrop_1_";
    static constexpr const char* kCloudDown = "effect/oval/item4/cloudDown.mp3";
    static constexpr const char* kCloudUp = "effect/oval/item4/cloudUp.mp3";
    static constexpr const char* kRain = "effect/oval/item4/rain_1.mp3";
    static constexpr const char* kDripSound = "effect/oval/item4/rain_0.mp3";
    static constexpr int rainCountMax = 128;

    // A script error without params.mainLayer (a RainOwner node).
    explicit Rain(const engine::Value& params);
    void onRender() override;
    void onDestructor() override;
    // Claims without swallowing.
    engine::TouchClaim onTouchBegan(double x, double y) override;

    void stopDropRain();
    // The drizzle.
    void addTouchCount(int n);
    double getCtrlValue();
    void showRaindrop(double x, double y);
    void maskLayerDesalt();
    void randomRaindrop();

    void showBlackClouds();
    void loadResourceOfDrip();
    void bindTouchClouds();
    void bindTouchCloud(const std::shared_ptr<engine::Sprite>& cloud);
    void actScaleCloud(engine::Node& cloud);
    void dropRainByTouchPitaya();
    void createBigRain();
    void createDrip(engine::Vec2 start);
    void createSpray(engine::Vec2 point, double scale);
    void removeClouds();
    static double oppositeRatio(double x, double k) { return x == 0 ? 0 : k / x; }

    bool heavyRainBegan() const { return heavyRain_; }
    int dropsMade() const { return heavyDrops_; }

    std::weak_ptr<engine::Node> mainLayer;
    std::shared_ptr<engine::Sprite> cloudL, cloudC, cloudR;
    std::shared_ptr<engine::SpriteBatch> batchNode;
    std::optional<int> rainSound;
    int touchCount = 0;
    double ctrlValue = 0;
    int rainCount = 0;
    int rainSoundIndex = 0;
    std::optional<int> soundRain;
    bool isCallShowWaterlogging = false;
    bool isStopDropRain = false;

private:
    RainOwner* owner() const;
    double top() const;  // H: 540 Y_FACTOR
    double ox() const;
    void stopHeavySound();

    std::array<engine::Vec2, 20> starts_{};
    std::array<bool, 3> cloudLeaving_{};
    bool heavyRain_ = false;
    int heavyDrops_ = 0;
};

}  // namespace zemlik::oval
