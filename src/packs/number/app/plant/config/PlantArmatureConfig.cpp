/*
 * Finds a plant kind by comparing text along the constant table, so the reference returned by get
 * stays valid for the whole run.
 */
#include "packs/number/app/plant/config/PlantArmatureConfig.h"

#include "engine/error.h"

namespace number::plant::PlantArmatureConfig {

bool isKind(const std::string& kind) {
    for (const auto& k : kinds)
        if (kind == k.kind) return true;
    return false;
}

const PlantArmature& get(const std::string& kind) {
    for (const auto& k : kinds)
        if (kind == k.kind) return k;
    engine::raise("plant: no plant kind " + kind);
}

}  // namespace number::plant::PlantArmatureConfig
