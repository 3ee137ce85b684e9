/*
 * Counts returns to the hub and finished rewards, and asks for an ad at the second of either.
 * Every ad goes through showNativeAdImage, which clears the counts and the video mark, so counting
 * starts afresh after it.
 */
#include "packs/number/com/NativeAd.h"

#include <string>

#include "host/app.h"

namespace number {

// Sets app_ at each fetch, because the methods below dereference it without a check.
NativeAd& nativeAd(host::App& app) {
    auto& ad = app.state<NativeAd>();
    ad.app_ = &app;
    return ad;
}

void NativeAd::twiceSelectShowAd() {
    if (!gameplay) {
        ++selectCount;
        app_->engine.log.print("NativeAd: return to the hub " + std::to_string(selectCount));
        if (selectCount >= 2) {
            app_->engine.log.print("NativeAd: ad for the second return");
            showNativeAdImage();
        }
    }
    gameplay = false;
}

void NativeAd::twiceZuZuWin() {
    shared::nativeAdShared(*app_).TIME_OVER = false;
    ++winCount;
    if (winCount >= 2) {
        app_->engine.log.print("NativeAd: ad for the second reward");
        // This call sets selectCount to 0, so the decrement has to come after it: the count
        // becomes -1, and the automatic return brings it to 0 instead of 1.
        showNativeAdImage();
        // The reward goes back to the hub by itself; that return is not to count.
        --selectCount;
    }
}

void NativeAd::showAdAfterMv() {
    if (!afterMv) return;
    app_->engine.log.print("NativeAd: ad after the video");
    showNativeAdImage();
}

void NativeAd::showNativeAdImage() {
    afterMv = false;
    winCount = 0;
    resetAndShow();
}

}  // namespace number
