// Recommended apps of the feelings pack (its own rows, the shared table type).
#pragma once
#include "packs/shared/com/RecommendAppTable.h"

namespace feeling {

struct RecommendAppRows {
    static constexpr const char* kDataFile = "assets/data/recommended_apps/feeling.plist";
};
using RecommendAppData = shared::PackRecommendApps<RecommendAppRows>;

}  // namespace feeling
