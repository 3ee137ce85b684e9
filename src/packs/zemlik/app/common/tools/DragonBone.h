// The drawing pack's skeletal-animation wrapper: registers armature files, makes armatures by
// name and hands out armatures and bones with the wrapper's operations (shared core).
//
// Its policy: a new armature keeps the runtime's speed and a movement plays at the speed given
// (none: unchanged); createArmatureAndPlay needs both names; the creation options' movementHandler
// is read at each event, so a handler replaced in them later is the one called; a mirror is a
// sign on the scale that setScale, setScaleX, setScaleY and `scale` keep; isTouchMe is the
// framework's point-in-node test.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "packs/shared/dragonbone/DragonBoneCore.h"

namespace zemlik {

using DBArmature = shared::DBArmature;
using DBBone = shared::DBBone;
using PlayOptions = shared::PlayOptions;
using MovementHandler = shared::MovementHandler;

class DragonBone {
public:
    static constexpr const char* TAG = "DragonBone";
    static constexpr double FPS = shared::kArtFps;  // setAnimationScale's default
    static const shared::DragonBonePolicy& policy();

    DragonBone() : core_(policy()) {}

    void addFile(const std::string& filePath) const { core_.addFile(filePath); }
    // animOption stays the caller's: its movementHandler is looked up at every event.
    std::shared_ptr<DBArmature> createArmature(const std::string& armatureName,
                                               std::shared_ptr<PlayOptions> animOption = nullptr) const;
    // "error in function 'createArmatureAndPlay'. argument #1 (#2) is nil; 'string' expected"
    // without the armature (movement) name; nothing is made then.
    std::shared_ptr<DBArmature> createArmatureAndPlay(const std::optional<std::string>& armatureName,
                                                      const engine::Value& animName,
                                                      std::optional<double> fps = std::nullopt,
                                                      std::shared_ptr<PlayOptions> animOption = nullptr) const;
    std::shared_ptr<DBArmature> addFileAndPlay(const std::string& filePath,
                                               const std::optional<std::string>& armatureName,
                                               const engine::Value& animName,
                                               std::optional<double> fps = std::nullopt,
                                               std::shared_ptr<PlayOptions> animOption = nullptr) const;

private:
    shared::DragonBoneCore core_;
};

// The pack's wrapper of the current app.
DragonBone& dragonBone();

}  // namespace zemlik
