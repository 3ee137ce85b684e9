// The app context: everything one running app (or one test) owns, created at start, torn down at the
// end. Exactly one is current at a time.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/context.h"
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
        auto key = typeid(T).name();
        auto it = states_.find(key);
        if (it == states_.end()) it = states_.emplace(key, std::shared_ptr<void>(std::make_shared<T>())).first;
        return *static_cast<T*>(it->second.get());
    }

private:
    std::map<std::string, std::shared_ptr<void>> states_;
    App* previous_ = nullptr;
};

inline App& app() { return App::current(); }

}  // namespace host
