/*
 * Looks a name up in a set or a map value; a value that is not a map answers false.
 */
#include "framework/functions.h"

namespace qx::F {
bool fnIn(const std::string& name, const std::set<std::string>& functions) { return functions.count(name) > 0; }
bool fnIn(const std::string& name, const engine::Value& object) {
    return object.isMap() && object[name].isFunction();
}
}  // namespace qx::F
