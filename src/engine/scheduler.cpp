#include "engine/scheduler.h"

#include <vector>

#include "engine/context.h"

namespace engine {

int Scheduler::open(Fn fn, double interval) {
    int h = next_++;
    auto* c = Context::currentOrNull();
    timers_[h] = Timer{std::move(fn), interval < 0 ? 0 : interval, 0, c ? c->frame() : 0};
    return h;
}

void Scheduler::close(int handle) { timers_.erase(handle); }

void Scheduler::tick(double dt) {
    const uint64_t frame = Context::current().frame();
    std::vector<int> due;
    due.reserve(timers_.size());
    for (auto& [h, t] : timers_) due.push_back(h);
    for (int h : due) {
        auto it = timers_.find(h);
        if (it == timers_.end()) continue;
        Timer& t = it->second;
        if (t.openedFrame == frame) continue;  // opened earlier in this frame (a scene's onRender)
        t.elapsed += dt;
        if (t.elapsed + 1e-9 < t.interval) continue;
        t.elapsed -= t.interval;
        if (t.elapsed >= t.interval) t.elapsed = 0;  // never catch up with more than one call a frame
        Fn fn = t.fn;  // the timer may close itself
        double interval = t.interval;
        Context::current().guard([&] { fn(interval > dt ? interval : dt); });
    }
}

}  // namespace engine
