// The fish game's round data, kept for the whole app run (host::App state): the wanted kind (a bag
// of the five kinds, refilled only when a round starts on an empty one), the other kinds (a bag of
// the four others, refilled when drawn empty), the wanted count (from CYCLE_SCENE_COUNT), the
// spawn points (a bag of six, taken from the screen at the first use in an app) and the slot
// layouts of the catch frame.
#pragma once
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace number::fish {

namespace FishDataMange {

constexpr const char* TAG = "FishDataMange";
constexpr int kNumbers[] = {6, 7, 8, 9, 10};  // number_vector, by cycle index 1..5

// Starts a round: empties the spawn-point and other-kind bags, refills the wanted-kind bag when it
// is empty, then fnForInit.
void ctor();
// The wanted kind, the other kinds and the count of the round.
void fnForInit();
const std::string& getFishObjName();
int getNumber();
// The four kinds other than the wanted one.
const std::vector<std::string>& getFishOtherKinds();
// The next other kind: passes of the four in random order.
std::string getFishOther();
// The next spawn point: passes of the six in random order, as stored.
engine::Vec2 getFishPoint();
// The six spawn points (computed at the first use in this app).
const std::vector<engine::Vec2>& spawnPoints();
// The slots of the catch frame for a count of 6 to 10, slot 1 first, in frame coordinates; a
// script error for any other count.
std::vector<engine::Vec2> getClearFishPoint(int count);
// The count for CYCLE_SCENE_COUNT; an index outside 1..5 is clamped into it (with a warning).
int randomNumber();
void onDestructor();

// The wanted kinds still in the bag (tests).
const std::vector<std::string>& wantedBag();

}  // namespace FishDataMange

}  // namespace number::fish
