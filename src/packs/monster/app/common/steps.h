// Small builders for the step lists the pack's nodes run.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/value.h"

namespace monster::steps {

inline engine::Value fn(std::function<void()> f) { return engine::ValueList{"fn", engine::ValueFn(std::move(f))}; }
inline engine::Value delay(double seconds) { return engine::ValueList{"delay", seconds}; }
inline engine::Value frames(const std::vector<std::string>& names, double perFrame) {
    engine::ValueList list(names.begin(), names.end());
    return engine::ValueList{"filenames", list, perFrame};
}
inline engine::Value ease(const char* curve, engine::Value step, double rate) {
    return engine::ValueList{"easing", curve, std::move(step), rate};
}
inline engine::Value ease(const char* curve, engine::Value step) {
    return engine::ValueList{"easing", curve, std::move(step)};
}

// Calls fn with the node while it is alive.
template <class T>
std::function<void()> weakly(const std::shared_ptr<T>& node, std::function<void(T&)> f) {
    std::weak_ptr<T> weak = node;
    return [weak, f = std::move(f)] {
        if (auto n = weak.lock()) f(*n);
    };
}

}  // namespace monster::steps
