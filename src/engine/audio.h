// The audio service: effects, voices and looping music by file name. The window build plays them
// through SDL2_mixer; tests and headless runs use the recording service, which plays nothing.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FileSystem;

class AudioService {
public:
    virtual ~AudioService() = default;
    // Starts a sound; the handle stops it. 0 when it could not be played.
    virtual int playEffect(const std::string& path, bool loop = false) = 0;
    virtual void stopEffect(int handle) = 0;
    virtual void stopAllEffects() = 0;
    virtual void playMusic(const std::string& path, bool loop = true) = 0;
    virtual void stopMusic(bool release = false) = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMuted(bool muted) = 0;
    // Length of a sound file in seconds, when it can be read.
    virtual std::optional<double> duration(const std::string& path) = 0;
};

// Plays nothing, remembers every call; reads sound lengths from the files (WAV headers) when it can.
class RecordingAudio : public AudioService {
public:
    struct Call {
        std::string op;    // "effect", "stop", "stopAll", "music", "stopMusic"
        std::string path;
        bool loop = false;
        int handle = 0;
    };
    explicit RecordingAudio(FileSystem* files = nullptr) : files_(files) {}
    int playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override;
    void playMusic(const std::string& path, bool loop = true) override;
    void stopMusic(bool release = false) override;
    bool isMusicPlaying() const override { return !music_.empty(); }
    void setMuted(bool muted) override { muted_ = muted; }
    std::optional<double> duration(const std::string& path) override;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> effectsPlayed() const;
    const std::string& music() const { return music_; }
    void clear() { calls_.clear(); }
    void setFiles(FileSystem* files) { files_ = files; }

private:
    FileSystem* files_;
    std::vector<Call> calls_;
    std::string music_;
    int next_ = 1;
    bool muted_ = false;
};

// Seconds of sound in a WAV file's bytes, or none when they are not a WAV file.
std::optional<double> wavDuration(const std::vector<unsigned char>& bytes);

}  // namespace engine
