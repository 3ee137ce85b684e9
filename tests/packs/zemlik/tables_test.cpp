// The drawing pack's tables in full, each row written out here as the pack must hold it: the
// titles by language on two screens, the wheel slots' item games, the analytics events and pages,
// the narration clips, the guide hand's places, and the cactus's juice spots and outlines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/analytics.h"
#include "framework/framework.h"
#include "packs/zemlik/app/common/ZInit.h"
#include "packs/zemlik/app/common/constent/ControllInfo.h"
#include "packs/zemlik/app/common/layer/GuideLayer.h"
#include "packs/zemlik/app/common/tools/LSounds.h"
#include "packs/zemlik/app/common/tools/StatixDataManagement.h"
#include "packs/zemlik/app/gameplay/util/TitleUtil.h"
#include "packs/zemlik/app/oval/node/CactusSprite.h"
#include "packs/zemlik/zemlik_fixture.h"

namespace {

namespace TitleUtil = zemlik::gameplay::TitleUtil;
using engine::Vec2;
using zemlik_test::ZemlikGame;

// Compares what the pack's lookup functions return, or leave in the analytics and audio records,
// with rows typed out below, so a change to a pack table needs the same change here. The fixtures
// differ in language, screen size and centre shift, because several places are computed from the
// layout globals, and those follow from the settings passed to the fixture's constructor. Computed
// places are compared through expectNear, as products with Y_FACTOR may carry rounding, and fixed
// coordinates are compared exactly. The analytics and audio records pile up over calls, so they
// are cleared before each row is played.
void expectNear(Vec2 got, Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
}

// ---- titles by language ----

struct TitleRow {
    const char* code;
    double x, b, k;  // start (x, 540 Y_FACTOR + 200), rest (x, b + (Y_FACTOR - 1) k)
    Vec2 cloud;
};
const TitleRow kTitleRows[] = {
    {"es", 515, 390, 200, {222, 101}}, {"de", 500, 380, 200, {222, 101}}, {"ru", 500, 390, 250, {222, 101}},
    {"fr", 500, 380, 250, {208, 127}}, {"ja", 510, 360, 300, {169, 106}}, {"ko", 505, 360, 300, {210, 105}},
    {"en", 505, 360, 250, {184, 132}}, {"zh", 480, 370, 180, {225, 101}}, {"zht", 505, 355, 300, {190, 101}},
};
const TitleUtil::StarPoints kEnStarStarts{{{123, 102}, {64, 219}, {244, 140}, {263, 110}}};
const TitleUtil::StarPoints kEnStarEnds{{{-23, 112}, {-36, 231}, {343, 211}, {406, 141}}};
const TitleUtil::StarPoints kZhStarStarts{{{128, 83}, {92, 117}, {380, 132}, {370, 96}}};
const TitleUtil::StarPoints kZhStarEnds{{{5, 96}, {-27, 222}, {427, 204}, {486, 103}}};

class TitlesByLanguage : public ZemlikGame, public ::testing::WithParamInterface<int> {
protected:
    // GetParam() is static, so it can be used while the ZemlikGame base is still being built.
    TitlesByLanguage() : ZemlikGame(zemlik_test::zemlikSettings("en", 960, GetParam())) {}
};

TEST_P(TitlesByLanguage, EveryRowOnThisScreen) {
    // The globals are ready once the fixture is built, so the table lookups need no start().
    const double f = h.app().globals.Y_FACTOR;
    auto check = [&](const std::optional<std::string>& lang, const TitleRow& row) {
        const std::string what = lang.value_or("(none)");
        auto title = TitleUtil::getTitlePointsByLanguage(lang);
        expectNear(title[0], {row.x, 540 * f + 200}, what + " start");
        // For "en" on the 648-high screen f is 1.2: the title starts at y 540 * 1.2 + 200 = 848
        // and rests at 360 + 0.2 * 250 = 410. On the 540-high screen the k term is 0 and the rest
        // is 360.
        expectNear(title[1], {row.x, row.b + (f - 1) * row.k}, what + " rest");
        expectNear(TitleUtil::getTitleCloudPointByLanguage(lang), row.cloud, what + " cloud");
    };
    for (const auto& row : kTitleRows) check(std::string(row.code), row);
    // Index 6 must stay the "en" row: it is what the fallback cases below are checked against.
    const TitleRow& en = kTitleRows[6];
    // Codes without a row of their own, and no language at all, get the English values. The match
    // heeds case, so "ZH" gives the English row and not the "zh" one. The entries spelt out in
    // full give the list its element type, and the bare braces convert to it.
    for (const std::optional<std::string>& other : {std::optional<std::string>("pt"), {"ar"}, {"vi"}, {"id"},
                                                    {""}, {"ZH"}, {"En"}, std::optional<std::string>()}) {
        check(other, en);
        EXPECT_EQ(TitleUtil::getTitleStarPointsByLanguage(other), kEnStarStarts);
        EXPECT_EQ(TitleUtil::getTitleStarEndPointsByLanguage(other), kEnStarEnds);
    }
    EXPECT_EQ(TitleUtil::getTitleStarPointsByLanguage(std::string("en")), kEnStarStarts);
    EXPECT_EQ(TitleUtil::getTitleStarEndPointsByLanguage(std::string("en")), kEnStarEnds);
    EXPECT_EQ(TitleUtil::getTitleStarPointsByLanguage(std::string("zh")), kZhStarStarts);
    EXPECT_EQ(TitleUtil::getTitleStarEndPointsByLanguage(std::string("zh")), kZhStarEnds);
    // "zht" begins with "zh", so a lookup by prefix would wrongly hand it the other's stars.
    EXPECT_NE(TitleUtil::getTitleStarPointsByLanguage(std::string("zht")), kZhStarStarts) << "zht has its own";
}

// 16:9 (Y_FACTOR 1) and a taller screen (Y_FACTOR 1.2), so that both b and k of a row count.
INSTANTIATE_TEST_SUITE_P(Screens, TitlesByLanguage, ::testing::Values(540, 648));

// ---- the wheel slots' item games ----

class DrawingTables : public ZemlikGame {};

TEST_F(DrawingTables, EachShapesWheelSlotsHoldTheirItemGames) {
    struct Row {
        const char* shape;
        int items[4];
    };
    // Each shape holds the items 1 to 4 once, but not in slot order: slot 2 of the semicircle is
    // item 4. Slot 1 decides what a shape opens with, so the oval starts on item 1, the semicircle
    // on 2 and the circle on 4.
    const Row rows[] = {{"oval", {1, 3, 2, 4}}, {"semicircle", {2, 4, 3, 1}}, {"circle", {4, 2, 3, 1}}};
    for (const auto& row : rows)
        for (int slot = 1; slot <= 4; ++slot)
            EXPECT_EQ(zemlik::ControllInfo::itemIndex(row.shape, slot), row.items[slot - 1]) << row.shape << slot;
}

// ---- analytics ----

TEST_F(DrawingTables, EveryItemHasItsEventAndItsPage) {
    struct Row {
        const char* shape;
        int slot;
        const char* id;
        const char* label;
        const char* page;
    };
    // Rows go by wheel slot, not by item index. The event ids do not rise with the slot either:
    // slot 1 has the shape's lowest id, and slots 2 to 4 count down from its highest, so the oval
    // reads 006, 009, 008, 007.
    const Row rows[] = {
        {"oval", 1, "kpt006", "椭圆-进入梨", "场景时长-椭圆梨"},
        {"oval", 2, "kpt009", "椭圆-进入螃蟹", "场景时长-椭圆螃蟹"},
        {"oval", 3, "kpt008", "椭圆-进入仙人掌", "场景时长-椭圆仙人掌"},
        {"oval", 4, "kpt007", "椭圆-进入火龙果", "场景时长-椭圆火龙果"},
        {"semicircle", 1, "kpt010", "半圆-进入孔雀", "场景时长-半圆孔雀"},
        {"semicircle", 2, "kpt013", "半圆-进入瓢虫", "场景时长-半圆瓢虫"},
        {"semicircle", 3, "kpt012", "半圆-进入刺猬", "场景时长-半圆刺猬"},
        {"semicircle", 4, "kpt011", "半圆-进入西瓜", "场景时长-半圆西瓜"},
        {"circle", 1, "kpt014", "圆形-进入蜂窝", "场景时长-圆蜂窝"},
        {"circle", 2, "kpt017", "圆形-进入葵花籽", "场景时长-圆葵花籽"},
        {"circle", 3, "kpt016", "圆形-进入喷头", "场景时长-圆喷头"},
        {"circle", 4, "kpt015", "圆形-进入饼干", "场景时长-圆饼干"},
    };
    using Kind = qx::AnalyticsCall::Kind;
    const auto& s = zemlik::StatixData();
    auto& rec = qx::fw().analytics;
    for (const auto& row : rows) {
        rec.clear();
        s.enterPlayScene(row.shape, row.slot);
        // The last argument picks the end of the visit: false begins the page, true ends it.
        s.sendPageDuration(row.shape, row.slot, false);
        s.sendPageDuration(row.shape, row.slot, true);
        // The whole list is compared, so an extra call or a wrong order fails as well as a wrong
        // name. Page calls carry no label, hence the empty third value.
        EXPECT_EQ(rec.calls(), (std::vector<qx::AnalyticsCall>{{Kind::Event, row.id, row.label},
                                                               {Kind::PageBegin, row.page, {}},
                                                               {Kind::PageEnd, row.page, {}}}))
            << row.shape << " " << row.slot;
    }
    // These calls belong to the selection pages and must record events alone, with no page begun
    // or ended.
    rec.clear();
    s.enterPageSelect();
    s.enterMVScene();
    s.chooseItem("oval");
    s.chooseItem("semicircle");
    s.chooseItem("circle");
    EXPECT_EQ(rec.calls(), (std::vector<qx::AnalyticsCall>{{Kind::Event, "kpt001", "选择-互动"},
                                                           {Kind::Event, "kpt002", "选择-儿歌"},
                                                           {Kind::Event, "kpt003", "互动-选椭圆形"},
                                                           {Kind::Event, "kpt004", "互动-选半圆形"},
                                                           {Kind::Event, "kpt005", "互动-选圆形"}}));
}

// ---- narration ----

class ChineseTables : public ZemlikGame {
protected:
    ChineseTables() : ZemlikGame(zemlik_test::zemlikSettings("zh")) {}
};

TEST_F(ChineseTables, EveryNarrationFunctionPlaysItsClip) {
    using Fn = std::optional<int> (zemlik::LSounds::*)() const;
    // A pointer to a const member function without arguments, so one loop can call them all. A
    // function with another signature cannot join the table, which is why kpt() is checked on its
    // own after the loop.
    struct Row {
        Fn fn;
        const char* file;
    };
    using L = zemlik::LSounds;
    // The numbered item functions follow the item index, not the wheel slot: sc_Item1 is the
    // watermelon, which is item 1 and sits in slot 4 of the semicircle.
    const Row rows[] = {
        {&L::isCircle, "updatesounds/acircle.mp3"},
        {&L::isOval, "updatesounds/aoval.mp3"},
        {&L::isSemicircle, "updatesounds/asemicircle.mp3"},
        {&L::circle, "updatesounds/circle/circle.mp3"},
        {&L::oval, "updatesounds/oval/oval.mp3"},
        {&L::semicircle, "updatesounds/semicircle/semicircle.mp3"},
        {&L::tryToTouch, "updatesounds/touchit.mp3"},
        {&L::oval_Item1, "updatesounds/oval/oitem1.mp3"},
        {&L::oval_Item2, "updatesounds/oval/oitem2.mp3"},
        {&L::oval_Item3, "updatesounds/oval/oitem3.mp3"},
        {&L::oval_Item4, "updatesounds/oval/oitem4.mp3"},
        {&L::oval_ao, "updatesounds/oval/ao.mp3"},
        {&L::oval_dark, "updatesounds/oval/dark.mp3"},
        {&L::oval_white, "updatesounds/oval/white.mp3"},
        {&L::sc_Item1, "updatesounds/semicircle/watermelon.mp3"},
        {&L::sc_Item2, "updatesounds/semicircle/fan.mp3"},
        {&L::sc_Item3, "updatesounds/semicircle/hedgehog.mp3"},
        {&L::sc_Item4, "updatesounds/semicircle/beetles.mp3"},
        {&L::isPeacock, "updatesounds/semicircle/peacock.mp3"},
        {&L::scare, "updatesounds/semicircle/scare.mp3"},
        {&L::circle_item1, "updatesounds/circle/cookies.mp3"},
        {&L::circle_item2, "updatesounds/circle/sunflower.mp3"},
        {&L::circle_item3, "updatesounds/circle/nozzle.mp3"},
        {&L::circle_item4, "updatesounds/circle/bees.mp3"},
        {&L::whatIsIt, "updatesounds/circle/whatisit.mp3"},
    };
    start();
    const auto& sounds = zemlik::sounds();
    for (const auto& row : rows) {
        h.audio().clear();
        // The parentheses around sounds.*row.fn are needed, because a call binds tighter than the
        // .* operator. A value in the result means that a clip was started.
        EXPECT_TRUE((sounds.*row.fn)().has_value()) << row.file;
        // The record was cleared for this row, so equality with a list of one also rules out a
        // second clip.
        EXPECT_EQ(h.audio().effectsPlayed(), std::vector<std::string>{row.file});
    }
    h.audio().clear();
    // Returns a length in seconds along with playing its clip, unlike the functions in the table.
    EXPECT_DOUBLE_EQ(sounds.kpt().seconds, 1.4);
    EXPECT_EQ(h.audio().effectsPlayed(), std::vector<std::string>{"updatesounds/kpt.mp3"});
}

// ---- the guide hand's places ----

struct GuideScreen {
    int width, height;
    // Goes into the settings and comes back as MOVE_CENTRE, which shifts the hand sideways on top
    // of X_OFFSET.
    double moveCentre;
};
class GuidePlaces : public ZemlikGame, public ::testing::WithParamInterface<GuideScreen> {
protected:
    GuidePlaces() : ZemlikGame(settings()) {}
    // Static, because it runs before the ZemlikGame base exists. It may therefore use GetParam()
    // but no member of the fixture.
    static host::Settings settings() {
        auto s = zemlik_test::zemlikSettings("en", GetParam().width, GetParam().height);
        s.moveCentre = GetParam().moveCentre;
        return s;
    }
};

TEST_P(GuidePlaces, ByTheGameState) {
    const auto& g = h.app().globals;
    // Only x takes the offsets and only y takes the factor. At 1170x540 with a centre shift of 20,
    // ox is 105 + 20 = 125, so the item's place is (745, 240).
    const double ox = g.X_OFFSET + g.MOVE_CENTRE, f = g.Y_FACTOR, right = g.getButtonX_Right();
    struct Row {
        const char* state;
        Vec2 at;
    };
    // The button places hang 60 below the top edge instead of scaling: 480 on a screen 540 high
    // and 660 on one 720 high, where the item's place scales from 240 to 320. A state without a
    // place of its own gets the last row's point on the bottom edge.
    const Row rows[] = {{"touchDot", {620 + ox, 240 * f}},      {"showOk", {right, 540 * f - 60}},
                        {"showItem", {620 + ox, 240 * f}},      {"showRef", {right, 540 * f - 60}},
                        {"somethingElse", {1100 + ox, 0}}};
    // One guide outside any scene serves all the rows, since getGuidePoint reads the game state
    // afresh on each call.
    zemlik::Guide guide;
    for (const auto& row : rows) {
        info().gameState = row.state;
        expectNear(guide.getGuidePoint(), row.at, row.state);
    }
}

// The generated names must be unique and hold only letters, digits and underscores, so the two
// sizes are joined by an "x".
INSTANTIATE_TEST_SUITE_P(Screens, GuidePlaces,
                         ::testing::Values(GuideScreen{1170, 540, 20}, GuideScreen{960, 720, 0}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" +
                                                       std::to_string(info.param.height); });

// ---- the cactus's juice spots and outlines ----

TEST_F(DrawingTables, EachLeanHasItsJuiceSpotsInOrder) {
    // In the cactus's own coordinates, 24 spots for each lean. The order matters, because the
    // marks are compared with the list one by one.
    const std::vector<Vec2> left = {{206, 426}, {262, 387}, {142, 427}, {95, 386},  {164, 362}, {224, 350},
                                    {296, 332}, {311, 267}, {233, 270}, {165, 294}, {64, 329},  {105, 282},
                                    {46, 257},  {100, 214}, {171, 225}, {308, 194}, {244, 209}, {58, 182},
                                    {139, 152}, {205, 151}, {280, 126}, {88, 116},  {140, 64},  {222, 61}};
    const std::vector<Vec2> right = {{149, 426}, {232, 398}, {280, 332}, {173, 347}, {78, 354},  {50, 287},
                                     {131, 281}, {220, 290}, {303, 263}, {53, 218},  {122, 211}, {191, 231},
                                     {260, 209}, {304, 181}, {208, 165}, {268, 113}, {66, 160},  {130, 142},
                                     {227, 62},  {185, 108}, {163, 46},  {100, 93},  {108, 399}, {197, 427}};
    start();
    for (int cls : {1, 2}) {
        auto cactus = std::make_shared<zemlik::oval::CactusSprite>(engine::ValueMap{{"clsID", cls}});
        h.scene()->addChild(cactus);
        // Moves the cactus off the origin, so that its own coordinates and the world's differ and
        // the conversion is tested too.
        cactus->setPosition(300, 200);
        // Touched on each spot in list order, the cactus marks exactly that spot.
        const auto& want = cls == 1 ? left : right;
        for (const auto& spot : want) {
            // oxidation takes world coordinates and the list holds local ones, hence toWorld for
            // each touch.
            auto at = cactus->toWorld(spot);
            // Stops at the first spot that fails, as the marks compared below would be out of step
            // after it.
            ASSERT_TRUE(cactus->oxidation(at.x, at.y)) << cls;
        }
        std::vector<Vec2> marked;
        // Children come in the order they were added, and their positions are local to the cactus,
        // so the marks can be held against the list without converting back.
        for (const auto& c : cactus->children())
            if (c->name() == "juiceSpot") marked.push_back(c->position());
        EXPECT_EQ(marked, want) << "lean " << cls;
        // Each touch uses up its spot, so after one touch per spot none is left.
        EXPECT_TRUE(cactus->oPoints.empty());
        // Takes the first lean off the scene before the second is put in the same place.
        cactus->remove();
    }
}

class WideDrawingTables : public ZemlikGame {
protected:
    WideDrawingTables() : ZemlikGame(wide()) {}
    // Static for the same reason as in GuidePlaces: the base is built from its result.
    static host::Settings wide() {
        auto s = zemlik_test::zemlikSettings("en", 1170, 540);
        s.moveCentre = 20;
        return s;
    }
};

TEST_F(WideDrawingTables, EachLeanHasItsClosedOutlineShiftedByTheLayout) {
    // The last point repeats the first to close the outline, so the 11 entries are 10 corners. The
    // right lean has 10 entries for 9 corners. An edit to the first point has to be made to the
    // last as well.
    const std::vector<Vec2> left = {{550.0, 448.0}, {430.5, 361.0}, {415.5, 239.0}, {457.5, 123.5},
                                    {545.0, 46.5},  {676.0, 49.0},  {740.0, 162.0}, {733.0, 284.5},
                                    {679.0, 387.5}, {636.5, 441.5}, {550.0, 448.0}};
    const std::vector<Vec2> right = {{636.5, 441.5}, {520.0, 420.0}, {443.0, 329.5}, {417.0, 210.0},
                                     {452.0, 92.5},  {572.0, 34.5},  {686.0, 102.0}, {742.0, 231.5},
                                     {720.0, 369.0}, {636.5, 441.5}};
    // 105 is half the width beyond 960, (1170 - 960) / 2, and 20 is the centre shift set in
    // wide().
    const double ox = 105 + 20;
    // Checked first and fatally, because with another offset each outline point would fail and
    // hide the cause.
    ASSERT_DOUBLE_EQ(h.app().globals.X_OFFSET + h.app().globals.MOVE_CENTRE, ox);
    for (int cls : {1, 2}) {
        zemlik::oval::CactusSprite cactus(engine::ValueMap{{"clsID", cls}});
        // A copy, as the shift is added to it in place: the left lean's first x goes from 550 to
        // 675.
        auto want = cls == 1 ? left : right;
        for (auto& p : want) p.x += ox;
        // Exact equality is fine here: whole and half numbers plus 125 have no rounding in a
        // double.
        EXPECT_EQ(cactus.outline(), want) << "lean " << cls;
        // The inner point of both leans lies inside; a touch beyond the outline's top does not.
        EXPECT_TRUE(cactus.isTouchA(580 + ox, 240));
        // y 470 is above the highest corner of either lean, 448 on the left and 441.5 on the
        // right. The x carries the same offset as the outline, so only the height puts the point
        // outside.
        EXPECT_FALSE(cactus.isTouchA(580 + ox, 470));
    }
}

}  // namespace
