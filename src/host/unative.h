// The native bridge's calls as the framework's namespace also offers them (qx.UNative).
#pragma once

namespace qx::UNative {

// Removes the banner ad, as NV.removeAd does.
void removeAd();

}  // namespace qx::UNative
