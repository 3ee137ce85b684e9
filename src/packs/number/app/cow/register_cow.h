// The cow game's part of the counting pack's registration.
#pragma once
#include "host/pack.h"

namespace number {

// Adds the module "app.cow.layer.MainLayer" (the scene's arguments are not read).
void registerCow(host::PackDef& def);

}  // namespace number
