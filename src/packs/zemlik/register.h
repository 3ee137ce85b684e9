// The drawing pack's registration: its set-up, its scenes by name and the modules it provides.
#pragma once
#include <vector>

#include "host/pack.h"

namespace zemlik {

// firstScene "gameplay"; init loads LUpdateEx and runs ZInit. Scenes: "gameplay" and "Gameplay"
// (the welcome page), "choose" (the shape-choice page), "Select", "movie", "Oval"/"oval",
// "Semicircle"/"semicircle", "Circle"/"circle" (sceneName lower-cased), the dot game "Dot" and the
// development scene "modeHome" (the home layer of the configured game mode). Scenes not built yet
// get stand-ins.
void registerPack(host::PackDef& def);

// The scene names and the sceneName each builds.
struct SceneName {
    const char* name;
    const char* sceneName;
};
const std::vector<SceneName>& sceneNames();

}  // namespace zemlik
