// Repeating timers. A timer first fires after its interval, at most once per frame, and may close
// itself or open others from inside its callback (a timer opened there does not fire that frame).
// Timers belong to the app, not to a scene: they survive scene changes.
#pragma once
#include <cstdint>
#include <functional>
#include <map>

namespace engine {

class Scheduler {
public:
    using Fn = std::function<void(double dt)>;
    int open(Fn fn, double interval);  // handle > 0
    void close(int handle);            // unknown or closed handles are ignored
    bool isOpen(int handle) const { return timers_.count(handle) > 0; }
    size_t size() const { return timers_.size(); }
    void tick(double dt);
    void clear() { timers_.clear(); }

private:
    struct Timer {
        Fn fn;
        double interval = 0;
        double elapsed = 0;
        uint64_t openedFrame = 0;  // a timer opened before the tick of its frame starts counting next frame
    };
    std::map<int, Timer> timers_;
    int next_ = 1;
};

}  // namespace engine
