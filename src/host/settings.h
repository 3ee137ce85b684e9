// Device settings the host reads at start: language, platform, channel, window size and switches.
#pragma once
#include <cstdint>
#include <map>
#include <string>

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

// The user's data folder for stored flags ($XDG_DATA_HOME/tapling or ~/.local/share/tapling).
std::string defaultDataDir();

}  // namespace host
