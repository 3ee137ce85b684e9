// The counting pack's set-up: its globals, made in a fixed order when the pack starts and kept in
// the app (one PackGlobals per app run; a test gets a fresh one with its app).
//
// Order: LStruct (goodsData), LConst (constants, L_Y_FACTOR_CORE, CONFIG_OFFSETY, cp), LTools
// (sets L_Y_FACTOR_CORE again, banner flag off), LDragonBone, LFactory, LStatix.
#pragma once
#include <string>
#include <vector>

#include "packs/number/app/common/const/LConst.h"

namespace host {
class App;
}

namespace number {

struct PackGlobals {
    bool ready = false;
    LConstValues consts;
    bool isAd = false;                 // the banner state last asked for (LTools.fnForIsAddAd)
    std::vector<std::string> loaded;   // the set-up's modules, in the order they were loaded
};

// Runs the set-up once per app; a second call defines nothing new. Needs the host's globals set.
void initPack(host::App& app);

// The current app's pack globals; a script error when the set-up has not run yet.
PackGlobals& globals();
// The same for a given app, set up or not.
PackGlobals& globalsOf(host::App& app);

}  // namespace number
