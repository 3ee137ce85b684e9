/*
 * Checks how the sound functions turn a short name into a file for the app's language, and what
 * they then play and stop. Each test builds a SoundFixture, whose small tree has en, fr, zh and
 * common folders, so the path that comes back tells which folder was chosen. Playback is judged by
 * the harness's audio, which records the music, the effects played and the calls made to it.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio.h"
#include "engine/files.h"
#include "packs/number/app/common/const/LInit.h"
#include "packs/number/com/sound.h"
#include "support/harness.h"
#include "packs/number/number_fixture.h"

using testing_support::Harness;
namespace fs = std::filesystem;

namespace {

// A sound tree of the test's own under <dataDir>/fixture, looked up through the search path "res/".
struct SoundFixture {
    Harness h;
    explicit SoundFixture(const std::string& lang) : h(number_test::numberPack(false), settings(lang)) {
        fs::path root = fs::path(h.dataDir()) / "fixture";
        fs::path snd = root / "res" / "sound" / "number";
        // The same effect exists in three languages but not in common, so a wrong choice of folder
        // shows up as a wrong path.
        number_test::writeWav(snd / "en" / "effect" / "008022.mp3", 0.5);
        number_test::writeWav(snd / "fr" / "effect" / "008022.mp3", 0.5);
        number_test::writeWav(snd / "zh" / "effect" / "008022.mp3", 0.5);
        // Present in en alone, and 1.5 seconds long so that its real length can't be mistaken for
        // the 3 passed in as a fallback by the length test.
        number_test::writeWav(snd / "en" / "effect" / "008011.mp3", 1.5);
        number_test::writeWav(snd / "common" / "effect" / "00800001.mp3", 2);
        number_test::writeWav(snd / "common" / "effect" / "click.mp3", 0.1);
        number_test::writeWav(snd / "en" / "number" / "3.mp3", 0.5);
        number_test::writeWav(snd / "fr" / "number" / "3.mp3", 0.5);
        // The lookups go through this root and search path, so both are set before the pack is
        // initialised and before a test asks for a path.
        h.engine().files().setRoot(root.string());
        h.engine().files().addSearchPath("res/");
        h.engine().files().setNotFoundNotice(false);
        number::initPack(h.app());
    }
    static host::Settings settings(const std::string& lang) {
        auto s = Harness::testSettings();
        s.lang = lang;
        return s;
    }
};

struct PathCase {
    std::string lang;
    std::string path;
    std::string expected;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.lang << " " << c.path; }

class NumberSoundPaths : public testing::TestWithParam<PathCase> {};

TEST_P(NumberSoundPaths, TakesTheFirstFolderThatHasTheFile) {
    auto c = GetParam();
    SoundFixture f(c.lang);
    EXPECT_EQ(number::sound::getFullPath(c.path), c.expected);
}

// A file found in no folder still gives a path, the one in the asked language's own folder, as the
// ja case shows.
INSTANTIATE_TEST_SUITE_P(
    Languages, NumberSoundPaths,
    testing::Values(PathCase{"fr", "effect/008022.mp3", "sound/number/fr/effect/008022.mp3"},
                    PathCase{"en", "effect/008022.mp3", "sound/number/en/effect/008022.mp3"},
                    PathCase{"de", "effect/008022.mp3", "sound/number/en/effect/008022.mp3"},     // default language
                    PathCase{"zht", "effect/008022.mp3", "sound/number/zh/effect/008022.mp3"},    // parent language
                    PathCase{"fr", "effect/00800001.mp3", "sound/number/common/effect/00800001.mp3"},
                    PathCase{"ja", "effect/009999.mp3", "sound/number/ja/effect/009999.mp3"}),  // nowhere
    [](const auto& info) {
        // "fr_008022": the language and the file's name.
        const auto& p = info.param.path;
        // For "effect/008022.mp3" the last slash is at 6, so the stem starts at 7 as "008022.mp3"
        // and is then cut at the dot, a character that test names can't hold.
        auto stem = p.substr(p.rfind('/') + 1);
        return info.param.lang + "_" + stem.substr(0, stem.find('.'));
    });

TEST(NumberSound, PlaysVoicesMusicAndNumbersForTheLanguage) {
    SoundFixture f("fr");
    auto& audio = f.h.audio();
    // Drops what was recorded during set-up, so the exact lists and counts below cover this test's
    // own calls.
    audio.clear();
    int voice = number::sound::lplaySound("008022");
    EXPECT_GT(voice, 0);
    EXPECT_EQ(number::sound::lplaySound(""), 0);
    number::sound::lplaymMusic("00800001");
    EXPECT_EQ(audio.music(), "sound/number/common/effect/00800001.mp3");
    EXPECT_GT(number::sound::playNumber(3), 0);
    // The fixture has a file for 3 but none for 11 or 0. Both give handle 0 and must add nothing
    // to the effects list compared below.
    EXPECT_EQ(number::sound::playNumber(11), 0);
    EXPECT_EQ(number::sound::playNumber(0), 0);
    number::sound::playEffect_common_click();
    EXPECT_EQ(audio.effectsPlayed(), (std::vector<std::string>{"sound/number/fr/effect/008022.mp3",
                                                               "sound/number/fr/number/3.mp3",
                                                               "sound/number/common/effect/click.mp3"}));
    number::sound::stopSound(voice);
    // Handle 0 is what a failed play returns. Stopping it must not reach the audio, which is why
    // one "stop" is expected below, carrying the voice's handle.
    number::sound::stopSound(0);
    number::sound::stopAllEffects();
    int stops = 0, stopAll = 0;
    for (auto& c : audio.calls()) {
        if (c.op == "stop") {
            ++stops;
            EXPECT_EQ(c.handle, voice);
        }
        if (c.op == "stopAll") ++stopAll;
    }
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(stopAll, 1);
}

TEST(NumberSound, FullPathGivesTheNativeBridgeTheFileLength) {
    SoundFixture f("de");
    auto& nv = f.h.app().nv;
    // In de the file is found in the en folder, so its own 1.5 seconds win over the 3 passed in.
    // The next name has no file, and there the 3 comes back.
    EXPECT_DOUBLE_EQ(nv.soundDuration(number::sound::getFullPath("effect/008011.mp3"), 3), 1.5);
    EXPECT_DOUBLE_EQ(nv.soundDuration(number::sound::getFullPath("effect/008099.mp3"), 3), 3);
}

TEST(NumberSound, ShopperLinesArePreparedByKey) {
    SoundFixture f("en");
    EXPECT_EQ(number::sound::currentShopper(), "");
    number::sound::fnForLoadShoppingByKey("panda");
    EXPECT_EQ(number::sound::currentShopper(), "panda");
    number::sound::fnForLoadShoppingByKey("");
    EXPECT_EQ(number::sound::currentShopper(), "panda");
}

}  // namespace
