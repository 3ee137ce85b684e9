/*
 * Fills the pack's globals once per app and guards access to them. globals() raises until initPack
 * has set ready, while globalsOf hands them out in any state, which is how initPack itself reaches
 * them.
 */
#include "packs/number/app/common/const/LInit.h"

#include "engine/error.h"
#include "host/app.h"

namespace number {

PackGlobals& globalsOf(host::App& app) { return app.state<PackGlobals>(); }

PackGlobals& globals() {
    auto& g = globalsOf(host::app());
    if (!g.ready) engine::raise("the counting pack is not set up yet (LInit has not run)");
    return g;
}

void initPack(host::App& app) {
    auto& g = globalsOf(app);
    if (g.ready) return;
    const auto& hostGlobals = app.globals;
    engine::Size screen{hostGlobals.V_w, hostGlobals.V_h};

    g.loaded.push_back("app.common.const.LStruct");
    g.consts = computeLConst(hostGlobals.Y_FACTOR, screen);
    g.loaded.push_back("app.common.const.LConst");
    g.consts.L_Y_FACTOR_CORE = (hostGlobals.Y_FACTOR - 1) * 270;
    g.isAd = false;
    g.loaded.push_back("app.common.const.LTools");
    g.loaded.push_back("app.common.DragonBone.DragonBone");
    g.loaded.push_back("app.common.const.LFactory");
    g.loaded.push_back("com.LStatix");
    // Set last, so an error part-way through leaves globals() still refusing access.
    g.ready = true;
}

}  // namespace number
