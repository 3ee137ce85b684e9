/*
 * Resets the per-app state and finds it through the current context, so callers under one context
 * share it.
 */
#include "framework/framework.h"

#include "engine/context.h"

namespace qx {

void Framework::reset() {
    store.close();
    analytics.clear();
    nodes.clear();
    platform = "android";
}

Framework& fw() { return engine::Context::current().service<Framework>(); }

bool isios() { return fw().platform == "ios"; }

}  // namespace qx
