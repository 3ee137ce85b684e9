/*
 * Decides when the pack shows an ad, from flags and counters kept in one object per app. Entering
 * the choose scene, finishing a game, playing and coming back from the video all end in
 * showNativeAdImage() when an ad is due.
 */
#include "packs/vendrapo/com/NativeAd.h"

#include <string>

#include "host/app.h"

namespace vendrapo {

NativeAd& nativeAd(host::App& app) {
    auto& ad = app.state<NativeAd>();
    ad.app_ = &app;
    return ad;
}

void NativeAd::showAdAtSelect() {
    // While gameplay is set, the call only clears it. From a count of 0, the next two calls count
    // 1 and 2, and the second reaches the threshold.
    if (!gameplay) {
        ++selectCount;
        app_->engine.log.print("NativeAd: return to the choose scene " + std::to_string(selectCount));
        if (selectCount >= kSelectThreshold) {
            app_->engine.log.print("NativeAd: ad for the return");
            showNativeAdImage();
        }
    }
    gameplay = false;
}

void NativeAd::chooseShowAd() {
    closeDelayCall();
    if (!won) showAdAtSelect();
    won = false;
    isTimeToShow();
}

void NativeAd::goodJobShowAd() {
    won = true;
    app_->engine.log.print("NativeAd: ad for the finished game");
    showNativeAdImage();
}

void NativeAd::addPlayTime() { ++playCount; }

void NativeAd::showAdAtPlay() {
    addPlayTime();
    // With a threshold of 0, the count just raised to at least 1 passes, so each play shows an ad.
    if (playCount >= kPlayThreshold) {
        app_->engine.log.print("NativeAd: ad for the play");
        showNativeAdImage();
        SHOW = false;
    }
}

void NativeAd::afterMvShowAd() {
    if (showMv) {
        app_->engine.log.print("NativeAd: ad after the video");
        showNativeAdImage();
    }
    showMv = false;
}

void NativeAd::showNativeAdImage() {
    playCount = 0;
    resetAndShow();
}

}  // namespace vendrapo
