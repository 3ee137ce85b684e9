// Native-ad pacing the packs share: the open rule, the play timer and the ad the play time earns.
// Each pack's "com.NativeAd" stands on NativeAdPacing with its own counts (an ad on the second
// return, after a reward, after a play...). Ads are only asked for in channel "A023" with the
// device language "zh"; the counts run either way.
#pragma once
#include <optional>

namespace host {
class App;
}

namespace shared {

// The one TIME_OVER flag, shared by every pacing variant: the play time is up and the ad waits.
struct NativeAdShared {
    bool TIME_OVER = false;
};
NativeAdShared& nativeAdShared(host::App& app);

// The play timer every variant uses: a repeating 1-second timer counting seconds since the last
// ad; at the threshold it sets TIME_OVER and closes itself.
class AdPlayTimer {
public:
    static constexpr int kTimeThreshold = 180;
    // Opens the timer unless one runs.
    void start(host::App& app);
    // Closes a running timer and forgets its handle.
    void stop(host::App& app);
    bool running() const { return handle.has_value(); }

    std::optional<int> handle;  // delayTime
    int ticks = 0;              // tick count
};

// What every pacing variant shares: the open rule, the play timer and the timed ad.
class NativeAdPacing {
public:
    virtual ~NativeAdPacing() = default;
    static constexpr const char* tag = "NativeAd";

    // Native ads are open in channel "A023" with the device language "zh".
    bool isOpen() const;
    void delayCall();
    void closeDelayCall();
    // Shows the ad the play time has earned, once.
    void isTimeToShow();
    virtual void showNativeAdImage() = 0;

    int selectCount = 0;
    AdPlayTimer timer;
    const std::optional<int>& delayTime() const { return timer.handle; }
    int tickCount() const { return timer.ticks; }

protected:
    // The counts shared by every variant go back to 0 and the native side is asked, when open.
    void resetAndShow();
    host::App* app_ = nullptr;
};

}  // namespace shared
