// F: "has this object that function". C++ objects answer through their interfaces; fnIn is
// for the places that keep a set of optional operation names, or a parameter map of callbacks.
#pragma once
#include <set>
#include <string>

#include "engine/value.h"

namespace qx::F {
bool fnIn(const std::string& name, const std::set<std::string>& functions);
// True when the map holds a function under that name.
bool fnIn(const std::string& name, const engine::Value& object);
}  // namespace qx::F
