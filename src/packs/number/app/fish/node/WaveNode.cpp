/*
 * Slides a repeating texture under a fixed-size sprite by moving the texture window, not the node.
 * onRender has to load the picture before seaCycleMove, which returns without a texture.
 */
#include "packs/number/app/fish/node/WaveNode.h"

#include "framework/action_lists.h"

namespace number::fish {

// The remainder keeps the sign of a negative offset, so the width is added: offset -1 at width 100
// gives 99, and -100 gives 0.
int waveWindowX(int offset, int width) { return width > 0 ? ((offset % width) + width) % width : 0; }

WaveNode::WaveNode(const engine::Value& params) : qx::SpriteClass(params) {
    if (auto img = params["img"].string()) _img = *img;
    if (auto s = params["speed"].number()) _speed = *s;
    setName("fishWave");
}

void WaveNode::onRender() {
    qx::SpriteClass::onRender();
    // A missing picture shows the labelled box, reported once, and the sea plays on.
    loadPictureOrStandIn(_img);
}

void WaveNode::seaCycleMove() {
    if (!texture()) return;
    texture()->params.linear = true;
    texture()->params.repeat = true;
    texture()->touch();
    cycle({qx::delayStep(_speed), qx::weakStep(*this, [](WaveNode& wave) { wave.scrollStep(); })});
}

void WaveNode::scrollStep() {
    auto size = contentSize();
    int w = int(size.width);
    --offset_;
    if (-offset_ == w) offset_ = 0;
    setTextureRect({double(waveWindowX(offset_, w)), 0, size.width, size.height});
}

}  // namespace number::fish
