// The shopping game's round generator: three rounds a game that alternate between the fish and
// the other goods (across games too), counts and kinds drawn without repetition, the shopper of
// a game, and the shelf slot layouts. Its bags live as long as the app (in the app context).
#pragma once
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace number::shopping {

struct ShoppingDate {
    std::string name;  // "fish" or "other"
    std::string kind;  // the wanted kind
    int number = 0;    // how many: 6 to 10 for fish, 1 to 5 for other goods
    std::vector<std::string> vector;  // decoy candidates: the family's other four kinds, in family order
};

struct FamilyDate {
    int number = 0;
    std::string kind;
    std::vector<std::string> vector;
};

namespace ShoppingDataMange {

constexpr const char* TAG = "ShoppingDataMange";

const std::vector<std::string>& fishKinds();
const std::vector<std::string>& otherKinds();
const std::vector<std::string>& animalKeys();

// Flips the family (random on first use) and draws that family's round: count first, then kind.
ShoppingDate getDate();
FamilyDate getFishDate();
FamilyDate getOtherDate();
std::string getRandomAnimal();
// The family of the round drawn last (drawn at random on first use).
bool isFish();

// A copy of the list without the first occurrence of item.
std::vector<std::string> getotherVector(const std::vector<std::string>& list, const std::string& item);
// The slot layout for a count: ten slots above 5, else five; x includes the X_OFFSET of the
// layout's first use.
const std::vector<engine::Vec2>& fnGetPointByNameAndNumber(int number);

// The data-manager hooks; they do nothing.
void ctor();
void fnForInit();
void onDestructor();

}  // namespace ShoppingDataMange

}  // namespace number::shopping
