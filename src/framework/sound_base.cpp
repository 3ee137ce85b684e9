/*
 * Puts a file check in front of the current context's audio service. Starting an effect or music
 * passes through found(), which logs a missing path and ends the call there; the other operations
 * go to the service directly. The class itself holds no state.
 */
#include "framework/sound_base.h"

#include "engine/audio.h"
#include "engine/context.h"
#include "engine/files.h"
#include "engine/log.h"

namespace qx {

namespace {

engine::AudioService& audio() { return engine::Context::current().audio(); }

bool found(const std::string& path) {
    auto& ctx = engine::Context::current();
    if (!path.empty() && ctx.files().exists(path)) return true;
    ctx.log.warn("sound not found: " + path);
    return false;
}

}  // namespace

int SoundBase::playEffect(const std::string& path, bool loop) const {
    if (!found(path)) return 0;
    return audio().playEffect(path, loop);
}

void SoundBase::stopEffect(int handle) const {
    // 0 is what playEffect returns for a missing file, so its result can be passed here unchecked.
    if (handle > 0) audio().stopEffect(handle);
}

void SoundBase::stopAllEffects() const { audio().stopAllEffects(); }

void SoundBase::playMusic(const std::string& path, bool loop) const {
    // With a missing file the service is not called, so this leaves music already playing as it
    // is.
    if (found(path)) audio().playMusic(path, loop);
}

void SoundBase::stopMusic(bool release) const { audio().stopMusic(release); }
void SoundBase::pauseMusic() const { audio().pauseMusic(); }
void SoundBase::resumeMusic() const { audio().resumeMusic(); }
bool SoundBase::isMusicPlaying() const { return audio().isMusicPlaying(); }

}  // namespace qx
