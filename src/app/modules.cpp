#include "app/modules.h"

#include <filesystem>

#include "engine/error.h"
#include "engine/files.h"
#include "host/app.h"

namespace app {

namespace {
std::string trim(const std::string& s) {
    auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    auto e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}
}  // namespace

std::string Modules::manifestName(const std::string& archivePath) {
    return "modules/" + std::filesystem::path(archivePath).stem().string() + ".txt";
}

std::vector<std::string> Modules::parseManifest(const std::string& text) {
    std::vector<std::string> names;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = trim(text.substr(start, end - start));
        if (!line.empty() && line[0] != '#') names.push_back(line);
        start = end + 1;
    }
    return names;
}

void Modules::preload(const std::string& name, ModuleInit init) { registered_[name] = std::move(init); }

bool Modules::loadArchive(host::App& app, const std::string& path, const ModuleCatalogue& catalogue,
                          std::string* error) {
    auto& files = app.engine.files();
    std::string why;
    if (!files.mountArchive(path, &why)) {
        if (error) *error = why.empty() ? "cannot be mounted" : why;
        return false;
    }
    why.clear();
    auto text = files.readText(manifestName(path), &why);
    if (!text) {
        // A damaged member is named with its archive; only a missing one is "no module list".
        if (error) *error = why.empty() ? "holds no module list " + manifestName(path) : why;
        return false;
    }
    std::string unknown;
    for (const auto& name : parseManifest(*text)) {
        auto it = catalogue.find(name);
        if (it == catalogue.end()) {
            unknown += (unknown.empty() ? "" : ", ") + name;
            continue;
        }
        registered_[name] = it->second;
    }
    if (error) *error = unknown.empty() ? "" : "names modules this program does not carry: " + unknown;
    return true;
}

void Modules::require(host::App& app, const std::string& name) {
    if (loaded_.count(name)) return;
    auto it = registered_.find(name);
    if (it == registered_.end()) engine::raise("module '" + name + "' not found");
    if (loading_.count(name)) engine::raise("loop or previous error loading module '" + name + "'");
    loading_.insert(name);
    auto init = it->second;  // a module may register others while it runs
    try {
        if (init) init(app);
    } catch (...) {
        loading_.erase(name);
        throw;
    }
    loading_.erase(name);
    loaded_.insert(name);
}

void Modules::clear() {
    registered_.clear();
    loaded_.clear();
    loading_.clear();
}

Modules& modules(host::App& app) { return app.state<Modules>(); }

void require(host::App& app, const std::string& name) { modules(app).require(app, name); }

}  // namespace app
