// What a shape scene's layers offer the nodes acting in them, as small interfaces, so the nodes
// reach their scene's layers without knowing the layers' classes.
#pragma once
#include <memory>
#include <optional>

namespace engine {
class Node;
}

namespace zemlik {

// A main layer whose item game has an act: playActionEnd() ends it.
class ActEnd {
public:
    virtual ~ActEnd() = default;
    virtual void playActionEnd() = 0;
};

// A main layer that times its wheel slot's page: true once, for the first caller, which then
// ends the page itself; false when the page was ended already (the layer ends it when it leaves
// first).
class PageTimed {
public:
    virtual ~PageTimed() = default;
    virtual bool takePageTiming() = 0;
};

// The parent of an item wheel: the frame that slides with it.
class TurntableParent {
public:
    virtual ~TurntableParent() = default;
    virtual std::shared_ptr<engine::Node> turntableFrame() const = 0;
};

// A layer that says how long it wants to be shown before the scene moves on; none: it does not say.
class DelayTimed {
public:
    virtual ~DelayTimed() = default;
    virtual std::optional<double> delayTime() const = 0;
};

// The circle scene's guide layer and the common one: the wheel hides the hand before a switch.
class GuideHand {
public:
    virtual ~GuideHand() = default;
    virtual void removeGuidance() = 0;
    virtual void showGuide() = 0;
};

}  // namespace zemlik
