// The oval scene's main layer ("app.oval.layer.MainLayer"): item game 2 is the row of three
// cacti, item game 4 the dark pitaya that the rain washes white; items 1 and 3 are stand-ins.
//
// Cactus row: lean left, right, left (the first is the first cactus); the centre one stands at
// (580 + ox, 245), scale 0.9, where its touch outline lies; the first comes into the centre
// after its 1 s lean; after the third a finale (scaleToCenter) ends the item.
// Pitaya: the armature pitaya2 under its dark mask, the eyes and the rain layer straight on this
// layer. A touch on the pitaya counts pitayaTouches up to 3, turns the pupils toward the finger
// and drives the drizzle; at 3 a cloud tap starts the heavy rain. When the clouds leave, the rain
// is stopped; its end (pitayaStopRainDrop) ends the act.
#pragma once
#include <memory>

#include "engine/sprite.h"
#include "packs/zemlik/app/common/layer/ShapeMainLayer.h"
#include "packs/zemlik/app/oval/layer/RainLayer.h"
#include "packs/zemlik/app/oval/node/CactusSprite.h"
#include "packs/zemlik/app/oval/node/Eye.h"

namespace zemlik::oval {

class Rain;

class Main : public ShapeMain, public CactusOwner, public RainOwner, public EyeOwner {
public:
    static constexpr const char* kGround = "kpt/shape3/item2/ground.png";
    static constexpr const char* kPitayaFile = "kpt/shape3/item4/animations/pitaya";
    static constexpr const char* kPitayaArmature = "pitaya";
    static constexpr const char* kMask = "kpt/shape3/item4/mask.png";
    static constexpr const char* kPuddle = "kpt/shape3/item4/puddle.png";
    static constexpr const char* kSadEyes = "kpt/shape3/item4/animations/eyes_1_1.png";
    static constexpr const char* kHappyEyes = "kpt/shape3/item4/animations/eyes_1_2.png";
    static constexpr int kPitayaTouchesForRain = 3;

    explicit Main(const engine::Value& params = {});
    engine::TouchClaim onTouchBegan(double x, double y) override;

    // CactusOwner
    void removeParticle(const std::shared_ptr<engine::Node>& node, double seconds) override;
    void scaleToCenter() override;
    // RainOwner
    void pitayaCreateWaterlogging() override;
    void pitayaStopRainDrop() override;
    void pitayaKillEyes_eyesNode() override;
    void setPitayaDropClouds(bool value) override;
    // EyeOwner
    engine::Vec2 getCurrentPoint(engine::Vec2 from, engine::Vec2 to, double limit) const override;

    bool isPitayaDropClouds = false;
    std::shared_ptr<Rain> rain() const { return rain_.lock(); }
    int puddles() const { return puddles_; }

protected:
    void loadItem(int n) override;

private:
    void loadCactusRow();
    void loadPitaya();
    void touchPitaya(double x, double y);

    std::weak_ptr<Rain> rain_;
    bool drizzleStarted_ = false;
    int puddles_ = 0;
};

}  // namespace zemlik::oval
