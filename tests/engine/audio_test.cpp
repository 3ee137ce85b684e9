/*
 * Tests both audio back ends against sound files the tests write themselves. The wav helper builds
 * a file byte by byte, fixtures put it in a temporary folder set as the file root, and the tests
 * then play it by its relative name. RecordingAudio is driven by the game clock, so its tests move
 * time with seconds() and can check exactly when a sound ends. SdlAudio runs on the real mixer, so
 * its tests loop whatever must still be playing and guard playback checks with available(). The
 * length parser is also tested alone, on whole, cut and patched copies of one good file.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/files.h"
#include "engine/sdl_audio.h"
#include "support/engine_fixture.h"
#include "support/test_folder.h"

namespace engine {
namespace {

namespace stdfs = std::filesystem;

// 16-bit mono PCM at `rate` Hz with `samples` samples.
std::vector<uint8_t> wav(int rate, int samples) {
    // The header comes to 44 bytes: format chunk length at 16, byte rate at 28, data tag at 36,
    // data length at 40, samples from 44. The WavDuration test cuts and patches at these offsets,
    // so a change of layout here must be carried over there.
    std::vector<uint8_t> b;
    auto u32 = [&](uint32_t v) {
        // WAV numbers are little-endian, so the lowest byte goes first whatever the host's byte
        // order.
        for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
    };
    auto u16 = [&](uint16_t v) {
        b.push_back(uint8_t(v));
        b.push_back(uint8_t(v >> 8));
    };
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF length leaves out its own 8-byte tag and length field: 44 - 8 = 36 header bytes
    // plus two per sample. With 11025 samples it is 36 + 22050 = 22086.
    u32(uint32_t(36 + samples * 2));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    // In order: chunk length, PCM format, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample. The comma operator runs the calls left to right, which the
    // layout depends on.
    u32(16), u16(1), u16(1), u32(uint32_t(rate)), u32(uint32_t(rate * 2)), u16(2), u16(16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(uint32_t(samples * 2));
    // The value goes through int16_t first because half of the sine is negative, and converting a
    // negative double straight to an unsigned type is undefined.
    for (int i = 0; i < samples; ++i) u16(uint16_t(int16_t(8000 * std::sin(i * 0.1))));
    return b;
}

// The stream is a temporary, so it is flushed and closed when the statement ends and the file can
// be read as soon as this returns.
void writeBytes(const stdfs::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The base fixture is built first, so ctx exists when the constructor body runs, and the member
// initialisers have already made dir_.
class AudioTest : public testing_support::EngineFixture {
protected:
    AudioTest() {
        // 11025 samples at 22050 Hz; the tests below pick their waits around this half second.
        write("half.wav", wav(22050, 11025));  // 0.5 s
        write("garbage.mp3", {'I', 'D', '3', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
        ctx.files().setRoot(dir_.string());
        // The cast gives null if the context holds some other kind of audio; the first test
        // asserts that it does not.
        audio_ = dynamic_cast<RecordingAudio*>(&ctx.audio());
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) { writeBytes(dir_ / name, bytes); }
    RecordingAudio& audio() { return *audio_; }

    testing_support::TestFolder dir_{"audio"};
    RecordingAudio* audio_ = nullptr;
};

TEST_F(AudioTest, EffectPlaysForTheFilesLengthOnTheGameClock) {
    ASSERT_NE(audio_, nullptr);
    auto length = audio().duration("half.wav");
    ASSERT_TRUE(length);
    EXPECT_NEAR(*length, 0.5, 1e-3);

    int h = audio().playEffect("half.wav");
    EXPECT_GT(h, 0);
    EXPECT_TRUE(audio().isPlaying(h));
    // 0.3 s is inside the half second and the next 0.3 s brings it to 0.6 s, so the two checks lie
    // on either side of the end.
    seconds(0.3);
    EXPECT_TRUE(audio().isPlaying(h));
    seconds(0.3);
    EXPECT_FALSE(audio().isPlaying(h));

    // Stopping a finished handle, twice, or one never given out changes nothing.
    int other = audio().playEffect("half.wav");
    audio().stopEffect(h);
    audio().stopEffect(h);
    audio().stopEffect(9999);
    audio().stopEffect(0);
    // The clock has not moved since this one started, so only a stray stop could have ended it.
    EXPECT_TRUE(audio().isPlaying(other));
    EXPECT_FALSE(audio().isPlaying(h));
    EXPECT_FALSE(audio().isPlaying(0));
}

TEST_F(AudioTest, StoppingEndsAPlayingHandleAtOnce) {
    int h = audio().playEffect("half.wav");
    seconds(0.1);
    audio().stopEffect(h);
    EXPECT_FALSE(audio().isPlaying(h));
    audio().stopEffect(h);
    // The record lists what was started; stopping a sound does not take it off.
    EXPECT_EQ(audio().effectsPlayed(), std::vector<std::string>{"half.wav"});
}

TEST_F(AudioTest, LoopsAndSoundsOfUnknownLengthPlayUntilStopped) {
    // The missing file is reported in the log, so echo is turned off to keep the test output
    // quiet.
    ctx.log.setEcho(false);
    struct Case {
        const char* path;
        bool loop;
    };
    const Case cases[] = {{"half.wav", true}, {"garbage.mp3", false}, {"missing.wav", false}};
    std::vector<int> handles;
    for (auto& c : cases) handles.push_back(audio().playEffect(c.path, c.loop));
    // Four times the length of half.wav, so the first case can still be playing only because it
    // loops. The other two have no length to end them.
    seconds(2);
    for (size_t i = 0; i < handles.size(); ++i) EXPECT_TRUE(audio().isPlaying(handles[i])) << cases[i].path;
    audio().stopEffect(handles[0]);
    EXPECT_FALSE(audio().isPlaying(handles[0]));
    EXPECT_TRUE(audio().isPlaying(handles[1]));
    audio().stopAllEffects();
    for (int h : handles) EXPECT_FALSE(audio().isPlaying(h));
}

TEST_F(AudioTest, HandlesStayDistinctAcrossManyPlays) {
    int first = audio().playEffect("half.wav");
    // Runs past the half second, so the first handle has finished before the second is given out.
    seconds(1);
    // Finished handles are forgotten; new ones never reuse their numbers.
    int second = audio().playEffect("half.wav");
    EXPECT_NE(first, second);
    EXPECT_FALSE(audio().isPlaying(first));
    EXPECT_TRUE(audio().isPlaying(second));
}

TEST_F(AudioTest, MusicPausesResumesAndVolumesClamp) {
    audio().playMusic("half.wav", true);
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().isMusicPaused());
    audio().pauseMusic();
    // Paused music still counts as playing; the two states are not opposites.
    EXPECT_TRUE(audio().isMusicPlaying());
    EXPECT_TRUE(audio().isMusicPaused());
    audio().resumeMusic();
    EXPECT_FALSE(audio().isMusicPaused());
    audio().pauseMusic();
    // Stopping while paused must clear the pause as well, or the next checks would see paused
    // music that no longer exists.
    audio().stopMusic();
    EXPECT_FALSE(audio().isMusicPlaying());
    EXPECT_FALSE(audio().isMusicPaused());
    audio().pauseMusic();  // nothing to pause
    EXPECT_FALSE(audio().isMusicPaused());

    // Values outside 0 to 1 go to the nearer end, and NaN becomes full volume. NaN needs its own
    // row because it compares false with every number, so an ordinary range check can let it
    // through.
    const struct {
        double given, kept;
    } volumes[] = {{0.25, 0.25}, {-1, 0}, {3, 1}, {0, 0}, {std::nan(""), 1}};
    for (auto& v : volumes) {
        audio().setMusicVolume(v.given);
        audio().setEffectsVolume(v.given);
        EXPECT_EQ(audio().musicVolume(), v.kept) << v.given;
        EXPECT_EQ(audio().effectsVolume(), v.kept) << v.given;
    }
}

TEST(WavDuration, ReadsWholeFilesAndRejectsBrokenOnes) {
    const auto good = wav(22050, 11025);
    // Keeps the first n bytes. Cutting at 44 + 11025 leaves half of the 22050 data bytes, and
    // 11025 / 44100 bytes per second is 0.25 s.
    auto cut = [&](size_t n) { return std::vector<unsigned char>(good.begin(), good.begin() + long(n)); };
    // Overwrites bytes in a copy without changing its size, so the patch must fit inside the file.
    auto patched = [&](size_t at, std::vector<unsigned char> with) {
        auto b = good;
        std::copy(with.begin(), with.end(), b.begin() + long(at));
        return b;
    };
    ASSERT_TRUE(wavDuration(good));
    EXPECT_NEAR(*wavDuration(good), 0.5, 1e-9);
    // A data chunk cut short: what is there is what plays.
    EXPECT_NEAR(*wavDuration(cut(44 + 11025)), 0.25, 1e-3);

    // Each row breaks one thing a parser relies on. A zero byte rate would be a zero divisor, and
    // a length of 0xffffffff would wrap a 32-bit offset if simply added to it.
    const struct {
        const char* what;
        std::vector<unsigned char> bytes;
    } broken[] = {
        {"empty", {}},
        {"garbage", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!'}},
        {"riff only", cut(8)},
        {"cut in the format chunk", cut(24)},
        {"cut before the data chunk", cut(36)},
        {"cut in the data chunk header", cut(40)},
        {"not WAVE", patched(8, {'A', 'V', 'I', ' '})},
        {"no byte rate", patched(28, {0, 0, 0, 0})},
        {"format chunk too short", patched(16, {4, 0, 0, 0})},
        {"chunk length past the end", patched(16, {0xff, 0xff, 0xff, 0xff})},
    };
    for (auto& b : broken) EXPECT_FALSE(wavDuration(b.bytes)) << b.what;
}

// The real mixer on SDL's dummy driver, reading a fresh folder that goes with the test.
class SdlAudioTest : public ::testing::Test {
protected:
    SdlAudioTest() {
        ctx.log.setEcho(false);
        ctx.files().setRoot(dir_.string());
    }
    void write(const std::string& name, const std::vector<uint8_t>& bytes) { writeBytes(dir_ / name, bytes); }

    // Members are initialised in declaration order, so this has to stay above ctx. The final 0
    // keeps a driver already chosen in the environment.
    bool dummyDriver_ = SDL_setenv("SDL_AUDIODRIVER", "dummy", 0) == 0;  // before anything opens audio
    Context ctx;
    testing_support::TestFolder dir_{"sdl_audio"};
};
// The empty subclasses only give the tests separate suite names, since TEST_F names the suite
// after the fixture class.
class SdlAudioHandles : public SdlAudioTest {};
class SdlAudioBroken : public SdlAudioTest {};

TEST_F(SdlAudioHandles, PlayByHandleAndTheLengthsAreRead) {
    write("beep.wav", wav(22050, 11025));
    {
        SdlAudio audio(ctx.files(), ctx.log);
        auto d = audio.duration("beep.wav");
        ASSERT_TRUE(d);
        EXPECT_NEAR(*d, 0.5, 0.01);
        EXPECT_FALSE(audio.duration("missing.wav"));
        // Here a missing file gives 0, the value that is no handle, whereas RecordingAudio gives a
        // handle that plays until stopped.
        EXPECT_EQ(audio.playEffect("missing.wav"), 0);
        // Real handles need an open device. The checks outside this block must hold without one
        // too.
        if (audio.available()) {
            // Looped so that neither can run out in real time before the stops below.
            int a = audio.playEffect("beep.wav", true), b = audio.playEffect("beep.wav", true);
            EXPECT_GT(a, 0);
            EXPECT_NE(a, b);
            audio.stopEffect(a);
            audio.stopEffect(a);  // twice is harmless
            audio.stopAllEffects();
        }
        audio.playMusic("beep.wav", true);
        audio.stopMusic(true);
        EXPECT_FALSE(audio.isMusicPlaying());
    }
}

TEST_F(SdlAudioHandles, FollowTheMixerChannels) {
    write("beep.wav", wav(22050, 11025));
    {
        SdlAudio audio(ctx.files(), ctx.log);
        EXPECT_FALSE(audio.isPlaying(0));
        EXPECT_FALSE(audio.isPlaying(12345));
        audio.setEffectsVolume(0.5);
        audio.setMusicVolume(2);
        EXPECT_EQ(audio.effectsVolume(), 0.5);
        EXPECT_EQ(audio.musicVolume(), 1);
        if (audio.available()) {
            int h = audio.playEffect("beep.wav", true);
            ASSERT_GT(h, 0);
            EXPECT_TRUE(audio.isPlaying(h));
            audio.stopEffect(h);
            EXPECT_FALSE(audio.isPlaying(h));
            audio.stopEffect(h);
            audio.playMusic("beep.wav", true);
            audio.pauseMusic();
            EXPECT_TRUE(audio.isMusicPaused());
            EXPECT_TRUE(audio.isMusicPlaying());
            audio.resumeMusic();
            EXPECT_FALSE(audio.isMusicPaused());
            audio.stopMusic(true);
            EXPECT_FALSE(audio.isMusicPlaying());
        }
    }
}

// Broken sound files through the real mixer: each is said once however often it is played, as an
// effect or as music, with its name; nothing stops.
TEST_F(SdlAudioBroken, EachBrokenFileIsSaidOnceByName) {
    const std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    std::vector<uint8_t> garbage;
    // A fixed formula rather than random bytes, so each run sees the same file: 7, 138, then 269
    // cut to 13.
    for (int i = 0; i < 4096; ++i) garbage.push_back(uint8_t(i * 131 + 7));
    write("empty.wav", {});
    write("garbage.mp3", garbage);
    write("picture.wav", png);
    {
        SdlAudio audio(ctx.files(), ctx.log);
        if (!audio.available()) GTEST_SKIP() << "no audio device, not even the dummy one";
        // Three rounds as effect and as music make six attempts per name, against the single log
        // line expected below.
        for (int round = 0; round < 3; ++round)
            for (const char* name : {"empty.wav", "garbage.mp3", "picture.wav", "gone.wav"}) {
                EXPECT_EQ(audio.isPlaying(audio.playEffect(name, false)), false) << name;
                audio.playMusic(name, false);
            }
        for (const char* name : {"empty.wav", "garbage.mp3", "picture.wav", "gone.wav"}) {
            int lines = 0;
            // Adds 1 for each line containing the name, so the wording of the message is left
            // free.
            for (const auto& l : ctx.log.printed()) lines += l.find(name) != std::string::npos;
            EXPECT_EQ(lines, 1) << name;
        }
    }
}

}  // namespace
}  // namespace engine

TEST(AudioMissing, AMissingSoundIsLoggedOncePerFile) {
    engine::Context ctx;
    ctx.log.setEcho(false);
    auto& audio = ctx.audio();
    for (int i = 0; i < 3; ++i) {
        audio.playEffect("sound/none.mp3");
        audio.playMusic("sound/gone.mp3");
    }
    // A second missing effect must still be reported, which shows that the once-only rule goes by
    // file and not by kind of sound.
    audio.playEffect("sound/other.mp3");
    std::vector<std::string> lines;
    // rfind with position 0 can match only at the start, so it keeps just the lines with this
    // prefix.
    for (const auto& l : ctx.log.printed())
        if (l.rfind("sound not found: ", 0) == 0) lines.push_back(l);
    EXPECT_EQ(lines, (std::vector<std::string>{"sound not found: sound/none.mp3", "sound not found: sound/gone.mp3",
                                               "sound not found: sound/other.mp3"}));
}
