// The five fish kinds of the fish game, key to id, in table order; the keys also name the catch
// handed to the goods game.
#pragma once
#include <string>
#include <vector>

#include "packs/number/app/common/const/LTools.h"

namespace number::fish {

namespace FishKindConfig {
// The extended table: betta 1, puffer 2, lobster 3, tropicalfish 4, grouper 5.
const ConfigTable& table();
// The kind keys in table order.
const std::vector<std::string>& keys();
bool isKind(const std::string& key);
}  // namespace FishKindConfig

}  // namespace number::fish
