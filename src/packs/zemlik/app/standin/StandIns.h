// Stand-ins for the drawing-pack scenes not built yet ("Select" and "movie"):
// each says what would start and, when tapped, goes back to the welcome page.
#pragma once
#include <string>

#include "engine/value.h"
#include "host/pack.h"

namespace zemlik {

// "The Select scene would start here (sceneId 2)." and the like.
std::string standInMessage(const std::string& sceneName, const engine::Value& params);
// Adds a stand-in main layer for each of those scenes that has none yet.
void registerStandIns(host::PackDef& def);

}  // namespace zemlik
