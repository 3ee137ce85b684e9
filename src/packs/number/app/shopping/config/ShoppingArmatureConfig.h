// The shopping game's skeletons: each shopper drawn with the cart it pushes, and the ribbons.
#pragma once
#include <map>
#include <string>

namespace number::shopping {

struct ArmatureEntry {
    std::string file;  // without extension (.png, .plist, .xml)
    std::string armatureName;
};

// Shopper key (and "ribbons", which no step reads) to its skeleton.
const std::map<std::string, ArmatureEntry>& ShoppingArmatureConfig();
// One entry; a script error for an unknown key.
const ArmatureEntry& shoppingArmature(const std::string& key);

}  // namespace number::shopping
