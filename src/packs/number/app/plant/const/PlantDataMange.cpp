/*
 * Keeps the garden's count and tool in the app's state, so they outlive a single scene. fnForInit
 * sets both for a new game, and the getters then read them without drawing again.
 */
#include "packs/number/app/plant/const/PlantDataMange.h"

#include <algorithm>
#include <array>

#include "host/app.h"

namespace number::plant::PlantDataMange {

PlantData& data() { return host::app().state<PlantData>(); }

void ctor() { fnForInit(); }

void fnForInit() {
    auto& d = data();
    d.number = randomNumber();
    d.tool = randomTool();
}

int randomNumber() {
    static constexpr std::array<int, 5> counts{1, 2, 3, 4, 5};
    auto& app = host::app();
    int index = app.globals.CYCLE_SCENE_COUNT;
    // Index 0 becomes 1 and index 7 becomes 5, which keeps the array access below in range.
    int clamped = std::clamp(index, 1, int(counts.size()));
    if (clamped != index)
        app.engine.log.warn(std::string(TAG) + ": CYCLE_SCENE_COUNT " + std::to_string(index) + " is outside 1..5; using " +
                            std::to_string(clamped));
    return counts[size_t(clamped - 1)];
}

std::string randomTool() { return data().tool_randomVector.draw(); }

int getNumber() { return data().number.value_or(1); }

const std::string& getTool() { return data().tool; }

void onDestructor() {}

// Replaces the tool pool as well, so draws start again from a full one.
void reset() { data() = PlantData{}; }

}  // namespace number::plant::PlantDataMange
