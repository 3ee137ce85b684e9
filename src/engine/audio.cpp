#include "engine/audio.h"

#include <cstring>

#include "engine/files.h"

namespace engine {

int RecordingAudio::playEffect(const std::string& path, bool loop) {
    int h = next_++;
    calls_.push_back({"effect", path, loop, h});
    return h;
}
void RecordingAudio::stopEffect(int handle) { calls_.push_back({"stop", "", false, handle}); }
void RecordingAudio::stopAllEffects() { calls_.push_back({"stopAll", "", false, 0}); }
void RecordingAudio::playMusic(const std::string& path, bool loop) {
    music_ = path;
    calls_.push_back({"music", path, loop, 0});
}
void RecordingAudio::stopMusic(bool release) {
    music_.clear();
    calls_.push_back({"stopMusic", "", release, 0});
}
std::vector<std::string> RecordingAudio::effectsPlayed() const {
    std::vector<std::string> out;
    for (auto& c : calls_)
        if (c.op == "effect") out.push_back(c.path);
    return out;
}
std::optional<double> RecordingAudio::duration(const std::string& path) {
    if (!files_) return std::nullopt;
    auto bytes = files_->readBytes(path);
    if (!bytes) return std::nullopt;
    return wavDuration(std::vector<unsigned char>(bytes->begin(), bytes->end()));
}

static uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

std::optional<double> wavDuration(const std::vector<unsigned char>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        uint32_t len = le32(&b[pos + 4]);
        if (std::memcmp(&b[pos], "fmt ", 4) == 0 && pos + 8 + 12 <= b.size()) byteRate = le32(&b[pos + 8 + 8]);
        if (std::memcmp(&b[pos], "data", 4) == 0) {
            if (byteRate == 0) return std::nullopt;
            size_t avail = std::min<size_t>(len, b.size() - pos - 8);
            return double(avail) / byteRate;
        }
        pos += 8 + len + (len & 1);
    }
    return std::nullopt;
}

}  // namespace engine
