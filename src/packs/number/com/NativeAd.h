// Native-ad pacing of the counting pack: an ad after 180 seconds of play (shown on the next return
// to the hub), on every second return to the hub and after every second finished reward (the
// shared pacing, packs/shared/com/NativeAdPacing, with the pack's counts).
#pragma once
#include "packs/shared/com/NativeAdPacing.h"

namespace host {
class App;
}

namespace number {

class NativeAd : public shared::NativeAdPacing {
public:
    void twiceSelectShowAd();
    void twiceZuZuWin();
    void showAdAfterMv();
    void showNativeAdImage() override;

    bool afterMv = false;   // an ad is due when the video player closes
    bool gameplay = false;  // the next return to the hub is not counted
    int winCount = 0;

private:
    friend NativeAd& nativeAd(host::App& app);
};

// The app's counting-pack pacing object (the pack's global NativeAd).
NativeAd& nativeAd(host::App& app);

}  // namespace number
