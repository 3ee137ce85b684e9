/*
 * Maps a fish kind to its skeleton entry through a table that is built on the first call. The
 * reference handed out points into that static table, so callers may keep it.
 */
#include "packs/number/app/fish/config/FishArmatureConfig.h"

#include <map>

#include "engine/error.h"

namespace number::fish::FishArmatureConfig {

const FishArmatureEntry& get(const std::string& kind) {
    static const std::map<std::string, FishArmatureEntry> table = {
        {"betta", {"armature/fish/fish/betta/douyu", "douyu", 1}},
        {"grouper", {"armature/fish/fish/grouper/shibanyu", "redaiyu2shibanyu", 0.8}},
        {"lobster", {"armature/fish/fish/lobster/longxia", "longxialongxia", 0.5}},
        {"puffer", {"armature/fish/fish/puffer/hetunyu2", "hetun", 1}},
        {"tropicalfish", {"armature/fish/fish/tropicalfish/redaiyu", "butterflyfish_fin07", 0.5}},
    };
    auto it = table.find(kind);
    // Checked before the read, since dereferencing the end iterator is undefined.
    if (it == table.end()) engine::raise("FishArmatureConfig: no fish kind " + kind);
    return it->second;
}

}  // namespace number::fish::FishArmatureConfig
