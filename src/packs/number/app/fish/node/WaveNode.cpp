#include "packs/number/app/fish/node/WaveNode.h"

#include "engine/actions.h"

namespace number::fish {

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
    std::weak_ptr<engine::Node> self = weak();
    std::vector<engine::ActionPtr> steps;
    steps.push_back(std::make_unique<engine::Delay>(_speed));
    steps.push_back(std::make_unique<engine::CallFunc>([self] {
        if (auto s = self.lock()) static_cast<WaveNode&>(*s).scrollStep();
    }));
    runAction(engine::Repeat(engine::sequence(std::move(steps)), 0));
}

void WaveNode::scrollStep() {
    auto size = contentSize();
    int w = int(size.width);
    --offset_;
    if (-offset_ == w) offset_ = 0;
    setTextureRect({double(waveWindowX(offset_, w)), 0, size.width, size.height});
}

}  // namespace number::fish
