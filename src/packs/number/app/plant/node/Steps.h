// Step-list shorthands of the garden's nodes.
#pragma once
#include <functional>
#include <memory>

#include "engine/node.h"
#include "engine/value.h"

namespace number::plant {

inline engine::Value step(engine::ValueList list) { return engine::Value(std::move(list)); }
inline engine::Value fnStep(std::function<void()> fn) { return step({"fn", engine::Value(engine::ValueFn(std::move(fn)))}); }
inline engine::Value delayStep(double seconds) { return step({"delay", seconds}); }

// A weak handle on a node as its own class.
template <class T>
std::weak_ptr<T> weakAs(engine::Node& node) {
    return std::static_pointer_cast<T>(node.shared_from_this());
}

}  // namespace number::plant
