/*
 * Holds the hub's skeleton table and finds entries by kind. The table is built on first use and
 * lives until exit, so returned references stay valid.
 */
#include "packs/number/app/select/config/ArmatureConfig.h"

#include "engine/error.h"

namespace number::select {

const std::vector<ArmatureFile>& ArmatureConfig() {
    static const std::vector<ArmatureFile> table = {
        {"cow", "armature/select/cowxuanze", "cow"},
        {"chicken", "armature/select/hen", "muji"},
        {"smallchicken", "armature/select/lT", "littlechick"},
        {"zuzu", "armature/select/XZdiaoyu", "qyuahjh01-1_2_4737"},
        {"corn", "armature/select/XZyumi", "yumibaidong"},
    };
    return table;
}

// "chicken" gives the file "armature/select/hen" with the armature "muji"; the three names of an
// entry need not agree. An unknown kind raises an error instead of returning a default.
const ArmatureFile& armatureFile(const std::string& key) {
    for (auto& entry : ArmatureConfig())
        if (entry.key == key) return entry;
    engine::raise("no hub armature for " + key);
}

}  // namespace number::select
