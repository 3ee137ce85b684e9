// What a pack hands the host: its set-up, its scenes by name, its modules by name and its first scene.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/value.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace host {

class App;

using SceneFactory = std::function<std::shared_ptr<engine::Scene>(const engine::Value& params)>;
using ModuleFactory = std::function<std::shared_ptr<engine::Node>(const engine::Value& params)>;

struct PackDef {
    std::string name;
    std::string firstScene;
    std::function<void(App&)> init;                  // the pack's set-up, run by startup
    std::map<std::string, SceneFactory> scenes;      // names for enterScene (case-sensitive)
    std::map<std::string, ModuleFactory> modules;    // module names for wrapScene / createNode
};

// Every pack the program knows, by name; the app fills it once.
class PackRegistry {
public:
    using Registrar = std::function<void(PackDef&)>;
    void add(const std::string& name, Registrar r) { registrars_[name] = std::move(r); }
    bool has(const std::string& name) const { return registrars_.count(name) > 0; }
    // Builds the pack's definition; a script error for an unknown pack.
    PackDef build(const std::string& name) const;
    std::vector<std::string> names() const;

private:
    std::map<std::string, Registrar> registrars_;
};

}  // namespace host
