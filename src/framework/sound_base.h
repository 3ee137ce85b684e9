// qx.SoundBase: the framework's generic sound operations by file name, over the engine's audio
// service. Packs' sound tables derive from it and so answer for these names too.
#pragma once
#include <string>

namespace qx {

class SoundBase {
public:
    virtual ~SoundBase() = default;
    // A file that cannot be found is logged and gives 0 (nothing plays).
    int playEffect(const std::string& path, bool loop = false) const;
    void stopEffect(int handle) const;  // 0, finished or unknown: nothing
    void stopAllEffects() const;
    void playMusic(const std::string& path, bool loop = true) const;
    void stopMusic(bool release = false) const;
    void pauseMusic() const;
    void resumeMusic() const;
    bool isMusicPlaying() const;
};

}  // namespace qx
