// The entry: what runs first when the app starts. It prepares file lookup, loads the three module
// archives, installs the error trap and then, in one protected call, loads "config", the engine's
// start-up, "framework.init", "qxframework.init" and "game" and starts the game. The first error
// reaches the trap and ends the start-up; the app is then left without a scene.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/modules.h"

namespace host {
class App;
class PackRegistry;
}  // namespace host

namespace app {

struct EntryOptions {
    // The program's settings file (module "config"): applies it to app.settings and raises
    // engine::ScriptError for a file it cannot read or understand. Empty: no settings file.
    std::function<void(host::App&)> loadConfig;
    // The packs the program knows; "game" switches to another pack when the config chose one.
    const host::PackRegistry* packs = nullptr;
    // Module archives, loaded in this order.
    std::vector<std::string> archives = {"res/box.bin", "res/qx.bin", "res/game.bin"};
    // The module code the program carries; standardModules() when not given.
    std::optional<ModuleCatalogue> catalogue;
    // Called for every error the trap reports from its installation on, before anything is built:
    // the settings file's, the start scene's and every later one.
    std::function<void()> onTrapped;
};

// "engine.init", "framework.init", "qxframework.init" and "game".
ModuleCatalogue standardModules(const EntryOptions& options);
// The modules the protected start-up requires, in order ("config" first).
const std::vector<std::string>& startupModules();

// Runs the entry on a freshly built app. 0 when the game started; 1 when a start-up error reached
// the trap (logged; the frame loop may still run, with no scene).
int runEntry(host::App& app, const EntryOptions& options = {});

}  // namespace app
