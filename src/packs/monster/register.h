// The monster pack's registration: its scenes by name and the modules it provides.
#pragma once
#include "host/pack.h"

namespace monster {

// firstScene "gameplay" (the home); scenes "gameplay", "findme", "connectme", "classme", each
// building its layer from the module "app.<scene>.layer.MainLayer"; the map and window modules
// ("app.common.mapLayer", "app.common.mapMonster", "app.common.station", "app.common.locusPoint",
// "app.common.winMonster") made from their parameters.
void registerPack(host::PackDef& def);

}  // namespace monster
