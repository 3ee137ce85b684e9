// The module loader: the program carries the code of its start-up modules; an archive names the
// ones it holds, and loading it registers them so that require finds them by name.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace host {
class App;
}

namespace app {

using ModuleInit = std::function<void(host::App&)>;
using ModuleCatalogue = std::map<std::string, ModuleInit>;

class Modules {
public:
    // Inside an archive, the manifest of the modules it holds: "modules/<archive stem>.txt", one
    // module name a line; blank lines and lines starting with '#' are skipped.
    static std::string manifestName(const std::string& archivePath);
    // The module names of a manifest's text.
    static std::vector<std::string> parseManifest(const std::string& text);

    // Registers a module directly (one found outside the archives, such as "config").
    void preload(const std::string& name, ModuleInit init);
    // Mounts the archive into the app's file lookup and registers every module its manifest names
    // whose code is in the catalogue. False, with the reason in error, when the archive cannot be
    // mounted or holds no manifest; names without code are listed in error but the rest register.
    bool loadArchive(host::App& app, const std::string& path, const ModuleCatalogue& catalogue,
                     std::string* error = nullptr);

    bool isRegistered(const std::string& name) const { return registered_.count(name) > 0; }
    bool isLoaded(const std::string& name) const { return loaded_.count(name) > 0; }
    // Runs a registered module once; later calls do nothing. A script error "module 'x' not found"
    // when nothing registered it. A module whose init raised is not loaded and may be tried again.
    void require(host::App& app, const std::string& name);
    // Forgets everything (tests).
    void clear();

private:
    std::map<std::string, ModuleInit> registered_;
    std::set<std::string> loaded_;
    std::set<std::string> loading_;
};

// The app's loader (held in the app's state).
Modules& modules(host::App& app);
// require through the app's loader.
void require(host::App& app, const std::string& name);

}  // namespace app
