/*
 * Maps a shopper key to its skeleton file and armature name, and raises a script error through
 * shopperEntry when the key is unknown.
 */
#include "packs/number/app/shopping/config/ShoppingArmatureConfig.h"

namespace number::shopping {

const std::map<std::string, ArmatureEntry>& ShoppingArmatureConfig() {
    // Built on the first call and kept until exit, so references to its entries stay valid.
    static const std::map<std::string, ArmatureEntry> table = {
        {"nuvanuva", {"armature/shopping/nuvanuva/nuvnuvshopping", "nvdh"}},
        {"dobo", {"armature/shopping/dobo/dobogouwu", "dbdh"}},
        {"walima", {"armature/shopping/walima/walima", "wlmdh"}},
        {"monkey", {"armature/shopping/monkey/wdy_tt", "wdy_tt"}},
        {"ribbons", {"armature/goods/excitation/caidai", "caidai"}},
    };
    return table;
}

const ArmatureEntry& shoppingArmature(const std::string& key) {
    return shopperEntry(ShoppingArmatureConfig(), key, "skeleton");
}

}  // namespace number::shopping
