// The title layout by language: the nine rows, the English fallback, the screen stretch, and the
// star rows within their bounds.
#include <gtest/gtest.h>

#include "packs/zemlik/app/gameplay/layer/MainLayer.h"
#include "packs/zemlik/app/gameplay/util/TitleUtil.h"
#include "packs/zemlik/zemlik_fixture.h"

namespace {

namespace TitleUtil = zemlik::gameplay::TitleUtil;
using engine::Vec2;
using zemlik_test::ZemlikGame;

// The codes are matched exactly, in lower case. The star bounds below are checked for each of
// these nine.
const char* const kCodes[] = {"es", "de", "ru", "fr", "ja", "ko", "en", "zh", "zht"};

class Titles : public ZemlikGame {};

// The same app on a screen tall enough to stretch the layout. The size goes to the base
// constructor, so it is set before a test body runs.
class TallTitles : public ZemlikGame {
protected:
    TallTitles() : ZemlikGame(zemlik_test::zemlikSettings("en", 960, 648)) {}  // Y_FACTOR 1.2
};

TEST_F(Titles, EachLanguageHasItsRowAndEveryOtherGetsEnglish) {
    struct Case {
        const char* code;
        Vec2 rest;
        Vec2 cloud;
    };
    // Each row holds the code, the point where the title comes to rest and the cloud's point.
    // These are the values of a screen with no stretch.
    const Case cases[] = {{"es", {515, 390}, {222, 101}}, {"de", {500, 380}, {222, 101}}, {"ru", {500, 390}, {222, 101}},
                          {"fr", {500, 380}, {208, 127}}, {"ja", {510, 360}, {169, 106}}, {"ko", {505, 360}, {210, 105}},
                          {"en", {505, 360}, {184, 132}}, {"zh", {480, 370}, {225, 101}}, {"zht", {505, 355}, {190, 101}}};
    for (const auto& c : cases) {
        auto title = TitleUtil::getTitlePointsByLanguage(std::string(c.code));
        // The title begins straight above its resting place: the same x, with y at 740 in each
        // row.
        EXPECT_EQ(title[0], (Vec2{c.rest.x, 740})) << c.code;
        EXPECT_EQ(title[1], c.rest) << c.code;
        EXPECT_EQ(TitleUtil::getTitleCloudPointByLanguage(std::string(c.code)), c.cloud) << c.code;
    }
    // Matching is by case, so "ZH" and "Zh" fall back to English just as an unlisted code, an
    // empty string or no language does.
    const std::optional<std::string> others[] = {"pt", "ar", "vi", "id", "", "ZH", "Zh", std::nullopt};
    for (const auto& lang : others) {
        EXPECT_EQ(TitleUtil::getTitleCloudPointByLanguage(lang), (Vec2{184, 132})) << lang.value_or("(none)");
        EXPECT_EQ(TitleUtil::getTitleStarPointsByLanguage(lang)[0], (Vec2{123, 102}));
        EXPECT_EQ(TitleUtil::getTitleStarEndPointsByLanguage(lang), TitleUtil::getTitleStarEndPointsByEn());
        EXPECT_EQ(TitleUtil::getTitlePointsByLanguage(lang)[1], (Vec2{505, 360}));
    }
    // The first Chinese star starts at (128, 83) and the English one at (123, 102), so a lookup
    // that always fell back would fail here.
    EXPECT_EQ(TitleUtil::getTitleStarPointsByLanguage(std::string("zh")),
              (TitleUtil::StarPoints{{{128, 83}, {92, 117}, {380, 132}, {370, 96}}}));
    EXPECT_EQ(TitleUtil::getTitleStarEndPointsByLanguage(std::string("zh")),
              (TitleUtil::StarPoints{{{5, 96}, {-27, 222}, {427, 204}, {486, 103}}}));
}

TEST_F(Titles, StarRowsStayWithinTheirBoundsAndMoveOutward) {
    for (const char* code : kCodes) {
        auto start = TitleUtil::getTitleStarPointsByLanguage(std::string(code));
        auto end = TitleUtil::getTitleStarEndPointsByLanguage(std::string(code));
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_GE(start[i].x, 64) << code << i;
            EXPECT_LE(start[i].x, 380) << code << i;
            EXPECT_GE(start[i].y, 81) << code << i;
            EXPECT_LE(start[i].y, 219) << code << i;
            EXPECT_GE(end[i].x, -42) << code << i;
            EXPECT_LE(end[i].x, 486) << code << i;
            EXPECT_GE(end[i].y, 71) << code << i;
            EXPECT_LE(end[i].y, 236) << code << i;
            // Stars 1 and 2 fly out to the left and stars 3 and 4 to the right. A new row must
            // keep that order, or its stars would cross over the title.
            if (i < 2) {
                EXPECT_LT(end[i].x, start[i].x) << code << " star " << i + 1 << " moves left";
                EXPECT_GE(end[i].x, -42);
                EXPECT_LE(end[i].x, 27);
            } else {
                EXPECT_GT(end[i].x, start[i].x) << code << " star " << i + 1 << " moves right";
                EXPECT_GE(end[i].x, 290);
            }
        }
    }
}

// A point's y grows by (Y_FACTOR - 1) times a stretch. The resting stretch belongs to the row: 300
// for "zht", 180 for "zh".
TEST_F(TallTitles, ATallerScreenRaisesTheTitleByItsRowsStretch) {
    ASSERT_DOUBLE_EQ(h.app().globals.Y_FACTOR, 1.2);
    auto en = TitleUtil::getTitlePointsByLanguage(std::string("en"));
    // For English the start is 740 + 0.2 * 540 = 848 and the rest is 360 + 0.2 * 250 = 410.
    EXPECT_NEAR(en[0].y, 848, 1e-9);
    EXPECT_NEAR(en[1].y, 410, 1e-9);
    EXPECT_NEAR(TitleUtil::getTitlePointsByLanguage(std::string("zht"))[1].y, 355 + 0.2 * 300, 1e-9);
    EXPECT_NEAR(TitleUtil::getTitlePointsByLanguage(std::string("zh"))[1].y, 370 + 0.2 * 180, 1e-9);
    // Every call builds new points.
    auto again = TitleUtil::getTitlePointsByLanguage(std::string("en"));
    // Points shared between calls would turn the second result into 0 here as well.
    en[1].y = 0;
    EXPECT_NEAR(again[1].y, 410, 1e-9);
}

TEST_F(TallTitles, TheWelcomeTitleIsDrawnLargerAndSquashesFromThere) {
    start();
    auto page = h.findType<zemlik::gameplay::Main>();
    ASSERT_TRUE(page);
    EXPECT_DOUBLE_EQ(page->title()->scaleX(), 1.2);
    // The title has settled by now. Its centre is read only afterwards, so that the touch lands on
    // it.
    h.advance(0.6);
    EXPECT_NEAR(page->title()->position().y, 410, 1e-6);
    auto at = centreOf(*page->title());
    h.down(at.x, at.y);
    h.advance(0.1);
    // The squash multiplies the drawn scale: 0.98 * 1.2 = 1.176. A squash to a plain 0.98 would
    // make the title jump on a tall screen.
    EXPECT_NEAR(page->title()->scaleX(), 0.98 * 1.2, 1e-3);
    h.up(at.x, at.y);
    h.advance(0.2);
    EXPECT_NEAR(page->title()->scaleX(), 1.2, 1e-9);
    EXPECT_NEAR(page->title()->position().y, 410, 1e-6);
}

}  // namespace
