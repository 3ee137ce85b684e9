/*
 * Keeps factories by class name and builds nodes through them; an unknown name and a factory that
 * returns null both end in a script error. createNode uses the registry held by the framework
 * object. Empty factories are refused on adding, so create can call whatever it finds.
 */
#include "framework/registry.h"

#include "engine/error.h"
#include "framework/framework.h"

namespace qx {

void NodeRegistry::add(const std::string& name, Factory factory) {
    if (!factory) engine::raise("createNode: no factory given for class " + name);
    factories_[name] = std::move(factory);
}

std::vector<std::string> NodeRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(factories_.size());
    // The map is ordered, so the names come out sorted.
    for (auto& [name, f] : factories_) out.push_back(name);
    return out;
}

std::shared_ptr<engine::Node> NodeRegistry::create(const std::string& name, const engine::Value& params) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) engine::raise("no class named " + name);
    auto node = it->second(params);
    if (!node) engine::raise("no class named " + name + " (its factory made nothing)");
    return node;
}

std::shared_ptr<engine::Node> createNode(const std::string& className, const engine::Value& params) {
    return fw().nodes.create(className, params);
}

}  // namespace qx
