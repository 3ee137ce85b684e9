/*
 * Shows a station's resting picture and, on demand, blinks it through nine frames.
 */
#include "packs/monster/app/common/station.h"

#include <string>
#include <vector>

#include "framework/action_lists.h"

namespace monster {

station::station(const engine::Value& params) : qx::SpriteClass(_img1, params) { setName("station"); }

void station::flicker() {
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        names.push_back("reward/station2.png");
        names.push_back("reward/station3.png");
    }
    // The loop ends on station3; this extra frame makes station2 the last picture shown.
    names.push_back("reward/station2.png");
    one(qx::framesStep(names, kFrameSeconds));
}

}  // namespace monster
