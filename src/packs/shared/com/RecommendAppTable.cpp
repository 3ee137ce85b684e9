/*
 * Builds a table of app store links from two property-list files, one with the store's address and
 * one with a row per app. load() turns the language into a region, joins address and region into a
 * link prefix, then makes one record per usable row. Problems are logged and never raised here, so
 * a caller may get an empty or partial table. PackRecommendApps keeps whatever its first load
 * returned, so a failed read is not retried through it.
 */
#include "packs/shared/com/RecommendAppTable.h"

#include <optional>

#include "engine/context.h"
#include "engine/files.h"
#include "engine/plist.h"
#include "host/app.h"

namespace shared {

std::string regionTag(const std::string& lang) {
    static const std::map<std::string, std::string> regions = {
        {"zh", "cn"}, {"zht", "tw"}, {"ja", "jp"}, {"ko", "kr"}, {"en", "us"}};
    auto it = regions.find(lang);
    return it == regions.end() ? lang : it->second;
}

std::optional<std::string> iosStoreAddress(engine::Context& ctx) {
    auto text = ctx.files().readText(kStoreFile);
    std::optional<engine::Value> doc;
    if (text) doc = engine::parsePlist(*text);
    std::optional<std::string> address;
    if (doc && doc->isMap()) address = (*doc)["iosStore"].string();
    // A missing key, a value that is not text and an empty text all end here, so a returned
    // address has at least one character.
    if (!address || address->empty()) {
        ctx.log.warn(std::string("recommended apps: no store address (iosStore) in ") + kStoreFile);
        return std::nullopt;
    }
    return address;
}

std::string storeLinkPrefix(const std::string& storeAddress, const std::string& region) {
    return storeAddress + "/" + region + "/app/";
}

RecommendAppTable RecommendAppTable::load(engine::Context& ctx, const std::string& dataFile, const std::string& lang) {
    RecommendAppTable t;
    t.region_ = regionTag(lang);
    auto store = iosStoreAddress(ctx);
    // Without an address no link can be built, so the rows are not even read; the region is
    // already set by then.
    if (!store) return t;
    t.prefix_ = storeLinkPrefix(*store, t.region_);
    auto text = ctx.files().readText(dataFile);
    if (!text) {
        ctx.log.warn("recommended apps: no data file " + dataFile);
        return t;
    }
    std::string why;
    auto doc = engine::parsePlist(*text, &why);
    if (!doc || !doc->isMap()) {
        ctx.log.warn("recommended apps: " + dataFile + " is not a dict of apps" + (why.empty() ? "" : ": " + why));
        return t;
    }
    for (const auto& [id, row] : doc->asMap()) {
        if (!row.isMap()) {
            ctx.log.warn("recommended apps: " + dataFile + ": row " + id + " is not a dict");
            continue;
        }
        auto slug = row["slug"].string();
        // The store id may be written as a number or as text; both become text for the link.
        auto storeId = row["storeId"].isNumber() ? std::optional(engine::formatNumber(*row["storeId"].number()))
                                                  : row["storeId"].string();
        if (!slug || !storeId) {
            ctx.log.warn("recommended apps: " + dataFile + ": row " + id + " lacks a slug or a store id");
            continue;
        }
        AppRecord r;
        r.zh = row["zh"].string().value_or("");
        // With region "cn", slug "foo" and store id 123 the link is the address +
        // "/cn/app/foo/id123?mt=8". The default query stands in only for an absent one: an empty
        // query text stays empty.
        r.ios = t.prefix_ + *slug + "/id" + *storeId + row["query"].string().value_or("?mt=8");
        t.rows_[id] = std::move(r);
    }
    // Android links are set empty for every record once the map is built.
    for (auto& [id, r] : t.rows_) r.android = "";
    return t;
}

AppDataMap RecommendAppTable::getAppData(const std::vector<std::string>& ids) const {
    AppDataMap out;
    // The result is ordered by id, not by the request, and a repeated id gives one entry.
    for (const auto& id : ids)
        if (auto it = rows_.find(id); it != rows_.end()) out[id] = it->second;
    return out;
}

AppDataMap RecommendAppTable::getAppData(const engine::ValueList& ids) const {
    std::vector<std::string> names;
    for (const auto& v : ids) {
        // Stops instead of skipping: "a", nil, "b" looks up only "a".
        if (!v.isString()) break;
        names.push_back(v.asString());
    }
    return getAppData(names);
}

}  // namespace shared
