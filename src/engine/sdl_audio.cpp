/*
 * Plays effects on SDL_mixer channels and one streamed music track, and carries on silently when
 * no audio device opens. Effects are decoded once and cached by path; playing one yields a handle
 * that stands for its channel until the effect is stopped or the channel is reused. The open_
 * flag, set in the constructor, gates the mixer calls. Volumes, mute, music path and pause state
 * are kept here as well, so they can be set and queried without a device.
 */
#include "engine/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/files.h"
#include "engine/log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
}

struct SdlAudio::Chunk {
    Mix_Chunk* chunk = nullptr;
    ~Chunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

struct SdlAudio::Music {
    std::vector<uint8_t> bytes;  // the mixer streams from these while the music is loaded
    Mix_Music* music = nullptr;
    // This body runs before bytes is destroyed, so the mixer lets go of the stream first.
    ~Music() {
        if (music) Mix_FreeMusic(music);
    }
};

SdlAudio::SdlAudio(FileSystem& files, Log& log) : files_(files), log_(log) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.warn(std::string("no audio device, sound is off: ") + SDL_GetError());
        return;
    }
    // Kept apart from open_, so the destructor still shuts the subsystem down when the mixer fails
    // to open.
    audioStarted_ = true;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_.warn(std::string("no audio device, sound is off: ") + Mix_GetError());
        return;
    }
    open_ = true;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    Uint16 format = 0;
    // The device may differ from the request, so the real format is read back; duration computes
    // with it.
    Mix_QuerySpec(&frequency_, &format, &channels_);
    bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
    Mix_AllocateChannels(kChannels);
    channelHandle_.assign(kChannels, 0);
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    // Chunks and music must be freed while the mixer is open; left to member destruction, they
    // would go after Mix_CloseAudio.
    music_.reset();
    chunks_.clear();
    if (open_) {
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::Chunk* SdlAudio::chunk(const std::string& path) {
    if (!open_) return nullptr;
    auto it = chunks_.find(path);
    if (it != chunks_.end()) return it->second.get();
    // A missing file is not cached, so a later play looks for it again.
    if (!files_.exists(path)) {
        reportOnce(path, "sound not found: " + path);
        return nullptr;
    }
    // A file that cannot be used is remembered as such: said once, not read again at every play.
    std::string why;
    auto bytes = files_.readBytes(path, &why);
    if (!bytes) {
        reportOnce(path, why.empty() ? "sound not found: " + path : why);
        chunks_[path] = nullptr;
        return nullptr;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), int(bytes->size()));
    Mix_Chunk* c = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;  // decodes into its own memory
    if (!c) {
        reportOnce(path, "sound cannot be decoded: " + path + " (" + Mix_GetError() + ")");
        chunks_[path] = nullptr;
        return nullptr;
    }
    auto owned = std::make_unique<Chunk>();
    owned->chunk = c;
    Chunk* raw = owned.get();
    chunks_[path] = std::move(owned);
    return raw;
}

int SdlAudio::playEffect(const std::string& path, bool loop) {
    Chunk* c = chunk(path);
    if (!c) return 0;
    // -1 picks a free channel; with all 32 busy the call fails, the effect is dropped and 0 is
    // returned.
    int channel = Mix_PlayChannel(-1, c->chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= int(channelHandle_.size())) return 0;
    Mix_Volume(channel, muted_ ? 0 : int(effectsVolume_ * MIX_MAX_VOLUME + 0.5));
    int h = nextHandle_++;
    // Replacing the entry retires the handle of the effect that used this channel before.
    channelHandle_[size_t(channel)] = h;
    return h;
}

int SdlAudio::channelOf(int handle) const {
    // 0 marks an unused channel, so a handle of 0 would otherwise match one.
    if (!open_ || handle <= 0) return -1;
    for (size_t ch = 0; ch < channelHandle_.size(); ++ch)
        if (channelHandle_[ch] == handle) return int(ch);
    return -1;
}

void SdlAudio::stopEffect(int handle) {
    int ch = channelOf(handle);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channelHandle_[size_t(ch)] = 0;
}

