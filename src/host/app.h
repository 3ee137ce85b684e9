// The app context: everything one running app (or one test) owns, created at start, torn down at the
// end. Exactly one is current at a time.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/context.h"
#include "engine/type_map.h"
#include "host/game.h"
#include "host/globals.h"
#include "host/native_bridge.h"
#include "host/pack.h"
#include "host/settings.h"

namespace host {

class App {
public:
    App(Settings settings, const PackRegistry& packs);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Makes the pack the current one: its modules become what createNode builds by name.
    void usePack(PackDef def);

    static App& current();  // a script error when there is none
    static App* currentOrNull();

    engine::Context engine;  // first: everything else lives inside it
    Settings settings;
    Globals globals;
    NativeBridge nv;
    Game game;
    PackDef pack;

    // Per-pack state ("as long as the app runs"), one object per type, created on first use.
    template <class T>
    T& state() {
        return states_.get<T>();
    }

private:
    engine::TypeMap states_;
    App* previous_ = nullptr;
};

inline App& app() { return App::current(); }

}  // namespace host
