// Step-list entries the fish game's nodes and layers write their timelines with.
#pragma once
#include <functional>
#include <utility>

#include "engine/value.h"

namespace number::fish {

inline engine::Value fnStep(std::function<void()> fn) { return engine::ValueList{"fn", engine::ValueFn(std::move(fn))}; }
inline engine::Value delayStep(double seconds) { return engine::ValueList{"delay", seconds}; }

}  // namespace number::fish
