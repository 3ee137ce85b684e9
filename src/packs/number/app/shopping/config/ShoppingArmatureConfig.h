// The shopping game's skeletons: each shopper drawn with the cart it pushes, and the ribbons.
#pragma once
#include <map>
#include <string>

#include "engine/error.h"

namespace number::shopping {

struct ArmatureEntry {
    std::string file;  // without extension (.png, .plist, .xml)
    std::string armatureName;
};

// The entry of a shopper's table; a script error naming what is missing for an unknown key.
template <class V>
const V& shopperEntry(const std::map<std::string, V>& table, const std::string& key, const char* what) {
    auto it = table.find(key);
    if (it == table.end()) engine::raise(std::string("shopping: no ") + what + " for shopper '" + key + "'");
    return it->second;
}

// Shopper key (and "ribbons", which no step reads) to its skeleton.
const std::map<std::string, ArmatureEntry>& ShoppingArmatureConfig();
// One entry; a script error for an unknown key.
const ArmatureEntry& shoppingArmature(const std::string& key);

}  // namespace number::shopping
