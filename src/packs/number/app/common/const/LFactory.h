// Classes by key, looked up lazily through the pack's module registry: the first call for a key
// finds the module, later calls get the same class. A key the function does not know gives none;
// a known key whose module is not registered is a script error.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/value.h"
#include "host/pack.h"

namespace number {

// A class of the pack: its module name and its factory in the pack's registry.
struct ModuleClass {
    std::string module;
    const host::ModuleFactory* factory = nullptr;
    // A new instance (the script's `new`).
    std::shared_ptr<engine::Node> create(const engine::Value& params = {}) const;
    template <class T>
    std::shared_ptr<T> createAs(const engine::Value& params = {}) const {
        return std::dynamic_pointer_cast<T>(create(params));
    }
    bool operator==(const ModuleClass& o) const { return module == o.module && factory == o.factory; }
};

// The module a key stands for; nullopt for keys the function does not know.
std::optional<std::string> selectAnimalModule(const std::string& key);
std::optional<std::string> fishModule(const std::string& key);
std::optional<std::string> plantToolModule(const std::string& key);

namespace LFactory {
// "chicken", "cow", "zuzu", "corn" -> app.select.node.SelectAnimalArmature;
// "smallchicken" -> app.select.node.SelectAnimalSmallChicken.
std::optional<ModuleClass> createSelectAnimal(const std::string& key);
// "obj" -> app.fish.node.FishObj; "other" -> app.fish.node.FishOther.
std::optional<ModuleClass> createFishByType(const std::string& key);
// "sun" -> app.plant.node.ToolSun; "kettle" -> app.plant.node.Toolkettle.
std::optional<ModuleClass> createPlantToolPath(const std::string& key);
}  // namespace LFactory

// A registry entry that makes a T from the parameter map.
template <class T>
host::ModuleFactory moduleFactory() {
    return [](const engine::Value& params) -> std::shared_ptr<engine::Node> { return std::make_shared<T>(params); };
}

// The class registered under a module name in the current app's pack; a script error when none.
ModuleClass requireModule(const std::string& module);

}  // namespace number
