// The counting pack's loading scene: the shared loading scene with the pack's loading picture.
// Parameters as in shared::LoadingScene (scene, transitionType, time, more.hold).
#pragma once
#include "packs/shared/scene/LoadingScene.h"

namespace number {

class LoadingScene : public shared::LoadingScene {
public:
    static constexpr const char* kImage = "common/loading/loading.png";
    explicit LoadingScene(const engine::Value& params) : shared::LoadingScene(params, kImage) {}
};

}  // namespace number
