// The loading scene: shows a plain screen with the loading picture for a moment, then switches to
// the scene it was given.
//
// Parameters: scene (required, the built target), transitionType (a director transition into the
// target, such as "fade"; none switches at once), time (seconds of that transition, 0.5 when
// absent), more (a map; its "hold" is how long the loading screen stays, 0.5 s when absent).
#pragma once
#include <memory>
#include <optional>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/value.h"

namespace number {

class LoadingScene : public engine::Scene {
public:
    static constexpr double kHoldSeconds = 0.5;
    static constexpr double kTransitionSeconds = 0.5;
    static constexpr const char* kImage = "common/loading/loading.png";

    explicit LoadingScene(const engine::Value& params);
    void onRender() override;

    std::shared_ptr<engine::Scene> target() const { return target_; }
    double holdSeconds() const { return hold_; }
    const std::optional<engine::Transition>& transition() const { return transition_; }

private:
    void leave();
    std::shared_ptr<engine::Scene> target_;
    std::optional<engine::Transition> transition_;
    double hold_ = kHoldSeconds;
    bool left_ = false;
};

}  // namespace number
