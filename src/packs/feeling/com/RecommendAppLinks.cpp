/*
 * Reads the store links from a plist into links_ and its other top-level entries into extra_.
 * get() runs load() on first use and sets loaded_ whatever the outcome, so an unreadable file
 * means a warning and an empty list, not an error or another attempt.
 */
#include "packs/feeling/com/RecommendAppLinks.h"

#include "engine/files.h"
#include "engine/plist.h"
#include "host/app.h"

namespace feeling {

namespace {

// Drops entries that are not strings, and gives an empty map for anything but a map, so load()
// reports those languages as lacking.
std::map<std::string, std::string> linkMap(const engine::Value& v) {
    std::map<std::string, std::string> out;
    if (!v.isMap()) return out;
    for (const auto& [lang, link] : v.asMap())
        if (link.isString()) out[lang] = link.asString();
    return out;
}

std::string text(const engine::Value& row, const char* key) { return row[key].string().value_or(""); }

}  // namespace

const RecommendAppLinks& RecommendAppLinks::get(host::App& app) {
    auto& m = app.state<RecommendAppLinks>();
    if (!m.loaded_) {
        m.load(app);
        m.loaded_ = true;
    }
    return m;
}

void RecommendAppLinks::load(host::App& app) {
    auto& log = app.engine.log;
    auto data = app.engine.files().readText(kDataFile);
    if (!data) {
        log.warn(std::string("recommended app links: no data file ") + kDataFile);
        return;
    }
    std::string why;
    auto doc = engine::parsePlist(*data, &why);
    if (!doc || !doc->isMap()) {
        log.warn(std::string("recommended app links: ") + kDataFile + " is not a dict" + (why.empty() ? "" : ": " + why));
        return;
    }
    // Runs before the list check, so extra_ is filled even when AppLinks_zh is unusable.
    for (const auto& [key, value] : doc->asMap()) {
        if (key != "AppLinks_zh") extra_[key] = value;
    }
    const auto& list = (*doc)["AppLinks_zh"];
    if (!list.isList()) {
        log.warn(std::string("recommended app links: ") + kDataFile + " has no list AppLinks_zh");
        return;
    }
    for (const auto& row : list.asList()) {
        if (!row.isMap()) continue;
        AppLink l;
        l.appkey = text(row, "appkey");
        l.ioskey = text(row, "ioskey");
        l.arkey = text(row, "arkey");
        l.androidkey = text(row, "androidkey");
        l.goolgekey = text(row, "goolgekey");
        l.chinesename = text(row, "chinesename");
        l.ios = linkMap(row["ios"]);
        l.android = linkMap(row["android"]);
        // An incomplete row is still kept. A language missing from either store, or from both,
        // logs one warning.
        for (const char* lang : kLanguages) {
            if (!l.ios.count(lang) || !l.android.count(lang))
                log.warn("recommended app links: " + l.appkey + " lacks a link for " + lang);
        }
        links_.push_back(std::move(l));
    }
}

}  // namespace feeling
