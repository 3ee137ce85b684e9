// The button layer of every drawing-pack scene: the layer the shape scenes put their
// encouragement on, and the move on to the next shape scene.
#pragma once
#include "framework/classes.h"

namespace zemlik {

class ButtonLayer : public qx::LayerClass {
public:
    ButtonLayer();
    // In a shape scene: on to the next shape (ControllInfo::getNextSceneName) through the loading
    // scene, once; elsewhere nothing (logged).
    void btnBackforwardEvent();

private:
    bool leaving_ = false;
};

}  // namespace zemlik
