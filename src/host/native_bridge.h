// The native bridge on the desktop: ads, video list, sound lengths, channel answers and the error
// hook. Nothing leaves the machine: every call is logged and recorded for tests.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/value.h"
#include "host/settings.h"

namespace engine {
class Context;
}  // namespace engine

namespace host {

constexpr const char* AD_LAYOUT_TOP_CENTER = "top_center";
constexpr const char* AD_LAYOUT_BOTTOM_CENTER = "bottom_center";

class NativeBridge {
public:
    struct Call {
        std::string name;
        engine::Value args;
    };
    NativeBridge(const Settings& settings, engine::Context& engine);

    void showNativeAdImage();
    void addAd(const std::string& layout);
    void removeAd();
    // Length of a sound file in seconds; the fallback when it cannot be read.
    double soundDuration(const std::string& path, double fallback = 0);
    void playVideoList(const engine::Value& record);
    // Present when the channel config has an answer map (desktop: from the settings).
    bool hasGetChannelConfig() const { return channelConfigOffered_.value_or(!settings_.channelConfig.empty()); }
    engine::Value getChannelConfig(const std::string& key);
    // The native error hook: present on iOS builds, or when a setting asks for it.
    bool hasCaughtScriptError() const { return settings_.isIos() || settings_.nativeErrorHook; }
    void caughtScriptError(const std::string& text);

    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> callNames() const;
    int count(const std::string& name) const;
    void clear() { calls_.clear(); }
    void setChannelConfigOffered(bool v) { channelConfigOffered_ = v; }
    // Logs and records a call of the host's own that stands in for the native side.
    void record(const std::string& name, engine::Value args);

private:
    const Settings& settings_;
    engine::Context& engine_;  // its audio service may be replaced after start-up
    std::optional<bool> channelConfigOffered_;  // set by a test; else whether the settings have answers
    std::vector<Call> calls_;
};

}  // namespace host
