// The chicken game's part of the counting pack's registration.
#pragma once
#include "host/pack.h"

namespace number {

// Adds the module "app.chicken.layer.MainLayer" (the scene's arguments are not read).
void registerChicken(host::PackDef& def);

}  // namespace number
