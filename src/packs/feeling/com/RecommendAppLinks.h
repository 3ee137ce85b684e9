// Store links of the apps the feelings pack recommends, per device language. The rows are the
// publisher's content, read from the pack's data file when the module first loads.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/value.h"

namespace host {
class App;
}

namespace feeling {

struct AppLink {
    std::string appkey;       // package id
    std::string ioskey;       // id for iOS
    std::string arkey;        // Arabic edition, "" when none
    std::string androidkey;   // Android package id
    std::string goolgekey;    // id on the international Android store, "" when not set
    std::string chinesename;  // Chinese title
    std::map<std::string, std::string> ios;      // language code -> iOS store link
    std::map<std::string, std::string> android;  // language code -> Android store link
};

class RecommendAppLinks {
public:
    static constexpr const char* kDataFile = "assets/data/recommended_apps/feeling_links.plist";
    // Every record has a link of each kind for these language codes.
    static constexpr std::array<const char*, 10> kLanguages = {"zht", "zh", "ru", "pt", "ko",
                                                               "ja",  "fr", "es", "en", "ar"};

    static const RecommendAppLinks& get(host::App& app);

    const std::vector<AppLink>& AppLinks_zh() const { return links_; }
    // The data file's other top-level entries, as read.
    const engine::ValueMap& extra() const { return extra_; }

private:
    void load(host::App& app);
    bool loaded_ = false;
    std::vector<AppLink> links_;
    engine::ValueMap extra_;
};

}  // namespace feeling
