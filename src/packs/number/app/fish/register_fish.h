// The fish game's part of the counting pack's registration.
#pragma once
#include "host/pack.h"

namespace number {

// Adds the module "app.fish.layer.MainLayer", the two fish classes LFactory maps
// ("app.fish.node.FishObj", "app.fish.node.FishOther") and the wave strip, both as its module
// "app.fish.node.WaveNode" and under the short name "WaveNode" that createNode uses.
void registerFish(host::PackDef& def);

}  // namespace number
