// The audio service: effects, voices and looping music by file name. The window build plays them
// through SDL2_mixer; tests and headless runs use the recording service, which plays nothing.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {

class FileSystem;

class AudioService {
public:
    virtual ~AudioService() = default;
    // Starts a sound; the handle stops it. 0 when it could not be played.
    virtual int playEffect(const std::string& path, bool loop = false) = 0;
    // Stopping a finished, stopped or unknown handle does nothing.
    virtual void stopEffect(int handle) = 0;
    virtual void stopAllEffects() = 0;
    // True while the sound started under the handle is still sounding (false for 0 or unknown).
    virtual bool isPlaying(int handle) const = 0;
    virtual void playMusic(const std::string& path, bool loop = true) = 0;
    virtual void stopMusic(bool release = false) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    // Music that is paused still counts as playing.
    virtual bool isMusicPlaying() const = 0;
    virtual bool isMusicPaused() const = 0;
    // 0 (silent) .. 1 (full); values outside are clamped. Muting overrides both without losing them.
    virtual void setMusicVolume(double volume) = 0;
    virtual void setEffectsVolume(double volume) = 0;
    virtual double musicVolume() const = 0;
    virtual double effectsVolume() const = 0;
    virtual void setMuted(bool muted) = 0;
    // Length of a sound file in seconds, when it can be read.
    virtual std::optional<double> duration(const std::string& path) = 0;

protected:
    // A sound file that is missing or does not decode is logged once per file, however often it is
    // played ("sound not found: PATH", "sound cannot be decoded: PATH (why)"). A sound is never
    // worth stopping a game for, so this is a warning, not an error for the trap.
    void reportOnce(const std::string& path, const std::string& message);

private:
    std::set<std::string> reported_;
};

// Plays nothing, remembers every call; reads sound lengths from the files (WAV headers) when it can.
// A handle plays from the game time it started at (Context::time) for the file's length; one of
// unknown length, or a loop, plays until it is stopped.
class RecordingAudio : public AudioService {
public:
    struct Call {
        // "effect", "stop", "stopAll", "music", "stopMusic", "pauseMusic", "resumeMusic",
        // "musicVolume", "effectsVolume"
        std::string op;
        std::string path;
        bool loop = false;
        int handle = 0;
        double volume = 0;  // for the volume calls
    };
    explicit RecordingAudio(FileSystem* files = nullptr) : files_(files) {}
    int playEffect(const std::string& path, bool loop = false) override;
    void stopEffect(int handle) override;
    void stopAllEffects() override;
    bool isPlaying(int handle) const override;
    void playMusic(const std::string& path, bool loop = true) override;
    void stopMusic(bool release = false) override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return !music_.empty(); }
    bool isMusicPaused() const override { return !music_.empty() && musicPaused_; }
    void setMusicVolume(double volume) override;
    void setEffectsVolume(double volume) override;
    double musicVolume() const override { return musicVolume_; }
    double effectsVolume() const override { return effectsVolume_; }
    void setMuted(bool muted) override { muted_ = muted; }
    bool isMuted() const { return muted_; }
    std::optional<double> duration(const std::string& path) override;

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> effectsPlayed() const;
    const std::string& music() const { return music_; }
    void clear() { calls_.clear(); }
    void setFiles(FileSystem* files) { files_ = files; }

private:
    struct Playing {
        double start = 0;
        std::optional<double> end;  // none: until stopped
    };
    static double now();
    void forgetFinished();

    FileSystem* files_;
    std::vector<Call> calls_;
    std::map<int, Playing> playing_;
    std::string music_;
    int next_ = 1;
    bool muted_ = false;
    bool musicPaused_ = false;
    double musicVolume_ = 1, effectsVolume_ = 1;
};

// A volume clamped to 0..1 (NaN counts as 1).
double volume01(double v);

// Seconds of sound in a WAV file's bytes, or none when they are not a WAV file (garbage, a
// header cut short, no format or data chunk). A data chunk cut short counts what is there, as
// that is what the mixer plays.
std::optional<double> wavDuration(const std::vector<unsigned char>& bytes);

}  // namespace engine
