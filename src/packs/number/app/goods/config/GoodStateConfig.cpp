/*
 * Keeps a fixed table of pile layouts keyed by goods kind and answers lookups from it. Callers can
 * ask has first, because get raises an error for a kind without an entry.
 */
#include "packs/number/app/goods/config/GoodStateConfig.h"

#include <map>

#include "engine/error.h"

namespace number::goods::GoodStateConfig {

namespace {

// Points and angles pair up by index: the third betta picture stands at (70, 70) and is turned by
// -15, which is counterclockwise. A new kind needs five of both, since missing ones would silently
// become zero.
const std::map<std::string, PileLayout>& table() {
    static const std::map<std::string, PileLayout> t = {
        {"betta", {{{{100, 44}, {150, 55}, {70, 70}, {160, 70}, {120, 44}}}, {0, 30, -15, 20, 0}}},
        {"grouper", {{{{100, 49}, {157, 60}, {70, 75}, {160, 75}, {120, 94}}}, {0, 30, -15, 20, 0}}},
        {"lobster", {{{{100, 44}, {150, 55}, {50, 70}, {160, 70}, {110, 84}}}, {0, 30, -25, 20, -5}}},
        {"puffer", {{{{100, 40}, {175, 55}, {35, 50}, {150, 70}, {100, 80}}}, {0, -40, 80, 20, -15}}},
        {"tropicalfish", {{{{120, 44}, {154, 55}, {55, 55}, {70, 70}, {130, 74}}}, {0, 30, -30, 20, -5}}},
        {"corn", {{{{100, 60}, {165, 50}, {70, 70}, {160, 70}, {120, 70}}}, {0, 17, -15, 25, -20}}},
        {"eggplant", {{{{100, 60}, {170, 65}, {62, 53}, {120, 80}, {140, 58}}}, {0, 30, -15, 20, -5}}},
        {"tomato", {{{{100, 49}, {170, 60}, {57, 75}, {140, 65}, {105, 84}}}, {0, 30, -15, 20, 0}}},
        {"milk", {{{{120, 70}, {90, 65}, {130, 64}, {50, 64}, {165, 68}}}, {0, 0, 0, 0, 0}}},
        {"egg", {{{{140, 53}, {50, 55}, {180, 70}, {100, 49}, {100, 90}}}, {-10, -25, 0, 20, 0}}},
    };
    return t;
}

}  // namespace

bool has(const std::string& kind) { return table().count(kind) > 0; }

// The reference points into the static table, so it stays valid for the whole run.
const PileLayout& get(const std::string& kind) {
    auto it = table().find(kind);
    if (it == table().end()) engine::raise("GoodStateConfig: no pile layout for the kind \"" + kind + "\"");
    return it->second;
}

}  // namespace number::goods::GoodStateConfig
