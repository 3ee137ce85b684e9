/*
 * Binds the shared skeletal-animation core to this pack's fixed policy and gives access to the
 * wrapper kept in an app's state. The creation calls copy the caller's options into a shared
 * object and forward everything else unchanged to the core, which does the actual work. Callers
 * reach the wrapper through LDragonBone for the current app or LDragonBoneOf for a given one.
 */
#include "packs/number/app/common/DragonBone/DragonBone.h"

#include "host/app.h"

namespace number {

namespace {

// The copy gives the core an object of its own to hold, so a caller may pass a temporary, such as
// the default {} argument, that ends with the call.
std::shared_ptr<PlayOptions> shareOptions(const PlayOptions& o) { return std::make_shared<PlayOptions>(o); }

}  // namespace

const shared::DragonBonePolicy& DragonBone::policy() {
    static const shared::DragonBonePolicy p{
        .speedOnCreate = FPS,
        .createPlaySpeed = FPS,
        .requireAnimName = false,
        .liveHandler = false,
        .mirrorByScale = false,
        .particleDisplayByPath = true,
    };
    return p;
}

std::shared_ptr<DBArmature> DragonBone::createArmature(const std::string& armatureName,
                                                       const PlayOptions& animOption) const {
    return core_.createArmature(armatureName, shareOptions(animOption));
}

std::shared_ptr<DBArmature> DragonBone::createArmatureAndPlay(const std::optional<std::string>& armatureName,
                                                              const engine::Value& animName, std::optional<double> fps,
                                                              const PlayOptions& animOption) const {
    return core_.createArmatureAndPlay(armatureName, animName, fps, shareOptions(animOption));
}

std::shared_ptr<DBArmature> DragonBone::addFileAndPlay(const std::string& filePath,
                                                       const std::optional<std::string>& armatureName,
                                                       const engine::Value& animName, std::optional<double> fps,
                                                       const PlayOptions& animOption) const {
    return core_.addFileAndPlay(filePath, armatureName, animName, fps, shareOptions(animOption));
}

DragonBone& LDragonBone() { return host::app().state<DragonBone>(); }
DragonBone& LDragonBoneOf(host::App& app) { return app.state<DragonBone>(); }

}  // namespace number
