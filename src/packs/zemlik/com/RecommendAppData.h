// Recommended apps of the drawing pack (its own rows, the shared table type).
#pragma once
#include "packs/shared/com/RecommendAppTable.h"

namespace zemlik {

struct RecommendAppRows {
    static constexpr const char* kDataFile = "assets/data/recommended_apps/zemlik.plist";
};
using RecommendAppData = shared::PackRecommendApps<RecommendAppRows>;

}  // namespace zemlik
