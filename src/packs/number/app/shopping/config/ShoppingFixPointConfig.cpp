/*
 * Looks up the offset that seats a kind of good on its cart slot.
 */
#include "packs/number/app/shopping/config/ShoppingFixPointConfig.h"

#include <map>

namespace number::shopping {

engine::Vec2 ShoppingFixPoint(const std::string& kind) {
    static const std::map<std::string, engine::Vec2> table = {
        {"betta", {-10, -25}},      {"grouper", {0, -28}}, {"lobster", {-3, -30}}, {"puffer", {-10, -40}},
        {"tropicalfish", {5, -33}}, {"corn", {15, -15}},   {"eggplant", {0, -15}}, {"tomato", {0, -25}},
        {"milk", {0, -10}},         {"egg", {0, -20}},
    };
    auto it = table.find(kind);
    // An unknown kind is no error: it sits exactly on the slot point, while "egg" is shifted by
    // (0, -20).
    return it == table.end() ? engine::Vec2{} : it->second;
}

}  // namespace number::shopping
