// The shape scenes' modules in the drawing pack's registry: their background, main and guide
// layers, the item wheel, the base main layer, the encouragement layer, the star particles, and
// the dot game's stand-in scene.
#pragma once
#include "host/pack.h"

namespace zemlik {

void registerShapeModules(host::PackDef& def);

}  // namespace zemlik
