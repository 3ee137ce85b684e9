// Recommended apps of the drawing pack (its own rows, the shared table type).
#pragma once
#include "packs/number/com/RecommendAppData.h"

namespace zemlik {

struct RecommendAppRows {
    static constexpr const char* kDataFile = "assets/data/recommended_apps/zemlik.plist";
};
using RecommendAppData = number::PackRecommendApps<RecommendAppRows>;

}  // namespace zemlik
