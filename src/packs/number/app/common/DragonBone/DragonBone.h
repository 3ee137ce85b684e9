// The counting pack's skeletal-animation wrapper (LDragonBone): registers armature files, makes
// armatures by name and hands out armatures and bones with the wrapper's operations.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "packs/shared/dragonbone/DragonBoneCore.h"

namespace host {
class App;
}

namespace number {

using DBArmature = shared::DBArmature;
using DBBone = shared::DBBone;
using PlayOptions = shared::PlayOptions;
using MovementHandler = shared::MovementHandler;
using BoneFollow = shared::BoneFollow;

class DragonBone {
public:
    static constexpr const char* TAG = "DragonBone";
    static constexpr double FPS = shared::kArtFps;
    static constexpr int TWEEN_EASING_MAX = shared::kTweenEasingMax;
    // New armatures run at FPS; createArmatureAndPlay plays at FPS unless told otherwise and needs
    // only the armature name; a creation handler is taken once; flips are the runtime's.
    static const shared::DragonBonePolicy& policy();

    DragonBone() : core_(policy()) {}

    void addFile(const std::string& filePath) const { core_.addFile(filePath); }
    // Speed FPS; the options' movementHandler (when set) gets every movement event.
    std::shared_ptr<DBArmature> createArmature(const std::string& armatureName, const PlayOptions& animOption = {}) const;
    // Plays animName (when given) at fps, or FPS when none is given.
    std::shared_ptr<DBArmature> createArmatureAndPlay(const std::optional<std::string>& armatureName,
                                                      const engine::Value& animName = {},
                                                      std::optional<double> fps = std::nullopt,
                                                      const PlayOptions& animOption = {}) const;
    std::shared_ptr<DBArmature> addFileAndPlay(const std::string& filePath,
                                               const std::optional<std::string>& armatureName,
                                               const engine::Value& animName = {},
                                               std::optional<double> fps = std::nullopt,
                                               const PlayOptions& animOption = {}) const;

private:
    shared::DragonBoneCore core_;
};

// The pack's wrapper of the current app.
DragonBone& LDragonBone();
DragonBone& LDragonBoneOf(host::App& app);

}  // namespace number
