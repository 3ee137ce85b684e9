// The shoppers' reward dances: registered when a game starts, never played (the button layer
// shows the game's end).
#pragma once
#include <map>
#include <string>

#include "packs/number/app/shopping/config/ShoppingArmatureConfig.h"

namespace number::shopping {

const std::map<std::string, ArmatureEntry>& ShoppingArmatureExcitationConfig();
// One entry; a script error for an unknown key.
const ArmatureEntry& shoppingExcitationArmature(const std::string& key);

}  // namespace number::shopping
