// Registers the shopping game's modules in the counting pack.
#pragma once
#include "host/pack.h"

namespace number {

void registerShopping(host::PackDef& def);

}  // namespace number
