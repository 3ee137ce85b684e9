// Command-line and settings-file options of the tapling program: one table, read by CLI11.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/quote.h"
#include "engine/log.h"

namespace app {

struct AppOptions {
    std::string pack = "number";      // number | zemlik | monster | feeling | vendrapo
    std::string lang = "en";
    std::string platform = "android"; // ios | android
    std::string channel;
    int width = 960, height = 540;
    bool fullscreen = false;
    bool mute = false;
    std::string configFile;
    std::optional<uint32_t> seed;
    bool headless = false;
    std::optional<int> frames;        // stop after this many frames
    std::optional<double> seconds;    // or after this much game time
    std::string touchesFile;
    std::string screenshot;           // PNG of the last frame
    int screenshotEvery = 0;          // every K frames into screenshotDir (0: never)
    std::string screenshotDir;
    std::string scene;
    std::string sceneArgs;            // JSON, kept as written
    engine::LogLevel logLevel = engine::LogLevel::Info;
    bool help = false;

    // Frames to run, when bounded: --frames, or --seconds at 60 frames a second.
    std::optional<int> frameLimit() const;
};

// Reads a whole file; nullopt, with the reason in why, when it cannot be read.
using FileReader = std::function<std::optional<std::string>(const std::string& path, std::string& why)>;
// Files the program reads from disk (--config, --touches) are at most this large.
constexpr size_t kMaxInputFileBytes = 16u << 20;
// A folder, a file larger than the cap (a device such as /dev/zero included) or an unreadable one
// is refused with the reason.
std::optional<std::string> readFileFromDisk(const std::string& path, std::string& why);

// Parses the arguments after the program name, then the settings file (--config) read by the same
// options: the command line wins. Numbers are decimal only; a value that is an option ("--headless")
// is refused. Returns the options or a message saying what is wrong.
std::variant<AppOptions, std::string> parseOptions(const std::vector<std::string>& args,
                                                   const FileReader& readFile = readFileFromDisk);
std::variant<AppOptions, std::string> parseOptions(int argc, const char* const* argv);

std::string usageText();

// A scripted touch: "time x y down|move|up" per line, design units, '#' starts a comment.
struct TouchEvent {
    enum class Phase { Down, Move, Up };
    double time = 0;
    double x = 0, y = 0;
    Phase phase = Phase::Down;
};
// Events in time order (stable for equal times), or a message naming the bad line.
std::variant<std::vector<TouchEvent>, std::string> parseTouches(const std::string& text);

}  // namespace app