bool SdlAudio::isPlaying(int handle) const {
    int ch = channelOf(handle);
    return ch >= 0 && Mix_Playing(ch) != 0;
}

void SdlAudio::stopAllEffects() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channelHandle_.begin(), channelHandle_.end(), 0);
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    // Stored before any check, so without a device isMusicPlaying still says yes.
    musicPath_ = path;
    if (!open_) return;
    Mix_HaltMusic();
    music_.reset();
    if (!files_.exists(path)) {
        reportOnce(path, "sound not found: " + path);
        return;
    }
    std::string why;
    auto bytes = files_.readBytes(path, &why);
    if (!bytes) {
        reportOnce(path, why.empty() ? "sound not found: " + path : why);
        return;
    }
    auto m = std::make_unique<Music>();
    // The bytes move to their final owner before loading, because the stream keeps pointing into
    // them.
    m->bytes = std::move(*bytes);
    SDL_RWops* rw = SDL_RWFromConstMem(m->bytes.data(), int(m->bytes.size()));
    m->music = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!m->music) {
        reportOnce(path, "sound cannot be decoded: " + path + " (" + Mix_GetError() + ")");
        return;
    }
    musicPaused_ = false;
    Mix_VolumeMusic(muted_ ? 0 : int(musicVolume_ * MIX_MAX_VOLUME + 0.5));
    // Music counts plays, so 1 is once; Mix_PlayChannel counts repeats, where 0 is once.
    if (Mix_PlayMusic(m->music, loop ? -1 : 1) != 0) {
        log_.warn("music could not be played: " + path + " (" + Mix_GetError() + ")");
        return;
    }
    music_ = std::move(m);
}

void SdlAudio::stopMusic(bool release) {
    musicPath_.clear();
    musicPaused_ = false;
    if (!open_) return;
    Mix_HaltMusic();
    if (release) music_.reset();
}

bool SdlAudio::isMusicPlaying() const {
    if (musicPath_.empty()) return false;
    // Mix_PlayingMusic also counts paused music, which is why isMusicPaused checks the flag too.
    return !open_ || Mix_PlayingMusic() != 0;
}

void SdlAudio::pauseMusic() {
    if (musicPath_.empty()) return;
    musicPaused_ = true;
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    musicPaused_ = false;
    if (open_) Mix_ResumeMusic();
}

bool SdlAudio::isMusicPaused() const { return isMusicPlaying() && musicPaused_; }

void SdlAudio::applyVolumes() {
    if (!open_) return;
    // Channel -1 means all of them. Muting leaves the stored volumes alone, so unmuting restores
    // them; 0.7 becomes 90 of 128.
    Mix_Volume(-1, muted_ ? 0 : int(effectsVolume_ * MIX_MAX_VOLUME + 0.5));
    Mix_VolumeMusic(muted_ ? 0 : int(musicVolume_ * MIX_MAX_VOLUME + 0.5));
}

void SdlAudio::setMusicVolume(double volume) {
    musicVolume_ = volume01(volume);
    applyVolumes();
}

void SdlAudio::setEffectsVolume(double volume) {
    effectsVolume_ = volume01(volume);
    applyVolumes();
}

void SdlAudio::setMuted(bool muted) {
    muted_ = muted;
    applyVolumes();
}

// Loads and caches the sound as a side effect. At 44100 Hz, two channels and 2-byte samples, a
// frame is 4 bytes, so 176400 decoded bytes last 1 second. If there is no usable chunk, the file's
// raw bytes go to wavDuration.
std::optional<double> SdlAudio::duration(const std::string& path) {
    if (Chunk* c = chunk(path)) {
        int frameBytes = channels_ * bytesPerSample_;
        if (frequency_ > 0 && frameBytes > 0) return double(c->chunk->alen) / frameBytes / frequency_;
    }
    auto bytes = files_.readBytes(path);
    if (!bytes) return std::nullopt;
    return wavDuration(std::vector<unsigned char>(bytes->begin(), bytes->end()));
}

}  // namespace engine
