// The packs' loading scene: shows a plain screen with a loading picture for a moment, then
// switches to the scene it was given.
//
// Parameters: scene (required, the built target), transitionType (a director transition into the
// target, such as "fade"; none switches at once), time (seconds of that transition, 0.5 when
// absent), more (a map; its "hold" is how long the loading screen stays, 0.5 s when absent).
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/director.h"
#include "engine/scene.h"
#include "engine/value.h"

namespace shared {

class LoadingScene : public engine::Scene {
public:
    static constexpr double kHoldSeconds = 0.5;
    static constexpr double kTransitionSeconds = 0.5;

    // picture: the image in the middle ("" none; a missing one is skipped).
    LoadingScene(const engine::Value& params, std::string picture);
    void onRender() override;

    std::shared_ptr<engine::Scene> target() const { return target_; }
    double holdSeconds() const { return hold_; }
    const std::optional<engine::Transition>& transition() const { return transition_; }
    const std::string& picture() const { return picture_; }

private:
    void leave();
    std::shared_ptr<engine::Scene> target_;
    std::optional<engine::Transition> transition_;
    std::string picture_;
    double hold_ = kHoldSeconds;
    bool left_ = false;
};

// Builds the target with the host's wrapScene (not shown), replaces the running scene with the
// pack's "app.common.scene.LoadingScene", which leads on to it, and gives the target.
// transitionType, time and more go to the loading scene as they are (absent ones stay absent).
std::shared_ptr<engine::Scene> enterSceneWithLoading(const std::string& moduleName, const engine::Value& args = {},
                                                     const engine::Value& transitionType = {},
                                                     const engine::Value& time = {}, const engine::Value& more = {});

}  // namespace shared
