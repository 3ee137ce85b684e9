// The skeletal actor base: a node that holds one armature of the pack's wrapper in `_armature`,
// sized to cover it, with its movement events handed to movementHandler.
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

    // Movement events of the armature: 0 begin, 1 end, 2 end of a loop cycle. A callback set on
    // getAnimation() replaces this forwarding.
    virtual void movementHandler(int evtType, const std::string& moveId);

    engine::ArmatureAnimation& getAnimation() { return _armature->getAnimation(); }
    // True when the world point falls in the drawn box of one of the armature's bones.
    bool getTouchBone(double x, double y) const;

    AnimalArmatureBase& play(const engine::Value& animName, std::optional<double> speed = std::nullopt,
                             const PlayOptions& options = {});
    AnimalArmatureBase& change(const shared::BoneArg& bone, const engine::Value& display, bool isForce = false);
    bool isFlipX() const { return _armature->isFlipX(); }
    // Mirrors the armature inside the node's box, which stays covering it (as does
    // _armature->setFlipX).
    void setFlipX(bool flip);

    std::shared_ptr<DBArmature> _armature;

protected:
    // Content size = the armature's box, the armature placed so that box starts at (0, 0).
    // Done at creation and after each flip of the armature.
    void fitToArmature();

    std::string _file, _armatureName;
    std::optional<std::string> _animName;

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace number
