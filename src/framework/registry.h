// createNode: pack classes made by name. Each pack fills the registry in its registration function.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/value.h"

namespace qx {

class NodeRegistry {
public:
    using Factory = std::function<std::shared_ptr<engine::Node>(const engine::Value& params)>;

    // Replaces any factory under the same name.
    void add(const std::string& name, Factory factory);
    // A class whose constructor takes the parameter map.
    template <class T>
    void addClass(const std::string& name) {
        add(name, [](const engine::Value& params) { return std::make_shared<T>(params); });
    }
    bool contains(const std::string& name) const { return factories_.count(name) > 0; }
    void remove(const std::string& name) { factories_.erase(name); }
    void clear() { factories_.clear(); }
    std::vector<std::string> names() const;

    // A script error "no class named X" when absent, or when the factory gives nothing.
    std::shared_ptr<engine::Node> create(const std::string& name, const engine::Value& params = {}) const;

private:
    std::map<std::string, Factory> factories_;
};

// Through the app's registry (Framework::nodes).
std::shared_ptr<engine::Node> createNode(const std::string& className, const engine::Value& params = {});

}  // namespace qx
