/*
 * Implements an audio service that makes no sound: calls are logged, and effects live in a table
 * of handles with a start and perhaps an end on the context clock. Starting an effect reads the
 * WAV length to fix its end, and isPlaying compares that with the clock, so nothing needs a
 * regular update. Music is tracked apart, as one path and a paused flag.
 */
#include "engine/audio.h"

#include <algorithm>
#include <cstring>

#include "engine/context.h"
#include "engine/files.h"

namespace engine {

// NaN is caught first because std::clamp would hand it straight back.
double volume01(double v) { return v == v ? std::clamp(v, 0.0, 1.0) : 1.0; }  // NaN: full

// Without a context time stands at 0, so an effect of positive length does not end by itself.
double RecordingAudio::now() {
    auto* c = Context::currentOrNull();
    return c ? c->time() : 0;
}

// Finished handles are dropped lazily so a long run does not collect them.
void RecordingAudio::forgetFinished() {
    const double t = now();
    for (auto it = playing_.begin(); it != playing_.end();)
        it = it->second.end && t >= *it->second.end ? playing_.erase(it) : std::next(it);
}

void AudioService::reportOnce(const std::string& path, const std::string& message) {
    if (!reported_.insert(path).second) return;
    if (auto* c = Context::currentOrNull()) c->log.warn(message);
}

// A missing file still gets a handle and, with its length unknown, counts as playing until
// stopped.
int RecordingAudio::playEffect(const std::string& path, bool loop) {
    forgetFinished();
    if (files_ && !files_->exists(path)) reportOnce(path, "sound not found: " + path);
    int h = next_++;
    calls_.push_back({"effect", path, loop, h});
    Playing p;
    p.start = now();
    if (!loop)
        if (auto length = duration(path)) p.end = p.start + *length;
    playing_[h] = p;
    return h;
}

void RecordingAudio::stopEffect(int handle) {
    calls_.push_back({"stop", "", false, handle});
    playing_.erase(handle);
}

void RecordingAudio::stopAllEffects() {
    calls_.push_back({"stopAll", "", false, 0});
    playing_.clear();
}

bool RecordingAudio::isPlaying(int handle) const {
    auto it = playing_.find(handle);
    if (it == playing_.end()) return false;
    // Checks the end itself because a const method cannot purge; at exactly the end time the sound
    // is over, as in forgetFinished.
    return !it->second.end || now() < *it->second.end;
}

void RecordingAudio::playMusic(const std::string& path, bool loop) {
    if (files_ && !files_->exists(path)) reportOnce(path, "sound not found: " + path);
    music_ = path;
    musicPaused_ = false;
    calls_.push_back({"music", path, loop, 0});
}
void RecordingAudio::stopMusic(bool release) {
    music_.clear();
    musicPaused_ = false;
    // The loop field carries the release flag for this call.
    calls_.push_back({"stopMusic", "", release, 0});
}
void RecordingAudio::pauseMusic() {
    // Pausing with no music leaves the flag unset, though the call is still logged.
    if (!music_.empty()) musicPaused_ = true;
    calls_.push_back({"pauseMusic", music_, false, 0});
}
void RecordingAudio::resumeMusic() {
    musicPaused_ = false;
    calls_.push_back({"resumeMusic", music_, false, 0});
}
void RecordingAudio::setMusicVolume(double volume) {
    musicVolume_ = volume01(volume);
    // Logs the clamped value, so a request for 1.5 is recorded as 1.
    calls_.push_back({"musicVolume", "", false, 0, musicVolume_});
}
void RecordingAudio::setEffectsVolume(double volume) {
    effectsVolume_ = volume01(volume);
    calls_.push_back({"effectsVolume", "", false, 0, effectsVolume_});
}

std::vector<std::string> RecordingAudio::effectsPlayed() const {
    std::vector<std::string> out;
    for (auto& c : calls_)
        if (c.op == "effect") out.push_back(c.path);
    return out;
}
std::optional<double> RecordingAudio::duration(const std::string& path) {
    // A missing sound has been said once already (playEffect); its length is simply unknown.
    if (!files_ || !files_->exists(path)) return std::nullopt;
    auto bytes = files_->readBytes(path);
    if (!bytes) return std::nullopt;
    return wavDuration(std::vector<unsigned char>(bytes->begin(), bytes->end()));
}

static uint32_t le32(const unsigned char* p) {
    // Built byte by byte, so host byte order and alignment do not matter.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

std::optional<double> wavDuration(const std::vector<unsigned char>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    size_t pos = 12;
    // Walks the chunks while a full 8-byte header remains; unknown chunks are skipped by length.
    while (pos + 8 <= b.size()) {
        const uint32_t len = le32(&b[pos + 4]);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
            if (len < 16 || pos + 8 + 16 > b.size()) return std::nullopt;  // format cut short
            byteRate = le32(&b[pos + 8 + 8]);
        }
        if (std::memcmp(&b[pos], "data", 4) == 0) {
            // The format must come before the data, and this also prevents a division by zero.
            if (byteRate == 0) return std::nullopt;
            // The loop condition keeps this subtraction from wrapping.
            size_t avail = std::min<size_t>(len, b.size() - pos - 8);
            // For example, 88200 bytes at 44100 bytes a second give 2 seconds.
            return double(avail) / byteRate;
        }
        // Chunks are padded to even size: a length of 5 advances 8 + 5 + 1 = 14 bytes.
        pos += 8 + size_t(len) + (len & 1);
    }
    return std::nullopt;
}

}  // namespace engine
