// The skeletal actor base: a node that holds one armature of the pack's wrapper in `_armature`,
// sized to cover it, with its movement events handed to movementHandler.
//
// Placement: the node's position is the skeleton's origin. The content size is the armature's box
// (so touch boxes cover the art) and the anchor follows that box, -box origin / box size, set again
// after every refit (creation and each flip). Art may therefore lie left of or below the position.
//
// A subclass that stands on another point of its box (bottom centre, a fraction per facing) owns
// its anchor with setOwnAnchor(a): refits keep that fraction of the new box instead of going back
// to the skeleton origin. A plain setAnchor() is undone by the next refit.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "framework/classes.h"
#include "packs/number/app/common/DragonBone/DragonBone.h"

namespace number {

class AnimalArmatureBase : public qx::NodeClass {
public:
    struct Params {
        std::string file;                    // armature file without extension; registered when needed
        std::string armatureName;
        std::optional<std::string> animName;  // first movement
    };
    // Makes the armature, starts animName and binds touch (unbindTouch() for none).
    explicit AnimalArmatureBase(const Params& params);
    ~AnimalArmatureBase() override;

    // Movement events of the armature: 0 begin, 1 end, 2 end of a loop cycle. They reach it from
    // creation on; a callback set on getAnimation() replaces this forwarding.
    virtual void movementHandler(int evtType, const std::string& moveId);
    // Installs movementHandler as the animation's movement callback (replacing any other one), so
    // each event reaches it once. Actors call it at the end of their onRender.
    void animatureCallback();

    engine::ArmatureAnimation& getAnimation() { return _armature->getAnimation(); }
    // True when the world point falls in the drawn box of one of the armature's bones.
    bool getTouchBone(double x, double y) const;

    AnimalArmatureBase& play(const engine::Value& animName, std::optional<double> speed = std::nullopt,
                             const PlayOptions& options = {});
    AnimalArmatureBase& change(const shared::BoneArg& bone, const engine::Value& display, bool isForce = false);
    bool isFlipX() const { return _armature->isFlipX(); }
    // Mirrors the armature about the skeleton origin; the box is fitted again (as after
    // _armature->setFlipX).
    void setFlipX(bool flip);

    // The anchor that puts the skeleton origin on the position, for the box as last fitted.
    engine::Vec2 originAnchor() const { return _armature->anchor(); }
    // The subclass owns the anchor from now on: `anchor` is set at once and kept by every refit.
    // Call it again to change it (a fish turning round); clearOwnAnchor() hands it back to the base.
    void setOwnAnchor(engine::Vec2 anchor);
    void clearOwnAnchor();
    bool ownsAnchor() const { return ownAnchor_.has_value(); }

    std::shared_ptr<DBArmature> _armature;

protected:
    // Content size = the armature's box, the armature placed so that box starts at (0, 0), the
    // anchor on the skeleton origin unless owned. Done at creation and after each flip.
    void fitToArmature();

    std::string _file, _armatureName;
    std::optional<std::string> _animName;

private:
    MovementHandler forwarder();

    std::optional<engine::Vec2> ownAnchor_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace number
