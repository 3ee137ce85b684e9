// The drawing pack's set-up and its pack-wide globals, kept in the app (one PackGlobals per app
// run; a test gets a fresh one with its app).
//
// The pack's start-up loads the node patch com.LUpdateEx, then ZInit, whose steps run in order:
// ZFunction (the counter `increment`), `sounds` (LSounds), `StatixData` (StatixDataManagement),
// `UTable` (the framework's table helpers qx::T).
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/value.h"
#include "framework/table.h"

namespace host {
class App;
}

namespace zemlik {

class LSounds;
class StatixDataManagement;

namespace UTable = qx::T;

struct PackGlobals {
    bool ready = false;
    std::vector<std::string> loaded;  // the set-up's modules and steps, in the order they ran
    // The video switch: nil until a welcome page sets it; anything but nil and false is on.
    engine::Value IS_MV_VISIT;
    // The welcome page's title scale, fixed the first time it is asked for.
    std::optional<double> scaleNum;
};

// LUpdateEx, then ZInit; once per app (a second call does nothing).
void initPack(host::App& app);

PackGlobals& globalsOf(host::App& app);
PackGlobals& globals();  // the current app's

// The globals the set-up names, of the current app.
const LSounds& sounds();
const StatixDataManagement& StatixData();
// 1.2 when Y_FACTOR is above 1.111, else 1.0; fixed for the app at the first call.
double scaleNum();
// Whether the video switch is on.
bool isMvVisit();

}  // namespace zemlik
