/*
 * Paces ads by play time and does the reset common to all ad causes. AdPlayTimer counts seconds
 * and raises TIME_OVER, and isTimeToShow later turns that flag into an ad. The flag lives in the
 * app's state, apart from any one pacing object.
 */
#include "packs/shared/com/NativeAdPacing.h"

#include <string>

#include "framework/timers.h"
#include "host/app.h"

namespace shared {

NativeAdShared& nativeAdShared(host::App& app) { return app.state<NativeAdShared>(); }

// A running timer is left alone, so repeated starts do not count double. The callback holds this
// object and the app by reference, so both must outlive the timer.
void AdPlayTimer::start(host::App& app) {
    if (handle) return;
    handle = qx::SC::open(
        [this, &app] {
            ++ticks;
            app.engine.log.print("NativeAd: play timer " + std::to_string(ticks));
            if (ticks >= kTimeThreshold) {
                nativeAdShared(app).TIME_OVER = true;
                stop(app);
            }
        },
        1.0);
}

// Leaves ticks as they are: stopped at 100, the timer goes on with 101 at the next start.
// resetAndShow sets them to 0.
void AdPlayTimer::stop(host::App& app) {
    if (!handle) return;
    qx::SC::close(*handle);
    handle.reset();
    app.engine.log.print("NativeAd: play timer closed");
}

bool NativeAdPacing::isOpen() const { return app_->globals.QX_CHANNEL_ID == "A023" && app_->settings.lang == "zh"; }

void NativeAdPacing::delayCall() {
    if (!isOpen()) return;
    timer.start(*app_);
}

void NativeAdPacing::closeDelayCall() { timer.stop(*app_); }

void NativeAdPacing::isTimeToShow() {
    auto& shared = nativeAdShared(*app_);
    if (!shared.TIME_OVER) return;
    // The flag is cleared before the ad is requested, so one elapsed play time leads to one
    // request.
    shared.TIME_OVER = false;
    app_->engine.log.print("NativeAd: ad for the play time");
    showNativeAdImage();
}

// The timer and counts are reset even where isOpen is false; only the ad itself depends on the
// channel and language.
void NativeAdPacing::resetAndShow() {
    closeDelayCall();
    nativeAdShared(*app_).TIME_OVER = false;
    selectCount = 0;
    timer.ticks = 0;
    if (isOpen()) app_->nv.showNativeAdImage();
}

}  // namespace shared
