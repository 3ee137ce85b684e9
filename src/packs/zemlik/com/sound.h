// The drawing pack's sound module: sounds by their path under the search paths
// ("effect/gameplay/title.mp3", "updatesounds/oval/oval.mp3"). A file that cannot be found is
// logged and plays nothing; the handle is then 0, which every stop takes as "nothing".
#pragma once
#include <string>

namespace zemlik::sound {

int playEffect(const std::string& path, bool loop = false);
// A voice or a longer clip; the handle stops it.
int playSound(const std::string& path, bool loop = false);
void stopSound(int handle);
// Looping background music in place of the one playing.
void playMusic(const std::string& path);
// release: also frees the music's data.
void stopMusic(bool release = false);
void stopAllEffects();

}  // namespace zemlik::sound
