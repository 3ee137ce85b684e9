// The framework's per-app state: store, analytics recorder, class registry and device platform.
// One per app (or test), held by the engine context; nothing here is global.
#pragma once
#include <string>

#include "framework/analytics.h"
#include "framework/registry.h"
#include "framework/store.h"

namespace qx {

struct Framework {
    Store store;
    AnalyticsRecorder analytics;
    NodeRegistry nodes;
    std::string platform = "android";  // "ios" or "android"; set by the host from the device settings

    // Back to a fresh state (tests); the store is closed.
    void reset();
};

// The current context's framework (created on first use); a script error without a context.
Framework& fw();

// True when the device platform is iOS.
bool isios();

}  // namespace qx
