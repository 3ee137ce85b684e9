// Registers the garden: its layer and the two tool classes LFactory hands out.
#pragma once
#include "host/pack.h"

namespace number {

void registerPlant(host::PackDef& def);

}  // namespace number
