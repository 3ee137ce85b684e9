#include "packs/monster/app/common/station.h"

#include <string>
#include <vector>

#include "packs/monster/app/common/steps.h"

namespace monster {

station::station(const engine::Value& params) : qx::SpriteClass(_img1, params) { setName("station"); }

void station::flicker() {
    std::vector<std::string> names;
    for (int i = 0; i < 4; ++i) {
        names.push_back("reward/station2.png");
        names.push_back("reward/station3.png");
    }
    names.push_back("reward/station2.png");
    one(steps::frames(names, kFrameSeconds));
}

}  // namespace monster
