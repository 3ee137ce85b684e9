/*
 * Binds the shared armature core to this pack. One fixed policy is handed to the core when the
 * wrapper is constructed, and the operations here pass their arguments on to it without checks of
 * their own. What an operation accepts or rejects is therefore decided by the core and the policy.
 */
#include "packs/zemlik/app/common/tools/DragonBone.h"

#include "host/app.h"

namespace zemlik {

// A function-local static is built on first use and lives until the program exits, so the
// reference given to the core's constructor stays valid.
const shared::DragonBonePolicy& DragonBone::policy() {
    static const shared::DragonBonePolicy p{
        .speedOnCreate = std::nullopt,
        .createPlaySpeed = std::nullopt,
        .requireAnimName = true,
        .liveHandler = true,
        .mirrorByScale = true,
        .particleDisplayByPath = false,
        .touchByNodeBox = true,
    };
    return p;
}

std::shared_ptr<DBArmature> DragonBone::createArmature(const std::string& armatureName,
                                                       std::shared_ptr<PlayOptions> animOption) const {
    return core_.createArmature(armatureName, std::move(animOption));
}

std::shared_ptr<DBArmature> DragonBone::createArmatureAndPlay(const std::optional<std::string>& armatureName,
                                                              const engine::Value& animName, std::optional<double> fps,
                                                              std::shared_ptr<PlayOptions> animOption) const {
    return core_.createArmatureAndPlay(armatureName, animName, fps, std::move(animOption));
}

std::shared_ptr<DBArmature> DragonBone::addFileAndPlay(const std::string& filePath,
                                                       const std::optional<std::string>& armatureName,
                                                       const engine::Value& animName, std::optional<double> fps,
                                                       std::shared_ptr<PlayOptions> animOption) const {
    return core_.addFileAndPlay(filePath, armatureName, animName, fps, std::move(animOption));
}

// Fetched from the app's state at each call, so no second instance is held here.
DragonBone& dragonBone() { return host::app().state<DragonBone>(); }

}  // namespace zemlik
