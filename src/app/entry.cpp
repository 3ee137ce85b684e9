/*
 * Drives the start-up: archives are loaded first, then the trap is installed, then the start-up
 * modules run one after another and the game starts. The modules share the app's settings:
 * "config" may rewrite them, and the later ones derive globals, language, random seed, store and
 * pack from the result. An exception from a module or from the game's start goes to the engine's
 * error report and turns the return value into 1.
 */
#include "app/entry.h"

#include <filesystem>

#include "app/error_trap.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/error.h"
#include "engine/files.h"
#include "framework/framework.h"
#include "host/app.h"

namespace app {

namespace {

// Settings the config may have changed, applied again to what was derived from them.
void applySettings(host::App& app) {
    auto language = host::languageFromTag(app.settings.lang);
    if (!language.note.empty()) app.engine.log.warn(language.note);
    // The normalised code must be stored before the reset below, which reads the settings.
    app.settings.lang = language.code;
    // The reporter is no setting, so it is carried across the reset by hand.
    auto crashReporter = app.globals.crashReportScriptException;
    app.globals.reset(app.settings);
    app.globals.crashReportScriptException = crashReporter;
    // Taken after the reset, so the screen follows a size the config changed.
    app.engine.director().screen = {app.globals.V_w, app.globals.V_h};
    if (app.settings.mute) app.engine.audio().setMuted(true);
}

void openStore(host::App& app) {
    std::string dir = app.settings.dataDir.empty() ? host::defaultDataDir() : app.settings.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // A failure here is only a warning, and opening the store is still tried. A folder that
    // already exists is no error.
    if (ec) app.engine.log.warn("data folder " + dir + " cannot be made: " + ec.message());
    qx::fw().store.open((std::filesystem::path(dir) / "store.sqlite").string());
}

}  // namespace

ModuleCatalogue standardModules(const EntryOptions& options) {
    const host::PackRegistry* packs = options.packs;
    ModuleCatalogue c;
    c["engine.init"] = [](host::App& app) { applySettings(app); };
    c["framework.init"] = [](host::App& app) {
        // Seed 0 means no seed was chosen and leaves the generator as it is.
        if (app.settings.seed) app.engine.rng.seed(app.settings.seed);
    };
    c["qxframework.init"] = [](host::App& app) {
        qx::fw().platform = app.settings.platform;
        openStore(app);
    };
    // The lambda keeps the pointer, not the options, so the registry must outlive the catalogue. A
    // pack is built only when its name differs from the current one.
    c["game"] = [packs](host::App& app) {
        if (packs && app.pack.name != app.settings.pack) app.usePack(packs->build(app.settings.pack));
    };
    return c;
}

const std::vector<std::string>& startupModules() {
    // The order matters: "config" has to finish before the others read the settings.
    static const std::vector<std::string> names = {"config", "engine.init", "framework.init", "qxframework.init",
                                                   "game"};
    return names;
}

int runEntry(host::App& app, const EntryOptions& options) {
    auto& files = app.engine.files();
    auto& loader = modules(app);

    files.setNotFoundNotice(false);
    files.addSearchPath("src/");
    files.addSearchPath("res/");

    const ModuleCatalogue catalogue = options.catalogue ? *options.catalogue : standardModules(options);
    for (const auto& archive : options.archives) {
        std::string why;
        if (!loader.loadArchive(app, archive, catalogue, &why))
            app.engine.log.release("module archive " + archive + " not loaded: " + why);
        else if (!why.empty())
            app.engine.log.release("module archive " + archive + " " + why);
    }
    // Without a loader an empty module stands in, so requiring "config" still finds something to
    // run.
    loader.preload("config", options.loadConfig ? options.loadConfig : ModuleInit([](host::App&) {}));

    installErrorTrap(app, options.onTrapped);

    // A start-up error goes through the trap as any other does.
    try {
        for (const auto& name : startupModules()) loader.require(app, name);
        app.game.startup();
        return 0;
    } catch (const engine::ScriptError& e) {
        // This error brings the trace of the place that raised it; the handlers below take theirs
        // here, after the stack has unwound.
        app.engine.reportError(e.message(), e.trace());
    } catch (const std::exception& e) {
        app.engine.reportError(std::string(e.what()), engine::currentStackTrace());
    } catch (...) {
        app.engine.reportError(std::string("unknown error"), engine::currentStackTrace());
    }
    return 1;
}

}  // namespace app
