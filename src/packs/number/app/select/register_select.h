// The hub's modules and, for the games not built yet, their stand-in layers.
#pragma once
#include "host/pack.h"

namespace number {

// Adds "app.select.layer.MainLayer", "app.select.node.BuildingNode", the two hub animal classes,
// and a stand-in "app.<game>.layer.MainLayer" for chicken, cow, fish, plant and shopping unless
// that game's own layer is registered already (a game registered later replaces its stand-in).
void registerSelect(host::PackDef& def);

// The games that start as stand-ins until they are built.
const char* const* standInGames();  // null-terminated

}  // namespace number
