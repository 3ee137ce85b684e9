/*
 * Validates the game index while choosing the badge image, and later builds the dance frame paths
 * from the same index.
 */
#include "packs/monster/app/common/mapMonster.h"

#include "engine/error.h"
#include "framework/action_lists.h"
#include "packs/monster/app/common/p_data.h"

namespace monster {

namespace {
std::string badge(const engine::Value& params) {
    int index = params["index"].isNumber() ? params["index"].asInt() : 0;
    auto hero = p_data::getHeroName(index);
    if (!hero) engine::raise("mapMonster: no game " + params["index"].toString());
    return *hero;
}
}  // namespace

// The base is built before _index, so badge() has already raised for a missing or unknown index
// when params is read again.
mapMonster::mapMonster(const engine::Value& params) : qx::SpriteClass(badge(params), params), _index(params["index"].asInt()) {
    setName("mapMonster");
}

std::vector<std::string> mapMonster::danceFrames(int index) {
    static const std::vector<int> two = {2, 1, 2, 1, 2, 3, 4, 3, 4, 3, 2, 1};
    static const std::vector<int> three = {2, 1, 2, 3, 4, 5, 4, 3, 4, 5, 3, 2, 1};
    std::vector<std::string> out;
    // Game 3 plays 13 frames (1.95 s), the others 12 (1.8 s).
    for (int n : index == 3 ? three : two)
        out.push_back("reward/dance" + std::to_string(index) + "/" + std::to_string(n) + ".png");
    return out;
}

void mapMonster::dance() { one(qx::framesStep(danceFrames(_index), kFrameSeconds)); }

}  // namespace monster
