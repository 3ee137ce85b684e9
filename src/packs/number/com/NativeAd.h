// Native-ad pacing of the counting pack: an ad after 180 seconds of play (shown on the next return
// to the hub), on every second return to the hub and after every second finished reward. Ads are
// only asked for in channel "A023" with the device language "zh"; the counts run either way.
#pragma once
#include <optional>

namespace host {
class App;
}

namespace number {

// The one TIME_OVER flag, shared by both pacing variants: the play time is up and the ad waits.
struct NativeAdShared {
    bool TIME_OVER = false;
};
NativeAdShared& nativeAdShared(host::App& app);

// The play timer both variants use: a repeating 1-second timer counting seconds since the last ad;
// at the threshold it sets TIME_OVER and closes itself.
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

class NativeAd {
public:
    static constexpr const char* tag = "NativeAd";

    bool isOpen() const;
    void delayCall();
    void closeDelayCall();
    void isTimeToShow();
    void twiceSelectShowAd();
    void twiceZuZuWin();
    void showAdAfterMv();
    void showNativeAdImage();

    bool afterMv = false;   // an ad is due when the video player closes
    bool gameplay = false;  // the next return to the hub is not counted
    int winCount = 0;
    int selectCount = 0;
    AdPlayTimer timer;
    const std::optional<int>& delayTime() const { return timer.handle; }
    int tickCount() const { return timer.ticks; }

private:
    friend NativeAd& nativeAd(host::App& app);
    host::App* app_ = nullptr;
};

// The app's counting-pack pacing object (the pack's global NativeAd).
NativeAd& nativeAd(host::App& app);

}  // namespace number
