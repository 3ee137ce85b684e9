// Recommended apps of the counting pack (its own rows, the shared table type).
#pragma once
#include "packs/shared/com/RecommendAppTable.h"

namespace number {

struct RecommendAppRows {
    static constexpr const char* kDataFile = "assets/data/recommended_apps/number.plist";
};
using RecommendAppData = shared::PackRecommendApps<RecommendAppRows>;

}  // namespace number
