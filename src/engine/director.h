// The director: the running scene, deferred scene switches with transitions, and the fixed-step frame.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/touch.h"

namespace engine {

class Scene;
class Node;
class DrawList;

struct Transition {
    std::string kind;   // "fade" (through a colour); anything else switches at once
    double seconds = 0;
    Color3 color{0, 0, 0};
};

class Director {
public:
    static constexpr double kFrameStep = 1.0 / 60.0;

    // Asks for a switch at the next frame. While one is pending further requests are ignored (logged).
    bool replaceScene(std::shared_ptr<Scene> scene, std::optional<Transition> transition = std::nullopt);
    bool runWithScene(std::shared_ptr<Scene> scene) { return replaceScene(std::move(scene)); }
    Scene* runningScene() const { return running_.get(); }
    std::shared_ptr<Scene> runningScenePtr() const { return running_; }
    bool isSwitchPending() const { return pending_ != nullptr; }
    bool inTransition() const { return transition_.has_value(); }

    // One frame: pending switch, timers, actions, node updates, transition.
    void step(double dt = kFrameStep);
    // Ends the running scene (its tree leaves, onDestructor runs); used at shutdown and between tests.
    void end();

    // Screen in design units (V.w x V.h).
    Size screen{960, 540};

    // Touches in world design units. Nothing is delivered during a transition.
    void touchBegan(Vec2 p, int id = 0);
    void touchMoved(Vec2 p, int id = 0);
    void touchEnded(Vec2 p, int id = 0);
    TouchDispatcher& touches() { return touches_; }

    // Fills the list with the frame as it should look now (scenes and transition overlay).
    void render(DrawList& out) const;

private:
    void applyPending();
    void leave(std::shared_ptr<Scene> scene);  // exits the scene's tree and lets go of it
    void updateNodes(Node& n, double dt);
    std::shared_ptr<Scene> running_;
    std::shared_ptr<Scene> outgoing_;  // shown during the first half of a transition
    std::shared_ptr<Scene> pending_;
    std::optional<Transition> pendingTransition_;
    struct Running {
        Transition t;
        double elapsed = 0;
        bool switched = false;
    };
    std::optional<Running> transition_;
    TouchDispatcher touches_;
};

}  // namespace engine
