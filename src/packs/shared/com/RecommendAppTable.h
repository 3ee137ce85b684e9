// The recommended-apps table the packs share: a store link and a Chinese title per app, keyed by
// the app's package id. The rows are the publisher's content, read from a pack's data file; the
// region of the store links is worked out from the device language when the table loads. Each
// pack's "com.RecommendAppData" names its rows file and stands on PackRecommendApps.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/value.h"
#include "host/app.h"

namespace engine {
class Context;
}

namespace shared {

// "zh" -> "cn", "zht" -> "tw", "ja" -> "jp", "ko" -> "kr", "en" -> "us", any other code as it is.
std::string regionTag(const std::string& lang);
// The pack data file that holds the iOS store's address ("iosStore").
inline constexpr const char* kStoreFile = "assets/data/recommended_apps/store.plist";
// That address; nullopt, with a logged warning, when the file or the key cannot be read.
std::optional<std::string> iosStoreAddress(engine::Context& ctx);
// The store address, "/", the region and "/app/".
std::string storeLinkPrefix(const std::string& storeAddress, const std::string& region);

struct AppRecord {
    std::string zh;       // Chinese title
    std::string ios;      // store link: prefix, slug, "/id", store id, query
    std::string android;  // "" for every record
    bool operator==(const AppRecord&) const = default;
};
using AppDataMap = std::map<std::string, AppRecord>;

class RecommendAppTable {
public:
    // Reads a data file: a property-list dict from package id to {zh, slug, storeId, query}; the
    // links start with the store address of kStoreFile. A missing or malformed file, a missing
    // store address, or a row without slug or store id, is a logged warning; the table then holds
    // the rows it could read (none without a store address).
    static RecommendAppTable load(engine::Context& ctx, const std::string& dataFile, const std::string& lang);

    const std::string& region() const { return region_; }
    const std::string& linkPrefix() const { return prefix_; }
    const AppDataMap& AppData() const { return rows_; }
    // A new map of the ids that have a record; ids without one give no entry.
    AppDataMap getAppData(const std::vector<std::string>& ids) const;
    // The same from a list read from its first position up to its first gap (nil or not text).
    AppDataMap getAppData(const engine::ValueList& ids) const;

private:
    std::string region_;
    std::string prefix_;
    AppDataMap rows_;
};

// One pack's recommended apps: its own rows file (Rows::kDataFile), loaded once per app on first use.
template <class Rows>
class PackRecommendApps {
public:
    static const RecommendAppTable& table(host::App& app) {
        auto& m = app.state<PackRecommendApps>();
        if (!m.loaded_) {
            m.table_ = RecommendAppTable::load(app.engine, Rows::kDataFile, app.settings.lang);
            m.loaded_ = true;
        }
        return m.table_;
    }
    static AppDataMap getAppData(host::App& app, const std::vector<std::string>& ids) {
        return table(app).getAppData(ids);
    }

private:
    bool loaded_ = false;
    RecommendAppTable table_;
};

}  // namespace shared
