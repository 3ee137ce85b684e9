// SC: repeating timers of the app (they survive scene changes); see engine::Scheduler.
#pragma once
#include <functional>

namespace qx::SC {
// Calls fn every `seconds`, first after one interval; the handle is > 0.
int open(std::function<void(double dt)> fn, double seconds);
int open(std::function<void()> fn, double seconds);
// Unknown or already closed handles are ignored.
void close(int handle);
bool isOpen(int handle);
}  // namespace qx::SC
