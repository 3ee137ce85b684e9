/*
 * Gives subclasses empty move and end handlers, so one that needs only a claimed touch overrides
 * nothing, and passes destruction straight to the framework layer.
 */
#include "packs/number/app/common/layer/BaseLayer.h"

namespace number {

void BaseLayer::onRender() {
    qx::LayerClass::onRender();
    bindTouch();
    unbindTouch();
}

void BaseLayer::onDestructor() { qx::LayerClass::onDestructor(); }

engine::TouchClaim BaseLayer::onTouchBegan(double, double) { return qx::SIGN_TOUCH_BEGAN_SWALLOWS; }
void BaseLayer::onTouchMoved(double, double) {}
void BaseLayer::onTouchEnded(double, double) {}

}  // namespace number
