// The monster pack's sounds over the engine's audio service; paths are under "sound/monster/"
// ("effect/reward/jump.mp3" plays "sound/monster/effect/reward/jump.mp3").
#pragma once
#include <string>

namespace monster::sound {

constexpr const char* kRoot = "sound/monster/";

std::string fullPath(const std::string& path);
// Both give the handle that stops the sound (0 when it could not be played).
int playEffect(const std::string& path);
int playSound(const std::string& path, bool loop = false);
// A finished clip or 0 is no error.
void stopSound(int handle);
// Looping background music in place of the one playing.
void playMusic(const std::string& path);
void stopMusic(bool release = false);
void stopAllEffects();

}  // namespace monster::sound
