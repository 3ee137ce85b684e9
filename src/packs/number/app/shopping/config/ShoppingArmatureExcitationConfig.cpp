/*
 * Holds the reward skeletons by shopper key, with the same lookup and error path as the shoppers'
 * main skeletons. There is no "ribbons" row, so that key raises here.
 */
#include "packs/number/app/shopping/config/ShoppingArmatureExcitationConfig.h"

namespace number::shopping {

const std::map<std::string, ArmatureEntry>& ShoppingArmatureExcitationConfig() {
    // File and armature names may differ: walima's file wlm-jldh holds wlmjl-jldh.
    static const std::map<std::string, ArmatureEntry> table = {
        {"nuvanuva", {"armature/shopping/nuvanuva/nv-jldh", "nv-jldh"}},
        {"dobo", {"armature/shopping/dobo/db-jldh", "db-jldh"}},
        {"walima", {"armature/shopping/walima/wlm-jldh", "wlmjl-jldh"}},
        {"monkey", {"armature/shopping/monkey/jilimonkey", "mok"}},
    };
    return table;
}

const ArmatureEntry& shoppingExcitationArmature(const std::string& key) {
    return shopperEntry(ShoppingArmatureExcitationConfig(), key, "reward skeleton");
}

}  // namespace number::shopping
