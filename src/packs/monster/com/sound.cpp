/*
 * Puts the pack's root before each path and passes the call to the engine's audio service, which
 * is fetched from the host app every time, so no state is kept here.
 */
#include "packs/monster/com/sound.h"

#include "engine/audio.h"
#include "host/app.h"

namespace monster::sound {

namespace {
engine::AudioService& audio() { return host::app().engine.audio(); }
}  // namespace

std::string fullPath(const std::string& path) { return std::string(kRoot) + path; }

int playEffect(const std::string& path) { return audio().playEffect(fullPath(path)); }

int playSound(const std::string& path, bool loop) { return audio().playEffect(fullPath(path), loop); }

void stopSound(int handle) {
    // A sound that failed to play has handle 0, so callers can pass it on unchecked.
    if (handle > 0) audio().stopEffect(handle);
}

void playMusic(const std::string& path) { audio().playMusic(fullPath(path), true); }

void stopMusic(bool release) { audio().stopMusic(release); }

void stopAllEffects() { audio().stopAllEffects(); }

}  // namespace monster::sound
