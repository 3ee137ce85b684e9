/*
 * Turns short keys into classes of the pack in two steps: a key function names the module, then
 * lookup finds that module in the pack's registry. Found classes are kept in a cache in the app's
 * state, so they last as long as the app does. Making an instance is a separate step, done by
 * ModuleClass::create.
 */
#include "packs/number/app/common/const/LFactory.h"

#include <map>

#include "engine/error.h"
#include "engine/node.h"
#include "host/app.h"

namespace number {

namespace {

// Modules found so far (a module is loaded once per app).
struct FactoryCache {
    std::map<std::string, ModuleClass> loaded;
};

// An unknown key arrives here as nullopt and passes straight through, so it is neither an error
// nor cached.
std::optional<ModuleClass> lookup(const std::optional<std::string>& module) {
    if (!module) return std::nullopt;
    auto& cache = host::app().state<FactoryCache>().loaded;
    auto it = cache.find(*module);
    if (it != cache.end()) return it->second;
    // This raises for an unregistered module before the emplace is reached, so a failed lookup
    // leaves no entry and the next call searches the registry again.
    auto cls = requireModule(*module);
    cache.emplace(*module, cls);
    return cls;
}

}  // namespace

std::shared_ptr<engine::Node> ModuleClass::create(const engine::Value& params) const {
    // The first test catches a default-made ModuleClass, the second a registry entry that holds an
    // empty function; calling either would fail less clearly.
    if (!factory || !*factory) engine::raise("module " + module + " has no class");
    auto node = (*factory)(params);
    if (!node) engine::raise("module " + module + " made nothing");
    return node;
}

ModuleClass requireModule(const std::string& module) {
    auto& modules = host::app().pack.modules;
    auto it = modules.find(module);
    if (it == modules.end()) engine::raise("module not found: " + module);
    // The class points at the registry's own entry rather than copying the factory, so that entry
    // must stay in place while the class is in use.
    return ModuleClass{module, &it->second};
}

std::optional<std::string> selectAnimalModule(const std::string& key) {
    if (key == "chicken" || key == "cow" || key == "zuzu" || key == "corn") return "app.select.node.SelectAnimalArmature";
    if (key == "smallchicken") return "app.select.node.SelectAnimalSmallChicken";
    return std::nullopt;
}

std::optional<std::string> fishModule(const std::string& key) {
    if (key == "obj") return "app.fish.node.FishObj";
    if (key == "other") return "app.fish.node.FishOther";
    return std::nullopt;
}

std::optional<std::string> plantToolModule(const std::string& key) {
    if (key == "sun") return "app.plant.node.ToolSun";
    if (key == "kettle") return "app.plant.node.Toolkettle";
    return std::nullopt;
}

namespace LFactory {
std::optional<ModuleClass> createSelectAnimal(const std::string& key) { return lookup(selectAnimalModule(key)); }
std::optional<ModuleClass> createFishByType(const std::string& key) { return lookup(fishModule(key)); }
std::optional<ModuleClass> createPlantToolPath(const std::string& key) { return lookup(plantToolModule(key)); }
}  // namespace LFactory

}  // namespace number
