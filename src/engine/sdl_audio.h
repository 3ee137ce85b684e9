// Sound through SDL2_mixer. Without an audio device it logs once and plays nothing; lengths are
// still read from the files.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio.h"

namespace engine {

class FileSystem;
class Log;

class SdlAudio : public AudioService {
public:
    SdlAudio(FileSystem& files, Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool available() const { return open_; }

    int playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override;
    bool isPlaying(int handle) const override;
    void playMusic(const std::string& path, bool loop = true) override;
    void stopMusic(bool release = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    bool isMusicPaused() const override;
    void setMusicVolume(double volume) override;
    void setEffectsVolume(double volume) override;
    double musicVolume() const override { return musicVolume_; }
    double effectsVolume() const override { return effectsVolume_; }
    void setMuted(bool muted) override;
    std::optional<double> duration(const std::string& path) override;

private:
    struct Chunk;
    struct Music;
    Chunk* chunk(const std::string& path);
    int channelOf(int handle) const;  // -1 when the handle is not on a channel any more
    void applyVolumes();

    FileSystem& files_;
    Log& log_;
    bool audioStarted_ = false;
    bool open_ = false;
    bool muted_ = false;
    bool musicPaused_ = false;
    double musicVolume_ = 1, effectsVolume_ = 1;
    int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
    std::map<std::string, std::unique_ptr<Chunk>> chunks_;
    std::unique_ptr<Music> music_;
    std::string musicPath_;
    std::vector<int> channelHandle_;  // the handle last started on each mixer channel
    int nextHandle_ = 1;
};

}  // namespace engine
