// Usage events of the counting pack: one function per event, each sending one analytics event
// (qx::DA) with the id from the table below; no arguments, nothing returned.
#pragma once
#include <string>
#include <vector>

namespace number {

struct StatixEvent {
    const char* name;  // the event, as in sendStatix<name>
    const char* id;    // the analytics id sent
};

// Every event, in one table.
const std::vector<StatixEvent>& statixEvents();
// Sends the event of that name; a script error for an unknown one.
void sendStatix(const std::string& name);

namespace LStatix {
void sendStatixChickenGrowup();
void sendStatixChickenEgg();
void sendStatixCowGrowUp();
void sendStatixCowMilkEnd();
void sendStatixFishRight();
void sendStatixFishError();
void sendStatixFishEnd();
void sendStatixFishBucketEnd();
void sendStatixChickenPuted();
void sendStatixCowPuted();
void sendStatixFishPuted();
void sendStatixPlantPuted();
void sendStatixShoppingOne();
void sendStatixShoppingTwo();
void sendStatixShoppingThree();
void sendStatixPlantCorn();
void sendStatixPlantEggplant();
void sendStatixPlantTomato();
void sendStatixPlantAll();
void sendStatixPlantGrowup();
void sendStatixPlantPicked();
void sendStatixPlantSunBegin();
void sendStatixPlantKettleBegin();
void sendStatixPlantSunEnd();
void sendStatixPlantKettleEnd();
}  // namespace LStatix

}  // namespace number
