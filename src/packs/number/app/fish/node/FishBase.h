// The swimming fish of the fish game, on the skeletal actor base: it crosses the sea along a sine
// path and is replaced when it leaves; a tap on its bones (while the layer allows fishing) stops it
// and hands it to the layer, which casts, reels it up (posing it on the hook) and lands it.
// The art faces left; a mirrored armature faces right. The node's anchor is the kind's hook point
// on the head, set again after every flip.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/value.h"
#include "packs/number/app/common/node/AnimalArmatureBase.h"
#include "packs/number/app/fish/node/FishOwner.h"

namespace number::fish {

class FishBase : public AnimalArmatureBase {
public:
    static constexpr double kSwimSpeed = 10.0 / 60;
    static constexpr double kBiteSpeed = 10.0 / 60;
    static constexpr double kWaves = 3;
    static constexpr const char* kSwim = "you";
    static constexpr const char* kBite = "diao";

    // {file, armatureName, animName, speed (100), pointStart, pointEnd ((0, 0)), type ("obj"),
    // id ("tropicalfish")}; a script error without file or armatureName.
    explicit FishBase(const engine::Value& params);
    void onRender() override;

    // Plays a movement; loop: 1 loops, 0 once, none keeps the movement's own setting.
    void lPlay(const std::string& name, double speed, std::optional<int> loop = std::nullopt);
    void movementHandler(int evtType, const std::string& moveId) override;
    // A sine path to `to` lasting distance / speed, amplitude distance / 100, three waves.
    static engine::ActionPtr getMoveAction(engine::Vec2 from, engine::Vec2 to, double speed);
    void fnForSwimming();
    void fnForFlix();
    void fnForFixAnchor(bool isFlipX);
    void fnForRemove();
    virtual void fnForEat();
    void fnForRotate(double angle);
    virtual void fnForFishingEnd() {}

    engine::TouchClaim onTouchBegan(double x, double y) override;
    void onTouchMoved(double, double) override {}
    void onTouchEnded(double x, double y) override;

    void setFnForBeginFishing(std::function<void(FishBase&)> fn) { _fnForBeginFishing = std::move(fn); }

    // The kind's anchor for a facing; a script error for an unknown kind.
    static engine::Vec2 kindAnchor(const std::string& kind, bool isFlipX);

    double _speed = 100;
    engine::Vec2 _pointStart, _pointEnd;
    std::string _type = "obj";
    std::string _id = "tropicalfish";
    std::optional<std::string> _moveId;

protected:
    FishOwner* owner() const { return fishOwnerOf(*this); }

private:
    std::function<void(FishBase&)> _fnForBeginFishing;
};

// The actor base's parameters from a parameter map; a script error without file or armatureName.
AnimalArmatureBase::Params actorParams(const engine::Value& params, const std::string& who);

}  // namespace number::fish
