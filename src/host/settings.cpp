/*
 * Maps device language tags to the codes the app knows and finds the folder for stored data. A tag
 * is lowercased, split at its dashes and matched first as a whole, then by its leading part, with
 * Chinese decided by the script or region parts.
 */
#include "host/settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace host {

const std::vector<std::string>& knownLanguages() {
    static const std::vector<std::string> codes = {"zh", "zht", "en", "ja", "ko", "fr", "es",
                                                   "de", "ru", "pt", "ar", "vi", "id"};
    return codes;
}

LanguageChoice languageFromTag(const std::string& tag) {
    std::string t = tag;
    for (char& c : t) c = c == '_' ? '-' : char(std::tolower(static_cast<unsigned char>(c)));
    std::vector<std::string> parts;
    // parts gets at least one entry, even for an empty tag, so parts[0] below always exists.
    for (size_t start = 0;;) {
        size_t dash = t.find('-', start);
        parts.push_back(t.substr(start, dash == std::string::npos ? std::string::npos : dash - start));
        if (dash == std::string::npos) break;
        start = dash + 1;
    }
    const auto& known = knownLanguages();
    auto isKnown = [&](const std::string& c) { return std::find(known.begin(), known.end(), c) != known.end(); };

    std::string code;
    if (isKnown(t)) code = t;
    else if (parts[0] == "zh") {
        // "zh_Hant_HK" splits into zh, hant and hk and gives "zht"; "zh-CN" matches none of these
        // and gives "zh".
        bool traditional = std::any_of(parts.begin() + 1, parts.end(), [](const std::string& p) {
            return p == "hant" || p == "tw" || p == "hk" || p == "mo";
        });
        code = traditional ? "zht" : "zh";
    } else if (isKnown(parts[0])) code = parts[0];

    if (code.empty()) {
        std::string list;
        for (auto& c : known) list += (list.empty() ? "" : ", ") + c;
        return {tag, "language " + tag + " is not one the app knows (" + list + "); it is used as given"};
    }
    // Compared with the tag as given, so "EN" also gets a note although only its case changed.
    if (code == tag) return {code, ""};
    return {code, "language " + tag + " is taken as " + code};
}

std::string defaultDataDir() {
    // A variable that is set but empty counts as unset; with neither variable the folder is
    // relative to the working directory.
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return std::string(x) + "/tapling";
    if (const char* h = std::getenv("HOME"); h && *h) return std::string(h) + "/.local/share/tapling";
    return ".tapling";
}

}  // namespace host
