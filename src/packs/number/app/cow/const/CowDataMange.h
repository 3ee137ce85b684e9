// The cow game's number: one value from 1 to 5 per game, drawn without repetition from a bag that
// lives as long as the app runs (the other feeding game has its own).
#pragma once
#include "packs/number/app/common/const/FeedNumberBag.h"

namespace number::cow {

// The bag in the app context.
struct CowNumberBag : FeedNumberBag {};

namespace CowDataMange {

constexpr const char* TAG = "CowDataMange";

// Draws the game's number (fnForInit); the parameters are ignored.
void ctor();
void fnForInit();
// The next value from the bag (refilled with 1..5 when empty).
int randomNumber();
// The number drawn by the last ctor.
int getNumber();
// The bag itself (tests).
CowNumberBag& bag();

}  // namespace CowDataMange
}  // namespace number::cow
