// The pack's base layer: a plain layer (the pack is not built for TV remotes) whose touch is
// bound and at once switched off when it renders, so nothing inside it takes a touch until a
// subclass switches it on. Its own touch-began claims every touch.
#pragma once
#include "framework/classes.h"

namespace number {

class BaseLayer : public qx::LayerClass {
public:
    explicit BaseLayer(const engine::Value& params = {}) : qx::LayerClass(params) {}
    void onRender() override;
    void onDestructor() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;
};

}  // namespace number
