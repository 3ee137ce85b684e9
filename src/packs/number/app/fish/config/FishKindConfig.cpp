/*
 * Builds the kind table once and takes the key list from it, so both keep one order; isKind
 * searches that list for an exact match.
 */
#include "packs/number/app/fish/config/FishKindConfig.h"

#include <algorithm>

namespace number::fish::FishKindConfig {

const ConfigTable& table() {
    static const ConfigTable t = [] {
        // Extended inside the lambda because t itself is const.
        ConfigTable c{{"betta", 1}, {"puffer", 2}, {"lobster", 3}, {"tropicalfish", 4}, {"grouper", 5}};
        LTools::configTableEx(c);
        return c;
    }();
    return t;
}

const std::vector<std::string>& keys() {
    static const std::vector<std::string> k = table().copy().keys();
    return k;
}

bool isKind(const std::string& key) {
    const auto& k = keys();
    return std::find(k.begin(), k.end(), key) != k.end();
}

}  // namespace number::fish::FishKindConfig
