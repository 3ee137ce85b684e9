// Native-ad pacing of the number-writing pack: the shared pacing (packs/shared/com/NativeAdPacing)
// with an ad after every finished game and every play, none for the return that follows a
// finished game, and the first return to the choose scene not counted.
#pragma once
#include <optional>

#include "packs/shared/com/NativeAdPacing.h"

namespace host {
class App;
}

namespace vendrapo {

class NativeAd : public shared::NativeAdPacing {
public:
    static constexpr int kSelectThreshold = 2;
    static constexpr int kPlayThreshold = 0;
    static constexpr int kTimeThreshold = shared::AdPlayTimer::kTimeThreshold;

    void showAdAtSelect();  // a return to the choose scene
    void chooseShowAd();    // the choose scene is entered
    void goodJobShowAd();   // a game was finished
    void addPlayTime();
    void showAdAtPlay();
    void afterMvShowAd();
    void showNativeAdImage() override;

    bool gameplay = true;  // the next return is not counted
    bool showMv = false;   // set by the caller when the video starts
    bool won = false;      // a finished game's ad was shown; its return is not counted
    int playCount = 0;
    // The pack's global SHOW, set to false after a play's ad; none until then.
    std::optional<bool> SHOW;

private:
    friend NativeAd& nativeAd(host::App& app);
};

// The app's number-writing pacing object (that pack's global NativeAd).
NativeAd& nativeAd(host::App& app);

}  // namespace vendrapo
