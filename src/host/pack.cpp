/*
 * Builds pack definitions from registered functions, running the registrar again on a fresh
 * PackDef for every build.
 */
#include "host/pack.h"

#include "engine/error.h"

namespace host {

PackDef PackRegistry::build(const std::string& name) const {
    auto it = registrars_.find(name);
    if (it == registrars_.end()) engine::raise("unknown pack: " + name);
    PackDef def;
    // Set first, so the registrar can read the name.
    def.name = name;
    it->second(def);
    return def;
}

// The names come out sorted, as the map keeps its keys in order.
std::vector<std::string> PackRegistry::names() const {
    std::vector<std::string> out;
    for (auto& [k, v] : registrars_) out.push_back(k);
    return out;
}

}  // namespace host
