// One outlined place on the shelf. Shows the outline while empty, pulses a glow while an item is
// held, and shows the full picture once filled. It takes no touch.
#pragma once
#include <memory>
#include <string>

#include "engine/sprite.h"
#include "framework/classes.h"

namespace number::goods {

struct GoustBaseParams {
    std::string img = "node.png";       // the full picture, once filled
    std::string imgLine = "node.png";   // the outline, while empty
    std::string imgLight = "node.png";  // the glow
};

class GoustBase : public qx::SpriteClass {
public:
    static constexpr double kGlowHalfCycle = 0.5;

    explicit GoustBase(GoustBaseParams params);

    // A pulsing glow at the slot's centre, replacing any earlier one.
    void loadLight();
    void removeLight();
    bool hasLight() const { return light_ != nullptr; }
    std::shared_ptr<engine::Sprite> light() const { return light_; }
    // Shows the full picture: the slot is filled.
    void fnForChangeImg();
    bool isFilled() const { return filled_; }

private:
    GoustBaseParams images_;
    std::shared_ptr<engine::Sprite> light_;
    bool filled_ = false;
};

}  // namespace number::goods
