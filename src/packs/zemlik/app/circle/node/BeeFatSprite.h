// The fat bee of the honeycomb game ("app.circle.node.BeeFatSprite"): it squeezes out of the
// honeycomb, pops free, sits dizzy under circling stars, then flies off the screen laughing and
// tells the scene's main layer that its act has ended. At most two stay in the creator's list.
#pragma once
#include <memory>
#include <optional>

#include "framework/classes.h"
#include "packs/zemlik/app/circle/node/BeeParent.h"

namespace zemlik::circle {

class BeeFatSprite : public qx::SpriteClass {
public:
    static constexpr const char* kStill = "kpt/shape2/item4/fat_bee/bee_1_1.png";
    static constexpr const char* kSqueeze = "kpt/shape2/item4/fat_bee/bee_1_";
    static constexpr const char* kPop = "kpt/shape2/item4/fat_bee/bee_2_";
    static constexpr const char* kDizzy = "kpt/shape2/item4/fat_bee/bee_3_";
    static constexpr const char* kFlying = "kpt/shape2/item4/fat_bee/bee_4_";
    static constexpr const char* kStar = "star1.png";
    static constexpr const char* kHelloPrefix = "effect/circle/item4/fatBeeHello";
    static constexpr const char* kStruggle = "effect/circle/item4/fatBeeStruggle.mp3";
    static constexpr const char* kShove = "effect/circle/item4/shove.mp3";
    static constexpr const char* kStarSound = "effect/circle/item4/showStarParticle.mp3";
    static constexpr const char* kLaugh = "effect/circle/item4/fatBeeLaugh.mp3";
    static constexpr size_t kMaxBees = 2;

    explicit BeeFatSprite(std::shared_ptr<BeeList> beeFats);
    void onRender() override;
    void onDestructor() override;
    // Claimed, nothing else.
    engine::TouchClaim onTouchBegan(double x, double y) override;

    std::shared_ptr<BeeList> beeFats;
    std::shared_ptr<engine::Node> starParticle;
    std::optional<int> soundFatBeeHello, soundFatBeeStruggle, soundStarParticle, soundFatBeeLaugh;

private:
    BeeParent* beeParent() const;
    void popOut();
    void dizzy();
    void flyOff();
    void landed();
};

}  // namespace zemlik::circle
