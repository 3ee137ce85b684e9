/*
 * Answers the host's native calls locally and keeps a history of them. The public calls go through
 * record, which logs a line and appends name and arguments to calls_; callNames and count read
 * that list back. Settings and engine are held by reference, so both must outlive the bridge, and
 * later changes to them are seen.
 */
#include "host/native_bridge.h"

#include "engine/audio.h"
#include "engine/context.h"
#include "engine/log.h"

namespace host {

NativeBridge::NativeBridge(const Settings& settings, engine::Context& engine)
    : settings_(settings), engine_(engine) {}

void NativeBridge::record(const std::string& name, engine::Value args) {
    std::string line = "[native] ";
    line += name;
    // The text is made before args is moved into the history below.
    if (!args.isNil()) {
        line += ' ';
        line += args.toString();
    }
    engine_.log.print(line);
    calls_.push_back({name, std::move(args)});
}

void NativeBridge::showNativeAdImage() { record("showNativeAdImage", {}); }
void NativeBridge::addAd(const std::string& layout) { record("addAd", layout); }
void NativeBridge::removeAd() { record("removeAd", {}); }

double NativeBridge::soundDuration(const std::string& path, double fallback) {
    auto d = engine_.audio().duration(path);
    record("soundDuration", path);
    // An unreadable file and a length of zero both give the fallback.
    return d && *d > 0 ? *d : fallback;
}

void NativeBridge::playVideoList(const engine::Value& record_) { record("playVideoList", record_); }

engine::Value NativeBridge::getChannelConfig(const std::string& key) {
    // Recorded before the lookup, so questions without an answer count too; those return nil.
    record("getChannelConfig", key);
    auto it = settings_.channelConfig.find(key);
    if (it == settings_.channelConfig.end()) return {};
    // The desktop answers are texts; "true" and "false" stand for the booleans a device answers.
    if (it->second == "true") return true;
    if (it->second == "false") return false;
    return it->second;
}

void NativeBridge::caughtScriptError(const std::string& text) { record("caughtScriptError", text); }

// Names come in call order, with repeats kept.
std::vector<std::string> NativeBridge::callNames() const {
    std::vector<std::string> out;
    for (auto& c : calls_) out.push_back(c.name);
    return out;
}

int NativeBridge::count(const std::string& name) const {
    int n = 0;
    for (auto& c : calls_) n += c.name == name;
    return n;
}

}  // namespace host
