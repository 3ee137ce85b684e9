#include "app/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "host/settings.h"

namespace app {

namespace {

using Values = std::vector<std::string>;
using Setter = std::function<std::optional<std::string>(AppOptions&, const Values&)>;

// One row of the options table: the command line and the settings file both read through it.
struct OptionDef {
    std::string name;
    int argCount;             // values after the option on the command line (0: a flag)
    std::string valueHint;    // for the help text
    std::string help;
    Setter set;
};

// Numbers are decimal only: no 0x or 0b prefix, no sign but '-', no space around them.
std::optional<long long> parseInt(const std::string& s) {
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

std::optional<double> parseNumber(const std::string& s) {
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || p != s.data() + s.size() || s.empty() || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::string oneOf(const std::string& name, const std::string& value, const std::vector<std::string>& allowed) {
    std::string list;
    for (auto& a : allowed) list += (list.empty() ? "" : "|") + a;
    return "--" + name + ": " + quote(value) + " is not one of " + list;
}

Setter choice(std::string AppOptions::*field, std::string name, std::vector<std::string> allowed) {
    return [=](AppOptions& o, const Values& v) -> std::optional<std::string> {
        if (std::find(allowed.begin(), allowed.end(), v[0]) == allowed.end()) return oneOf(name, v[0], allowed);
        o.*field = v[0];
        return std::nullopt;
    };
}

Setter path(std::string AppOptions::*field, std::string name) {
    return [=](AppOptions& o, const Values& v) -> std::optional<std::string> {
        if (v[0].empty()) return "--" + name + " needs a file name";
        o.*field = v[0];
        return std::nullopt;
    };
}

Setter flag(bool AppOptions::*field) {
    return [=](AppOptions& o, const Values&) -> std::optional<std::string> {
        o.*field = true;
        return std::nullopt;
    };
}

bool validName(const std::string& s, bool allowDots) {
    if (s.empty() || s.size() > 64) return false;
    return std::all_of(s.begin(), s.end(), [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || (allowDots && c == '.');
    });
}

std::string languageHelp() {
    std::string list;
    for (auto& c : host::knownLanguages()) list += (list.empty() ? "" : " ") + c;
    return "language: " + list + " (default en); tags such as zh-Hans, zh-TW or en-US map to these";
}

const std::vector<OptionDef>& optionTable() {
    static const std::vector<OptionDef> table = {
        {"pack", 1, "NAME", "game pack: number, zemlik, monster, feeling or vendrapo (default number)",
         choice(&AppOptions::pack, "pack", {"number", "zemlik", "monster", "feeling", "vendrapo"})},
        {"lang", 1, "CODE", languageHelp(),
         [](AppOptions& o, const Values& v) -> std::optional<std::string> {
             const std::string& s = v[0];
             size_t letters = std::find_if(s.begin(), s.end(), [](char c) { return !std::isalpha(static_cast<unsigned char>(c)); }) - s.begin();
             if (letters < 2 || letters > 3 || !validName(s, false))
                 return "--lang: " + quote(s) + " is not a language code (like en or pt-BR)";
             o.lang = s;
             return std::nullopt;
         }},
        {"platform", 1, "NAME", "ios or android (default android)",
         choice(&AppOptions::platform, "platform", {"ios", "android"})},
        {"channel", 1, "ID", "distribution channel id",
         [](AppOptions& o, const Values& v) -> std::optional<std::string> {
             if (!validName(v[0], true)) return "--channel: " + quote(v[0]) + " is not a channel id (letters, digits, . _ -)";
             o.channel = v[0];
             return std::nullopt;
         }},
        {"size", 1, "WxH", "window or screenshot size in pixels (default 960x540)",
         [](AppOptions& o, const Values& v) -> std::optional<std::string> {
             const std::string& s = v[0];
             size_t x = s.find_first_of("xX");
             auto w = x == std::string::npos ? std::nullopt : parseInt(s.substr(0, x));
             auto h = x == std::string::npos ? std::nullopt : parseInt(s.substr(x + 1));
             if (!w || !h) return "--size: " + quote(s) + " is not WIDTHxHEIGHT (like 960x540)";
             if (*w < 16 || *h < 16 || *w > 8192 || *h > 8192)
                 return "--size: " + quote(s) + " is out of range (16 to 8192 a side)";
             o.width = int(*w);
             o.height = int(*h);
             return std::nullopt;
         }},
        {"fullscreen", 0, "", "start full screen", flag(&AppOptions::fullscreen)},
        {"mute", 0, "", "no sound", flag(&AppOptions::mute)},
        {"config", 1, "FILE", "read options from FILE (key = value lines; the command line wins)",
         path(&AppOptions::configFile, "config")},
        {"seed", 1, "N", "random seed (0 to 4294967295)",
         [](AppOptions& o, const Values& v) -> std::optional<std::string> {
             auto n = parseInt(v[0]);
             if (!n || *n < 0 || *n > 4294967295LL) return "--seed: " + quote(v[0]) + " is not a number from 0 to 4294967295";
             o.seed = uint32_t(*n);
             return std::nullopt;
         }},
        {"headless", 0, "", "no window: step a virtual 60 Hz clock (needs --frames or --seconds)",
         flag(&AppOptions::headless)},
        {"frames", 1, "N", "stop after N frames",
         [](AppOptions& o, const Values& v) -> std::optional<std::string> {
             auto n = parseInt(v[0]);
             if (!n || *n < 1 || *n > 100000000) return "--frames: " + quote(v[0]) + " is not a positive frame count";
             o.frames = int(*n);
             return std::nullopt;
         }},
        {"seconds", 1, "S", "stop after S seconds of game time",
         [](AppOptions& o, const Values& v) -> std::optional<std::string> {
             auto n = parseNumber(v[0]);
             if (!n || *n <= 0 || *n > 1e6) return "--seconds: " + quote(v[0]) + " is not a positive number of seconds";
             o.seconds = *n;
             return std::nullopt;
         }},
        {"touches", 1, "FILE", "replay touches: one 'time x y down|move|up' a line, design units",
         path(&AppOptions::touchesFile, "touches")},
        {"screenshot", 1, "FILE", "save the last frame as PNG", path(&AppOptions::screenshot, "screenshot")},
        {"screenshot-every", 2, "K DIR", "save every K-th frame as DIR/frame_000123.png",
         [](AppOptions& o, const Values& v) -> std::optional<std::string> {
             auto n = parseInt(v[0]);
             if (!n || *n < 1 || *n > 100000000) return "--screenshot-every: " + quote(v[0]) + " is not a positive frame count";
             if (v[1].empty()) return "--screenshot-every needs a folder";
             o.screenshotEvery = int(*n);
             o.screenshotDir = v[1];
             return std::nullopt;
         }},
        {"scene", 1, "NAME", "start at this scene",
         [](AppOptions& o, const Values& v) -> std::optional<std::string> {
             if (!validName(v[0], true)) return "--scene: " + quote(v[0]) + " is not a scene name";
             o.scene = v[0];
             return std::nullopt;
         }},
        {"scene-args", 1, "JSON", "arguments for --scene, as JSON",
         [](AppOptions& o, const Values& v) -> std::optional<std::string> {
             o.sceneArgs = v[0];
             return std::nullopt;
         }},
        {"log-level", 1, "LEVEL", "debug, info, warn or error (default info)",
         [](AppOptions& o, const Values& v) -> std::optional<std::string> {
             static const std::vector<std::pair<std::string, engine::LogLevel>> levels = {
                 {"debug", engine::LogLevel::Debug}, {"info", engine::LogLevel::Info},
                 {"warn", engine::LogLevel::Warn}, {"error", engine::LogLevel::Error}};
             for (auto& [n, l] : levels)
                 if (v[0] == n) {
                     o.logLevel = l;
                     return std::nullopt;
                 }
             return oneOf("log-level", v[0], {"debug", "info", "warn", "error"});
         }},
    };
    return table;
}

const OptionDef* findOption(const std::string& name) {
    for (auto& s : optionTable())
        if (s.name == name) return &s;
    return nullptr;
}

std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::optional<bool> parseBool(const std::string& s) {
    std::string l = s;
    std::transform(l.begin(), l.end(), l.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    if (l == "true" || l == "yes" || l == "on" || l == "1") return true;
    if (l == "false" || l == "no" || l == "off" || l == "0") return false;
    return std::nullopt;
}

// A value that is itself an option ("--headless") is a missing value, not a file or folder name.
std::optional<std::string> optionAsValue(const std::string& name, const Values& values) {
    for (const auto& v : values)
        if (v.size() > 2 && v.rfind("--", 0) == 0)
            return "--" + name + " needs " + "a value, not the option " + quote(v);
    return std::nullopt;
}

std::optional<std::string> applyOption(const OptionDef& def, AppOptions& o, const Values& values) {
    if (auto err = optionAsValue(def.name, values)) return err;
    return def.set(o, values);
}

// The settings file as the command-line parser's configuration: "key = value" lines with the option
// names, '#' comments. Each line is checked by its option here, where its line number is known; the
// parser then gives the values to the options the command line left unset. A key given again
// replaces its earlier line; a flag set to false is left out (flags are off unless given).
class SettingsFile : public CLI::Config {
public:
    explicit SettingsFile(std::string file) : file_(std::move(file)) {}

    std::string to_config(const CLI::App*, bool, bool, std::string) const override { return {}; }

    std::vector<CLI::ConfigItem> from_config(std::istream& in) const override {
        std::vector<std::optional<CLI::ConfigItem>> lines;  // none: a line that sets nothing
        std::map<std::string, size_t> lineOfKey;
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const std::string where = file_ + ":" + std::to_string(number) + ": ";
            auto fail = [&where](const std::string& why) { return CLI::ConfigError(where + why); };
            // A byte-order mark some editors write at the start is not part of the first key.
            const std::string bom = "\xEF\xBB\xBF";
            if (number == 1 && line.rfind(bom, 0) == 0) line.erase(0, bom.size());
            size_t hash = line.find('#');
            if (hash != std::string::npos) line.erase(hash);
            line = trim(line);
            if (line.empty()) continue;
            size_t eq = line.find('=');
            if (eq == std::string::npos) throw fail("expected 'key = value'");
            std::string key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
            if (key.rfind("--", 0) == 0) key.erase(0, 2);
            const OptionDef* def = findOption(key);
            if (!def || key == "config") throw fail("unknown key " + quote(key));
            Values values;
            if (def->argCount == 0) {
                auto b = parseBool(value);
                if (!b) throw fail(key + ": " + quote(value) + " is not true or false");
                if (*b) values.push_back("true");
            } else {
                if (def->argCount == 1) {
                    values.push_back(value);
                } else {
                    std::istringstream parts(value);
                    for (std::string part; parts >> part;) values.push_back(part);
                }
                if (int(values.size()) != def->argCount)
                    throw fail(key + " needs " + std::to_string(def->argCount) + " values");
                AppOptions scratch;
                if (auto err = applyOption(*def, scratch, values)) throw fail(*err);
            }
            if (auto it = lineOfKey.find(key); it != lineOfKey.end()) lines[it->second].reset();
            lineOfKey[key] = lines.size();
            if (values.empty()) lines.emplace_back();
            else lines.emplace_back(CLI::ConfigItem{{}, key, values});
        }
        std::vector<CLI::ConfigItem> items;
        for (auto& l : lines)
            if (l) items.push_back(std::move(*l));
        return items;
    }

private:
    std::string file_;
};

// The options table as the command-line parser's options. A value is checked and applied by its
// row, each time it is given, so the last one counts; a bad one is refused with the row's message.
void defineOptions(CLI::App& cli, AppOptions& o) {
    cli.allow_extras();
    for (const OptionDef& def : optionTable()) {
        if (def.argCount == 0) {
            cli.add_flag_callback("--" + def.name, [&o, &def] { def.set(o, {}); }, def.help)->disable_flag_override();
            continue;
        }
        CLI::callback_t apply = [&o, &def](const CLI::results_t& given) {
            const size_t n = size_t(def.argCount);
            for (size_t i = 0; i + n <= given.size(); i += n)
                if (auto err = applyOption(def, o, Values(given.begin() + long(i), given.begin() + long(i + n))))
                    throw CLI::ValidationError(*err);
            return true;
        };
        cli.add_option("--" + def.name, apply, def.help)
            ->type_name(def.valueHint)
            ->type_size(def.argCount)
            ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    }
    cli.set_help_flag("-h,--help", "show this help");
}

// What the parser left over: an option it does not know or a word that is no option's value.
std::optional<std::string> leftOver(const std::vector<std::string>& rest) {
    if (rest.empty()) return std::nullopt;
    const std::string& arg = rest.front();
    if (arg.size() > 2 && arg.rfind("--", 0) == 0) return "unknown option " + quote(arg.substr(0, arg.find('=')));
    return "unexpected argument " + quote(arg) + " (options start with --)";
}

}  // namespace

std::optional<int> AppOptions::frameLimit() const {
    if (frames) return frames;
    if (seconds) return std::max(1, int(std::ceil(*seconds * 60 - 1e-9)));
    return std::nullopt;
}

std::optional<std::string> readFileFromDisk(const std::string& path, std::string& why) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        why = "it is a folder, not a file";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = ec ? ec.message() : "no such file or no permission";
        if (!std::filesystem::exists(path, ec)) why = "no such file";
        return std::nullopt;
    }
    // Read up to one byte past the cap, so that endless devices and huge files stop early.
    std::string text;
    char buf[1 << 16];
    while (in && text.size() <= kMaxInputFileBytes) {
        in.read(buf, sizeof buf);
        text.append(buf, size_t(in.gcount()));
    }
    if (text.size() > kMaxInputFileBytes) {
        why = "it is larger than " + std::to_string(kMaxInputFileBytes >> 20) + " MiB";
        return std::nullopt;
    }
    if (in.bad()) {
        why = "read error";
        return std::nullopt;
    }
    return text;
}

std::variant<AppOptions, std::string> parseOptions(const std::vector<std::string>& args, const FileReader& readFile) {
    AppOptions o;
    CLI::App cli("", "tapling");
    defineOptions(cli, o);
    try {
        std::vector<std::string> pending(args.rbegin(), args.rend());
        cli.parse(pending);
        if (auto err = leftOver(cli.remaining())) return *err;
        // The settings file fills in what the command line did not give.
        if (!o.configFile.empty()) {
            std::string why = "no reader";
            auto text = readFile ? readFile(o.configFile, why) : std::nullopt;
            if (!text) return "--config: cannot read " + quote(o.configFile) + ": " + why;
            cli.config_formatter(std::make_shared<SettingsFile>(o.configFile));
            std::istringstream in(*text);
            cli.parse_from_stream(in);
        }
    } catch (const CLI::CallForHelp&) {
        o.help = true;
        return o;
    } catch (const CLI::Error& e) {
        return std::string(e.what());
    }
    if (o.frames && o.seconds) return std::string("--frames and --seconds cannot be used together");
    if (o.headless && !o.frameLimit()) return std::string("--headless needs --frames N or --seconds S");
    if (!o.sceneArgs.empty() && o.scene.empty()) return std::string("--scene-args needs --scene");
    return o;
}

std::variant<AppOptions, std::string> parseOptions(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return parseOptions(args);
}

std::string usageText() {
    AppOptions o;
    CLI::App cli("", "tapling");
    defineOptions(cli, o);
    return cli.help();
}

std::variant<std::vector<TouchEvent>, std::string> parseTouches(const std::string& text) {
    std::vector<TouchEvent> events;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream parts(line);
        std::vector<std::string> f;
        std::string w;
        while (parts >> w) f.push_back(w);
        if (f.empty()) continue;
        std::string where = "touches line " + std::to_string(number) + ": ";
        if (f.size() != 4) return where + "expected 'time x y down|move|up'";
        auto t = parseNumber(f[0]), x = parseNumber(f[1]), y = parseNumber(f[2]);
        if (!t || *t < 0) return where + quote(f[0]) + " is not a time in seconds";
        if (!x || !y) return where + quote(f[1] + " " + f[2]) + " is not a position";
        TouchEvent e;
        e.time = *t;
        e.x = *x;
        e.y = *y;
        if (f[3] == "down") e.phase = TouchEvent::Phase::Down;
        else if (f[3] == "move") e.phase = TouchEvent::Phase::Move;
        else if (f[3] == "up") e.phase = TouchEvent::Phase::Up;
        else return where + quote(f[3]) + " is not down, move or up";
        events.push_back(e);
    }
    std::stable_sort(events.begin(), events.end(), [](const TouchEvent& a, const TouchEvent& b) { return a.time < b.time; });
    return events;
}

}  // namespace app
