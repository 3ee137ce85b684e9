/*
 * Forwards the timer calls to the scheduler of the current engine context; only close tolerates
 * having no context, so it can be called during late teardown.
 */
#include "framework/timers.h"

#include "engine/context.h"
#include "engine/error.h"
#include "engine/scheduler.h"

namespace qx::SC {

int open(std::function<void(double dt)> fn, double seconds) {
    if (!fn) engine::raise("SC.open: no callback given");
    return engine::Context::current().scheduler().open(std::move(fn), seconds);
}

int open(std::function<void()> fn, double seconds) {
    // Checked before wrapping, because the lambda below is never empty and the other overload
    // would accept it.
    if (!fn) engine::raise("SC.open: no callback given");
    return open([fn = std::move(fn)](double) { fn(); }, seconds);
}

void close(int handle) {
    if (auto* c = engine::Context::currentOrNull()) c->scheduler().close(handle);
}

bool isOpen(int handle) { return engine::Context::current().scheduler().isOpen(handle); }

}  // namespace qx::SC
