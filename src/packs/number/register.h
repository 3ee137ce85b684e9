// The counting pack's registration: its set-up, its scenes by name and the modules it provides.
#pragma once
#include "host/pack.h"

namespace number {

// firstScene "select"; init runs the pack's set-up; scenes "select", "chicken", "cow", "fish",
// "plant", "goods" and "shopping", each building its layer from the module
// "app.<scene>.layer.MainLayer"; the common modules (loading scene, base layer).
void registerPack(host::PackDef& def);

// The common part alone (the scenes and modules above); registerPack calls it first.
void registerCommon(host::PackDef& def);

}  // namespace number
