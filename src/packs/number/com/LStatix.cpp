/*
 * Turns an event name into an analytics id and sends it through qx::DA. The functions in LStatix
 * pass a fixed name to sendStatix, which looks it up in the table from statixEvents. The compiler
 * does not check these names against the table, so a misspelt one shows only when its event is
 * sent. A new event needs a row in the table and, to be called like the others, a function with
 * the matching name.
 */
#include "packs/number/com/LStatix.h"


#include "engine/error.h"
#include "framework/analytics.h"

namespace number {

// The table is built at the first call and kept until the program ends, so callers may hold on to
// the reference. The rows point to string literals and own no memory.
const std::vector<StatixEvent>& statixEvents() {
    static const std::vector<StatixEvent> table = {
        {"ChickenGrowup", "number_chicken_growup"},
        {"ChickenEgg", "number_chicken_egg"},
        {"CowGrowUp", "number_cow_growup"},
        {"CowMilkEnd", "number_cow_milk_end"},
        {"FishRight", "number_fish_right"},
        {"FishError", "number_fish_error"},
        {"FishEnd", "number_fish_end"},
        {"FishBucketEnd", "number_fish_bucket_end"},
        {"ChickenPuted", "number_goods_chicken_put"},
        {"CowPuted", "number_goods_cow_put"},
        {"FishPuted", "number_goods_fish_put"},
        {"PlantPuted", "number_goods_plant_put"},
        {"ShoppingOne", "number_shopping_round1"},
        {"ShoppingTwo", "number_shopping_round2"},
        {"ShoppingThree", "number_shopping_round3"},
        {"PlantCorn", "number_plant_corn"},
        {"PlantEggplant", "number_plant_eggplant"},
        {"PlantTomato", "number_plant_tomato"},
        {"PlantAll", "number_plant_all"},
        {"PlantGrowup", "number_plant_growup"},
        {"PlantPicked", "number_plant_picked"},
        {"PlantSunBegin", "number_plant_sun_begin"},
        {"PlantKettleBegin", "number_plant_kettle_begin"},
        {"PlantSunEnd", "number_plant_sun_end"},
        {"PlantKettleEnd", "number_plant_kettle_end"},
    };
    return table;
}

void sendStatix(const std::string& name) {
    // Searches from the top for an exact, case-sensitive match: "CowMilkEnd" sends
    // "number_cow_milk_end", while "cowMilkEnd" matches nothing. The return after sending means
    // the error below is reached only when no row fits.
    for (auto& e : statixEvents()) {
        if (name == e.name) {
            qx::DA::sendEvent(e.id);
            return;
        }
    }
    engine::raise("LStatix: no event named " + name);
}

namespace LStatix {
// The names must match their rows letter for letter, and their spelling is not uniform: it is
// "Growup" for the chicken and the plant but "GrowUp" for the cow.
void sendStatixChickenGrowup() { sendStatix("ChickenGrowup"); }
void sendStatixChickenEgg() { sendStatix("ChickenEgg"); }
void sendStatixCowGrowUp() { sendStatix("CowGrowUp"); }
void sendStatixCowMilkEnd() { sendStatix("CowMilkEnd"); }
void sendStatixFishRight() { sendStatix("FishRight"); }
void sendStatixFishError() { sendStatix("FishError"); }
void sendStatixFishEnd() { sendStatix("FishEnd"); }
void sendStatixFishBucketEnd() { sendStatix("FishBucketEnd"); }
void sendStatixChickenPuted() { sendStatix("ChickenPuted"); }
void sendStatixCowPuted() { sendStatix("CowPuted"); }
void sendStatixFishPuted() { sendStatix("FishPuted"); }
void sendStatixPlantPuted() { sendStatix("PlantPuted"); }
void sendStatixShoppingOne() { sendStatix("ShoppingOne"); }
void sendStatixShoppingTwo() { sendStatix("ShoppingTwo"); }
void sendStatixShoppingThree() { sendStatix("ShoppingThree"); }
void sendStatixPlantCorn() { sendStatix("PlantCorn"); }
void sendStatixPlantEggplant() { sendStatix("PlantEggplant"); }
void sendStatixPlantTomato() { sendStatix("PlantTomato"); }
void sendStatixPlantAll() { sendStatix("PlantAll"); }
void sendStatixPlantGrowup() { sendStatix("PlantGrowup"); }
void sendStatixPlantPicked() { sendStatix("PlantPicked"); }
void sendStatixPlantSunBegin() { sendStatix("PlantSunBegin"); }
void sendStatixPlantKettleBegin() { sendStatix("PlantKettleBegin"); }
void sendStatixPlantSunEnd() { sendStatix("PlantSunEnd"); }
void sendStatixPlantKettleEnd() { sendStatix("PlantKettleEnd"); }
}  // namespace LStatix

}  // namespace number
