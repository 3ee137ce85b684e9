/*
 * Keeps the pack's shared state in the app object rather than in file statics. initPack fills it
 * once, logging each step by name, and the accessors look it up through the current app on every
 * call.
 */
#include "packs/zemlik/app/common/ZInit.h"

#include "host/app.h"
#include "packs/zemlik/app/common/tools/LSounds.h"
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"
#include "packs/zemlik/com/LUpdateEx.h"

namespace zemlik {

PackGlobals& globalsOf(host::App& app) { return app.state<PackGlobals>(); }
PackGlobals& globals() { return globalsOf(host::app()); }

void initPack(host::App& app) {
    auto& g = globalsOf(app);
    if (g.ready) return;
    LUpdateEx::load(app.engine);
    g.loaded.push_back("com.LUpdateEx");
    g.loaded.push_back("app.common.tools.ZFunction");
    app.state<LSounds>();
    g.loaded.push_back("sounds");
    app.state<StatixDataManagement>();
    g.loaded.push_back("StatixData");
    g.loaded.push_back("UTable");
    g.ready = true;
}

const LSounds& sounds() { return host::app().state<LSounds>(); }
const StatixDataManagement& StatixData() { return host::app().state<StatixDataManagement>(); }

double scaleNum() {
    auto& app = host::app();
    auto& g = globalsOf(app);
    // A Y_FACTOR of exactly 1.111 still gives 1.0, and later changes to Y_FACTOR do not alter the
    // stored result.
    if (!g.scaleNum) g.scaleNum = app.globals.Y_FACTOR > 1.111 ? 1.2 : 1.0;
    return *g.scaleNum;
}

bool isMvVisit() { return globals().IS_MV_VISIT.truthy(); }

}  // namespace zemlik
