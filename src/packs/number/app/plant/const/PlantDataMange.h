// The garden's game data, kept for the whole run of the app: the count N of the current game
// (from the round index CYCLE_SCENE_COUNT) and its tool, drawn from a pool of "sun" and "kettle"
// that every build of the garden draws from and nothing resets.
#pragma once
#include <optional>
#include <string>

#include "framework/bag.h"

namespace number::plant {

struct PlantData {
    std::optional<int> number;  // none before the first build
    std::string tool;
    qx::Bag<std::string> tool_randomVector{{"sun", "kettle"}};
};

namespace PlantDataMange {
constexpr const char* TAG = "PlantDataMange";
// The current app's data.
PlantData& data();
// A new game: number, then tool.
void ctor();
void fnForInit();
// N for the round index CYCLE_SCENE_COUNT (1 to 5); an index outside 1..5 is clamped with a warning.
int randomNumber();
// The next tool of the pool, which is refilled with "sun" and "kettle" when empty.
std::string randomTool();
// N of the current game (1 before the first build).
int getNumber();
const std::string& getTool();
void onDestructor();
// Back to the state of a fresh run.
void reset();
}  // namespace PlantDataMange

}  // namespace number::plant
