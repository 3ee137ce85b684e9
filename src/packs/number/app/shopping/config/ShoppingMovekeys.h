// The nine actions of each shopper: the movement name inside its skeleton and the play speed
// (a fraction of 60 frames a second).
#pragma once
#include <map>
#include <string>

namespace number::shopping {

struct MoveKey {
    std::string name;
    double speed = 1;
};

struct ShopperMoveKeys {
    MoveKey walk, stop, breathing, fingerBegin, finger, fingerEnd, happy, excitation, disappointment;
};

const std::map<std::string, ShopperMoveKeys>& ShoppingMovekeys();
// One shopper's actions; a script error for an unknown key.
const ShopperMoveKeys& shoppingMovekeys(const std::string& key);

}  // namespace number::shopping
