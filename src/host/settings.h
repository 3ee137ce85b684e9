// Device settings the host reads at start: language, platform, channel, window size and switches.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace host {

struct Settings {
    std::string pack = "number";
    std::string lang = "en";           // device language code
    std::string platform = "android";  // "ios" or "android"
    std::string channel = "A000";      // a channel that opens no ads
    int width = 960, height = 540;     // window size in pixels
    bool fullscreen = false;
    bool mute = false;
    double moveCentre = 0;
    uint32_t seed = 0;                 // 0: seeded from the clock
    bool nativeErrorHook = false;      // offers NV.caughtScriptError off iOS too
    bool crashReporter = false;        // defines crashReportScriptException
    std::string dataDir;               // where stored flags live; empty: the user's data folder
    std::map<std::string, std::string> channelConfig;  // answers of NV.getChannelConfig

    bool isIos() const { return platform == "ios"; }
};

// The language codes the packs' rules, voices and titles know: zh (simplified), zht (traditional), en,
// ja, ko, fr, es, de, ru, pt, ar, vi, id.
const std::vector<std::string>& knownLanguages();

// A device language tag as the app uses it: a known code stays; zh-Hans, zh-CN and zh-SG (and other
// zh tags) are "zh"; zh-Hant, zh-TW, zh-HK and zh-MO are "zht"; a region or script tag of another
// known language is its language ("en-US" is "en"; "_" counts as "-", case is ignored). A tag of an
// unknown language stays as given. `note` says what was done when the code is not kept as given.
struct LanguageChoice {
    std::string code;
    std::string note;
};
LanguageChoice languageFromTag(const std::string& tag);

// The user's data folder for stored flags ($XDG_DATA_HOME/tapling or ~/.local/share/tapling).
std::string defaultDataDir();

}  // namespace host
