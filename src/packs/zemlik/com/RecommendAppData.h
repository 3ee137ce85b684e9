// Recommended apps of the drawing pack (its own rows, the shared table type).
#pragma once
#include "packs/number/com/RecommendAppData.h"

namespace zemlik {

class RecommendAppData {
public:
    static constexpr const char* kDataFile = "assets/data/recommended_apps/zemlik.plist";
    static const number::RecommendAppTable& table(host::App& app);
    static number::AppDataMap getAppData(host::App& app, const std::vector<std::string>& ids) {
        return table(app).getAppData(ids);
    }

private:
    bool loaded_ = false;
    number::RecommendAppTable table_;
};

}  // namespace zemlik
