/*
 * Forwards the sound calls to one constant qx::SoundBase. Voices are started as effects, just like
 * playEffect's sounds, so stopSound takes a handle from either.
 */
#include "packs/zemlik/com/sound.h"

#include "framework/sound_base.h"

namespace zemlik::sound {

namespace {
const qx::SoundBase kBase;
}  // namespace

int playEffect(const std::string& path, bool loop) { return kBase.playEffect(path, loop); }
int playSound(const std::string& path, bool loop) { return kBase.playEffect(path, loop); }
void stopSound(int handle) { kBase.stopEffect(handle); }
void playMusic(const std::string& path) { kBase.playMusic(path, true); }
void stopMusic(bool release) { kBase.stopMusic(release); }
void stopAllEffects() { kBase.stopAllEffects(); }

}  // namespace zemlik::sound
