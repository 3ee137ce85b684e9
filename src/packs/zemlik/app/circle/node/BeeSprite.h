// A little bee of the honeycomb game ("app.circle.node.BeeSprite"): it buzzes from one random
// point of the screen to the next until tapped, then shoots off the screen and is gone. At most
// three stay in the creator's list; a fourth pushes the oldest out. The first bee of a parent
// starts the shared buzz, and the last one to leave the screen stops it.
#pragma once
#include <memory>
#include <optional>

#include "engine/geometry.h"
#include "framework/classes.h"
#include "packs/zemlik/app/circle/node/BeeParent.h"

namespace zemlik::circle {

class BeeSprite : public qx::SpriteClass {
public:
    static constexpr const char* kStill = "kpt/shape2/item4/bee/littleBee_1_1.png";
    static constexpr const char* kWings = "kpt/shape2/item4/bee/bee_r_";
    static constexpr const char* kHover = "kpt/shape2/item4/bee/littleBee_3_";
    static constexpr const char* kTrail = "particle/s2/i4/beeFly.plist";
    static constexpr const char* kBuzz = "effect/circle/item4/bee.mp3";
    static constexpr const char* kWingSound = "effect/circle/item4/beeFlay.mp3";
    static constexpr const char* kDieSound = "effect/circle/item4/die.mp3";
    static constexpr size_t kMaxBees = 3;

    BeeSprite(std::shared_ptr<BeeList> beeLittles, bool isFly = true);
    void onRender() override;
    void onDestructor() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;

    // To endPoint at speed px/s; without them, to a random point on the screen at 100 px/s.
    void fly(std::optional<engine::Vec2> endPoint = std::nullopt, std::optional<double> speed = std::nullopt);
    void beeFlotage();
    void die();

    std::shared_ptr<BeeList> beeLittles;
    bool isFly = true;
    std::shared_ptr<engine::Node> flyParticle;
    std::optional<int> soundBeeFlay;
    bool isDie = false;

private:
    BeeParent* beeParent() const;
    void arrive();
};

}  // namespace zemlik::circle
