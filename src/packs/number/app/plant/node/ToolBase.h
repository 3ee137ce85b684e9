// A garden tool (its class is declared as "ToyBase"): pops in, is tapped or dragged to a sprout
// by the child and performs its action there. It takes a touch only on its opaque pixels; a
// release under 15 units from the press is a tap.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/particles.h"
#include "framework/classes.h"

namespace number::plant {

class ToolBase : public qx::SpriteTouch {
public:
    static constexpr const char* kClassName = "ToyBase";
    static constexpr double kMoveBackSeconds = 0.2;
    static constexpr const char* kEntranceParticle = "plant/particle/tool.plist";

    // {id ("sun" or "kettle", default "sun"), pointStart (default (0, 0))}
    explicit ToolBase(const engine::Value& params = {});

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double x, double y) override;
    void onTouchEnded(double x, double y) override;
    virtual void fnForTouchBegin() {}
    virtual void fnForTouchMove() {}
    // Tap or drop, by the distance between the press and the release.
    virtual void fnForTouchEnd();

    // Scale 0 at once; after `time` the pop sound, fun, the sparkle and a squash and stretch.
    void fnForShow(double time, std::function<void()> fun);
    // Back to its place in 0.2 s, untouchable on the way.
    void fnForMoveBack();
    // The tool's action at the plant.
    virtual void fnForGrowAble() {}
    std::shared_ptr<engine::ParticleSystem> loadParticle();

    const std::string& id() const { return _id; }
    engine::Vec2 pointStart() const { return _pointStart; }

    std::string _id;
    engine::Vec2 _pointStart;
    engine::Vec2 beganPoint_, endPoint_;

protected:
    engine::Vec2 inParent(double x, double y) const;
};

}  // namespace number::plant
