// Recommended apps of the feelings pack (its own rows, the shared table type).
#pragma once
#include "packs/number/com/RecommendAppData.h"

namespace feeling {

class RecommendAppData {
public:
    static constexpr const char* kDataFile = "assets/data/recommended_apps/feeling.plist";
    static const number::RecommendAppTable& table(host::App& app);
    static number::AppDataMap getAppData(host::App& app, const std::vector<std::string>& ids) {
        return table(app).getAppData(ids);
    }

private:
    bool loaded_ = false;
    number::RecommendAppTable table_;
};

}  // namespace feeling
