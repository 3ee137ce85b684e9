/*
 * Checks the tables of recommended apps that the packs load from plist data, and the store links
 * built from them. A link joins the store address, a region tag taken from the language, a slug
 * and a numeric id. Some tests read the packs' real tables through the app, while others write
 * small broken files into the harness's data folder and load them directly. Bad input must leave
 * rows out and log a warning, which the tests count in the context's log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files.h"
#include "engine/scene.h"
#include "packs/feeling/com/RecommendAppData.h"
#include "packs/feeling/com/RecommendAppLinks.h"
#include "packs/number/com/RecommendAppData.h"
#include "packs/zemlik/com/RecommendAppData.h"
#include "support/harness.h"

namespace {

using testing_support::Harness;

// Names a first scene without registering one, which is enough here because these tests never
// start the harness.
host::PackRegistry emptyPack() {
    host::PackRegistry r;
    r.add("number", [](host::PackDef& p) { p.firstScene = "Select"; });
    return r;
}

host::Settings withLang(const std::string& lang) {
    auto s = Harness::testSettings();
    s.lang = lang;
    return s;
}

TEST(RecommendApps, RegionTagsFollowTheDeviceLanguage) {
    struct Case {
        const char* lang;
        const char* region;
    };
    // Some languages map to a different country tag, such as zh to cn and ja to jp, while de, fr
    // and ar are used as they are.
    for (auto c : {Case{"zh", "cn"}, Case{"zht", "tw"}, Case{"ja", "jp"}, Case{"ko", "kr"}, Case{"en", "us"},
                   Case{"de", "de"}, Case{"fr", "fr"}, Case{"ar", "ar"}}) {
        Harness h(emptyPack(), withLang(c.lang));
        const auto& t = number::RecommendAppData::table(h.app());
        EXPECT_EQ(t.region(), c.region) << c.lang;
        EXPECT_EQ(t.linkPrefix(), std::string("https://itunes.apple.com/") + c.region + "/app/");
        // rfind with position 0 can match at the very start alone, so a result of 0 means that the
        // link begins with the prefix.
        for (const auto& [id, r] : t.AppData())
            EXPECT_EQ(r.ios.rfind(t.linkPrefix(), 0), 0u) << id;
    }
}

TEST(RecommendApps, TheRegionIsWorkedOutOnceWhenTheTableLoads) {
    Harness h(emptyPack(), withLang("zht"));
    EXPECT_EQ(zemlik::RecommendAppData::table(h.app()).region(), "tw");
    // Worked out afresh, ja would give "jp". The region stays "tw" because the table already
    // loaded for this app is used again, so a later change of language doesn't alter its links.
    h.app().settings.lang = "ja";
    EXPECT_EQ(zemlik::RecommendAppData::table(h.app()).region(), "tw");
}

TEST(RecommendApps, EachPackReadsItsOwnRowsAndAndroidLinksAreEmpty) {
    Harness h(emptyPack(), withLang("zh"));
    const shared::AppDataMap* maps[] = {&number::RecommendAppData::table(h.app()).AppData(),
                                        &zemlik::RecommendAppData::table(h.app()).AppData(),
                                        &feeling::RecommendAppData::table(h.app()).AppData()};
    for (auto* m : maps) {
        // An empty map would let the loop below pass without checking a row.
        ASSERT_FALSE(m->empty());
        for (const auto& [id, r] : *m) {
            EXPECT_EQ(r.android, "") << id;
            EXPECT_FALSE(r.zh.empty()) << id;
            // prefix, slug, "/id", digits, query
            auto rest = r.ios.substr(std::string("https://itunes.apple.com/cn/app/").size());
            auto at = rest.find("/id");
            ASSERT_NE(at, std::string::npos) << r.ios;
            // The search starts at "/id", so a question mark inside the slug can't be taken for
            // the start of the query.
            auto q = rest.find('?', at);
            ASSERT_NE(q, std::string::npos) << r.ios;
            // For "s/id12?mt=8", at is 1 and q is 6, so the piece starts at 4 and is 6 - 1 - 3 = 2
            // long: "12". Finding no character outside the digits means that the id is a plain
            // number.
            EXPECT_EQ(rest.substr(at + 3, q - at - 3).find_first_not_of("0123456789"), std::string::npos) << r.ios;
        }
    }
    EXPECT_NE(*maps[0], *maps[1]);
}

TEST(RecommendApps, GetAppDataKeepsOnlyKnownIdsUpToTheFirstGap) {
    Harness h(emptyPack());
    const auto& t = number::RecommendAppData::table(h.app());
    // Two known ids are needed: one to stand before the gap and one after it.
    ASSERT_GE(t.AppData().size(), 2u);
    auto known = t.AppData().begin()->first;
    auto other = std::next(t.AppData().begin())->first;
    EXPECT_TRUE(t.getAppData(std::vector<std::string>{}).empty());
    // An id that isn't in the table is left out of the result without failing the call.
    auto one = t.getAppData(std::vector<std::string>{known, "com.example.none"});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one.at(known), t.AppData().at(known));
    // The empty Value ends the list, so the known id behind it is not looked up and one row comes
    // back instead of two.
    auto gap = t.getAppData(engine::ValueList{known, engine::Value{}, other});
    EXPECT_EQ(gap.size(), 1u);
    EXPECT_EQ(number::RecommendAppData::getAppData(h.app(), {known, other}).size(), 2u);
}

TEST(RecommendApps, BadDataFilesAreWarningsNotCrashes) {
    Harness h(emptyPack());
    auto dir = std::filesystem::path(h.dataDir());
    // Cut off in the middle of the dict, so the parse itself fails, unlike the next file, which
    // parses but has bad rows.
    std::ofstream(dir / "bad.plist") << "<plist><dict><key>x</key>";
    // The row "ok" is usable and gives its storeId as an integer. The row "noslug" has no slug,
    // and "flat" is a string where a dict is expected.
    std::ofstream(dir / "rows.plist")
        << "<plist><dict><key>ok</key><dict><key>zh</key><string>t</string><key>slug</key><string>s</string>"
           "<key>storeId</key><integer>12</integer></dict><key>noslug</key><dict><key>storeId</key>"
           "<string>3</string></dict><key>flat</key><string>x</string></dict></plist>";
    auto& ctx = h.engine();
    EXPECT_TRUE(shared::RecommendAppTable::load(ctx, (dir / "missing.plist").string(), "en").AppData().empty());
    EXPECT_TRUE(shared::RecommendAppTable::load(ctx, (dir / "bad.plist").string(), "en").AppData().empty());
    auto rows = shared::RecommendAppTable::load(ctx, (dir / "rows.plist").string(), "en");
    ASSERT_EQ(rows.AppData().size(), 1u);
    // Language en gives the region "us", and the integer 12 is written into the link just as a
    // string id would be.
    EXPECT_EQ(rows.AppData().at("ok").ios, "https://itunes.apple.com/us/app/s/id12?mt=8");
    int warnings = 0;
    // The comparison adds 1 for each matching line. The four are the missing file, the unreadable
    // file, and the rows "noslug" and "flat".
    for (const auto& l : ctx.log.printed()) warnings += l.find("recommended apps") != std::string::npos;
    EXPECT_EQ(warnings, 4);
}

// The store address is data: a context that cannot find it makes no links and says so.
TEST(RecommendApps, WithoutTheStoreAddressThereAreNoLinks) {
    Harness h(emptyPack());
    auto dir = std::filesystem::path(h.dataDir());
    std::ofstream(dir / "rows.plist") << "<plist><dict><key>ok</key><dict><key>slug</key><string>s</string>"
                                         "<key>storeId</key><string>1</string></dict></dict></plist>";
    // Its root is the test's data folder, where no store address can be found. The row is a good
    // one, so the empty table is due to the address alone.
    engine::Context bare;
    bare.log.setEcho(false);
    bare.files().setRoot(dir.string());
    auto t = shared::RecommendAppTable::load(bare, (dir / "rows.plist").string(), "en");
    EXPECT_TRUE(t.AppData().empty());
    int said = 0;
    for (const auto& l : bare.log.printed()) said += l.find("no store address (iosStore)") != std::string::npos;
    EXPECT_EQ(said, 1);
    // The harness's own engine does find the address, so the failure above belongs to the bare
    // context.
    EXPECT_EQ(shared::iosStoreAddress(h.engine()), std::optional<std::string>("https://itunes.apple.com"));
}

TEST(RecommendApps, FeelingLinksHaveEveryLanguage) {
    Harness h(emptyPack());
    const auto& links = feeling::RecommendAppLinks::get(h.app());
    ASSERT_FALSE(links.AppLinks_zh().empty());
    for (const auto& l : links.AppLinks_zh()) {
        EXPECT_FALSE(l.appkey.empty());
        EXPECT_FALSE(l.chinesename.empty());
        EXPECT_EQ(l.ios.size(), 10u) << l.appkey;
        EXPECT_EQ(l.android.size(), 10u) << l.appkey;
        for (const char* lang : feeling::RecommendAppLinks::kLanguages) {
            // Stops the test before at() below, which would throw for a language that isn't there.
            ASSERT_TRUE(l.ios.count(lang)) << lang;
            auto prefix = shared::storeLinkPrefix("https://itunes.apple.com", shared::regionTag(lang));
            EXPECT_EQ(l.ios.at(lang).rfind(prefix, 0), 0u) << l.ios.at(lang);
            // The Android link doesn't vary with the language: it is the Play address plus the
            // row's androidkey. The zh entry is left out of this check.
            if (std::string(lang) != "zh") {
                EXPECT_EQ(l.android.at(lang), "https://play.google.com/store/apps/details?id=" + l.androidkey);
            }
        }
    }
}

}  // namespace
