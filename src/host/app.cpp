/*
 * Sets up and tears down one app and tracks which one is current on this thread. The constructor
 * makes itself current, seeds the random numbers, fills the globals and then builds the pack,
 * whose modules usePack registers as node factories. An app remembers the one it replaced, so
 * nested apps must end in reverse order of creation.
 */
#include "host/app.h"

#include <chrono>

#include "engine/director.h"
#include "engine/error.h"
#include "framework/framework.h"

namespace host {

namespace {
thread_local App* g_app = nullptr;
}  // namespace

App::App(Settings s, const PackRegistry& packs)
    : settings(std::move(s)), nv(settings, engine), game(*this) {
    previous_ = g_app;
    g_app = this;
    uint32_t seed = settings.seed ? settings.seed
                                  : uint32_t(std::chrono::steady_clock::now().time_since_epoch().count());
    engine.rng.seed(seed);
    // reset replaces the whole Globals object, so the crash hook must be installed after it.
    globals.reset(settings);
    engine.director().screen = {globals.V_w, globals.V_h};
    if (settings.crashReporter) {
        globals.crashReportScriptException = [this](const std::string& text, const std::string&) {
            engine.log.release("[crash report] " + text);
        };
    }
    auto& fw = qx::fw();
    fw.platform = settings.platform;
    try {
        usePack(packs.build(settings.pack));
    } catch (...) {
        g_app = previous_;  // an app that failed to start runs no destructor
        throw;
    }
}

void App::usePack(PackDef def) {
    pack = std::move(def);
    globals.QX_CURRENT_UPDATE_MODULE.reset();  // set again when the pack starts
    auto& nodes = qx::fw().nodes;
    // Without this, module names of the previous pack could still be built.
    nodes.clear();
    for (const auto& [name, factory] : pack.modules) nodes.add(name, factory);
}

App::~App() {
    // The director ends while this app is still current and its pack state still exists, so code
    // run by the teardown can reach both.
    engine.director().end();
    states_.clear();
    g_app = previous_;
}

App& App::current() {
    if (!g_app) throw engine::ScriptError("no app");
    return *g_app;
}
App* App::currentOrNull() { return g_app; }

}  // namespace host
