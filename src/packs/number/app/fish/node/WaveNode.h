// The wave strip along the sea surface: a sprite whose repeating texture slides one texel to the
// right every `speed` seconds.
#pragma once
#include <string>

#include "engine/value.h"
#include "framework/classes.h"

namespace number::fish {

class WaveNode : public qx::SpriteClass {
public:
    static constexpr const char* kModule = "app.fish.node.WaveNode";
    static constexpr const char* kClassName = "WaveNode";
    static constexpr const char* kImage = "fish/wave.png";

    // {img ("fish/wave.png"), speed (1/60 s)}
    explicit WaveNode(const engine::Value& params = {});
    void onRender() override;
    // Linear filtering and repeat wrapping, then the endless scroll.
    void seaCycleMove();
    // One scroll step: the offset goes down by one, back to 0 after a whole width; the texture
    // window's left edge is the offset modulo the width.
    void scrollStep();

    int offset() const { return offset_; }

    std::string _img = kImage;
    double _speed = 1.0 / 60;

private:
    int offset_ = 0;
};

// The window's left edge for an offset: the floor modulo, in [0, width).
int waveWindowX(int offset, int width);

}  // namespace number::fish
