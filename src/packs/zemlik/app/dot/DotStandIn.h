// The dot game's scene "Dot" (the shape scenes' refresh button opens it) as a stand-in: it says
// the dot game would start and a tap goes back through the loading scene to the shape scene
// curSceneName names, else to the welcome page ("Gameplay").
#pragma once
#include "host/pack.h"

namespace zemlik {

void registerDotStandIn(host::PackDef& def);

}  // namespace zemlik
