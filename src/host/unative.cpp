/*
 * Forwards to the NV bridge held by the current app.
 */
#include "host/unative.h"

#include "host/app.h"

namespace qx::UNative {

void removeAd() { host::app().nv.removeAd(); }

}  // namespace qx::UNative
