// The six movements of each plant kind, by role.
#pragma once
#include <string>

namespace number::plant {

struct PlantMoves {
    const char* growupA;   // sprouting, once
    const char* standbyA;  // the sprout idling
    const char* growupB;   // growing up after the tool, once
    const char* standbyB;  // grown, idling
    const char* standbyC;  // the fruit pulses, ready to pick
    const char* standbyD;  // idling after the pick
};

namespace PlantMovekeys {
// A script error for an unknown kind.
const PlantMoves& get(const std::string& kind);
}  // namespace PlantMovekeys

}  // namespace number::plant
