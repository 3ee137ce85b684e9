/*
 * Gives each shopper's nine actions as movement names with play speeds, found by shopper key. The
 * names differ between skeletons, so callers go through the fields of ShopperMoveKeys instead of
 * naming a movement.
 */
#include "packs/number/app/shopping/config/ShoppingMovekeys.h"

#include "packs/number/app/shopping/config/ShoppingArmatureConfig.h"

namespace number::shopping {

namespace {
// Turns a frame count into a fraction of 60: f(15) is 0.25 and f(30) is 0.5. The double parameter
// keeps the division from being cut to 0.
constexpr double f(double frames) {
    return frames / 60;
}
}  // namespace

const std::map<std::string, ShopperMoveKeys>& ShoppingMovekeys() {
    // Rows are filled by position in the field order of ShopperMoveKeys, so swapping two rows
    // swaps two actions. For dobo the seventh row, "kxdh" at 0.25, becomes happy.
    static const std::map<std::string, ShopperMoveKeys> table = {
        {"dobo",
         {{"walk", f(20)},
          {"tz", f(20)},
          {"huxi", f(20)},
          {"ts", f(20)},
          {"szdh", f(20)},
          {"tz2", f(20)},
          {"kxdh", f(15)},
          {"jldh", f(20)},
          {"yaotou", f(30)}}},
        {"nuvanuva",
         {{"walk", f(15)},
          {"tz", f(20)},
          {"huxi", f(20)},
          {"ts", f(20)},
          {"szdh", f(20)},
          {"tz2", f(20)},
          {"kxdh", f(20)},
          {"jldh", f(25)},
          {"yt", f(30)}}},
        {"walima",
         {{"walk", f(25)},
          {"tz", f(30)},
          {"huxi", f(30)},
          {"ts", f(30)},
          {"szdh", f(30)},
          {"tz2", f(30)},
          {"kxdh", f(30)},
          {"jldh", f(30)},
          {"yt", f(30)}}},
        {"monkey",
         {{"wdytt_zoulu", f(24)},
          {"wdytt_ting", f(24)},
          {"wdytt_huxi", f(24)},
          {"wdytt_zhi1", f(24)},
          {"wdytt_zhi2", f(24)},
          {"wdytt_zhi3", f(24)},
          {"wdytt_kaixin", f(24)},
          {"wdytt_kaixin2", f(24)},
          {"wdytt_yaotou", f(24)}}},
    };
    return table;
}

const ShopperMoveKeys& shoppingMovekeys(const std::string& key) {
    return shopperEntry(ShoppingMovekeys(), key, "move keys");
}

}  // namespace number::shopping
