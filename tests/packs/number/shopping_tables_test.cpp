// The shopping game's tables row by row, written out: what each of the four shoppers plays, says
// and is drawn from (and where it stands and thinks, in a game of its own), what each of the ten
// kinds is offset by in the cart, shown at in the bubble and counted with, both shelf layouts
// with the wide screen's offset, and the drawing orders. The recorded road meets one shopper and
// three kinds; these hold the rest.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "engine/armature_data.h"
#include "engine/context.h"
#include "packs/number/app/common/const/LInit.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/shopping/config/ShoppingArmatureConfig.h"
#include "packs/number/app/shopping/config/ShoppingArmatureExcitationConfig.h"
#include "packs/number/app/shopping/config/ShoppingFixPointConfig.h"
#include "packs/number/app/shopping/config/ShoppingMovekeys.h"
#include "packs/number/app/shopping/config/ZoderConfig.h"
#include "packs/number/app/shopping/const/ShoppingDataMange.h"
#include "packs/number/app/shopping/node/AssociationNode.h"
#include "packs/number/app/shopping/node/ShelvesNode.h"
#include "shopping_fixture.h"

namespace shopping_test {
namespace {

using number::shopping::AnimalArmature;
using number::shopping::AssociationNode;
using number::shopping::MoveKey;

// A point as gtest prints it.
std::pair<double, double> xy(engine::Vec2 p) { return {p.x, p.y}; }
// Turns a whole list into pairs so that a mismatch prints readable numbers. Vectors compare
// element by element with exact equality, so the order of the points counts as well as their
// values; the expected coordinates are whole numbers, which doubles hold exactly.
std::vector<std::pair<double, double>> xy(const std::vector<engine::Vec2>& ps) {
    std::vector<std::pair<double, double>> out;
    for (auto p : ps) out.push_back(xy(p));
    return out;
}
namespace Data = number::shopping::ShoppingDataMange;

// ---- the shoppers ----

struct ShopperRow {
    // The lookup key for every per-shopper table, and what animalKey() returns for the shopper of
    // a running game. It also becomes the suffix of the test's name, so it must be unique and made
    // of letters, digits or underscores.
    const char* key;
    // Path without its extension: the game test appends ".xml" before asking whether the skeleton
    // is registered. The same holds for rewardFile.
    const char* file;
    const char* armature;
    const char* rewardFile;
    const char* rewardArmature;
    engine::Vec2 offset;  // added to the creation point (-250, 130)
    // Only the height differs between shoppers; the bubble's x is 148 for all four.
    double bubbleY;
    const char* help;
    const char* helpAgain;
    // enter, car, finger, happy, nod, wish reminder, thanks, refusal
    std::array<const char*, 8> sounds;
};

// The file name, the armature name and the key often differ (walima's reward is file wlm-jldh but
// armature wlmjl-jldh), so none can be derived from another and each is spelled out.
const ShopperRow kShoppers[] = {
    {"nuvanuva", "armature/shopping/nuvanuva/nuvnuvshopping", "nvdh", "armature/shopping/nuvanuva/nv-jldh", "nv-jldh",
     {-10, 13}, 344, "008034", "008035",
     {"00807006", "00807007", "00807008", "00807009", "00807022", "008079", "008080", "008081"}},
    {"dobo", "armature/shopping/dobo/dobogouwu", "dbdh", "armature/shopping/dobo/db-jldh", "db-jldh", {-36, 37}, 344,
     "008038", "008039", {"00807016", "00807017", "00807018", "00807019", "00807024", "008087", "008088", "008089"}},
    {"walima", "armature/shopping/walima/walima", "wlmdh", "armature/shopping/walima/wlm-jldh", "wlmjl-jldh",
     {-47, 41}, 344, "008036", "008037",
     {"00807011", "00807012", "00807013", "00807014", "00807023", "008083", "008084", "008085"}},
    {"monkey", "armature/shopping/monkey/wdy_tt", "wdy_tt", "armature/shopping/monkey/jilimonkey", "mok", {21, -6},
     324, "008040", "008041",
     {"00807001", "00807002", "00807003", "00807004", "00807021", "008091", "008092", "008093"}},
};

// Finds the row for the key a running game reports. An unknown key throws, which fails the calling
// test instead of letting it go on with a wrong row. The reference points into the constant table
// and stays valid.
const ShopperRow& shopperRow(const std::string& key) {
    for (auto& r : kShoppers)
        if (key == r.key) return r;
    throw std::out_of_range(key);
}

class ShoppingShopperRows : public ::testing::TestWithParam<ShopperRow> {};

// Checks the static lookups alone, with no game started, so a failure here points at the tables
// and not at the game's flow.
TEST_P(ShoppingShopperRows, FilesVoicesAndSounds) {
    const auto& r = GetParam();
    const auto& arm = number::shopping::shoppingArmature(r.key);
    EXPECT_EQ(arm.file, r.file);
    EXPECT_EQ(arm.armatureName, r.armature);
    const auto& reward = number::shopping::shoppingExcitationArmature(r.key);
    EXPECT_EQ(reward.file, r.rewardFile);
    EXPECT_EQ(reward.armatureName, r.rewardArmature);
    EXPECT_EQ(Shopping::getHelpSoundTag(r.key), r.help);
    EXPECT_EQ(Shopping::getHelpAgainSoundTag(r.key), r.helpAgain);
    const auto& s = AnimalArmature::soundsOf(r.key);
    // This order must match the order noted at ShopperRow::sounds, since the loop pairs the two
    // arrays by index only. A failure prints that index: "sound 4" is the nod.
    std::array<std::string, 8> got = {s.enter, s.car, s.finger, s.happy, s.nod, s.wantToBuy, s.thanks, s.notWantThis};
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], r.sounds[i]) << "sound " << i;
}

// Names each case after its shopper, giving Table/ShoppingShopperRows.FilesVoicesAndSounds/dobo
// and so on instead of a bare number.
INSTANTIATE_TEST_SUITE_P(Table, ShoppingShopperRows, ::testing::ValuesIn(kShoppers),
                         [](const auto& info) { return std::string(info.param.key); });

TEST(ShoppingTables, TheRibbonsRow) {
    const auto& ribbons = number::shopping::ShoppingArmatureConfig().at("ribbons");
    EXPECT_EQ(ribbons.file, "armature/goods/excitation/caidai");
    EXPECT_EQ(ribbons.armatureName, "caidai");
    // The four shoppers and the ribbons make five. The size check catches an entry that is added
    // without a row in these tests.
    EXPECT_EQ(number::shopping::ShoppingArmatureConfig().size(), 5u);
}

// The nine actions: movement name and speed in frames of 60.
struct MoveRow {
    const char* key;
    // Each pair is the movement's name in the skeleton and its frame count. The position in the
    // array says which action it is, so a new action has to be added at the same place here and in
    // both arrays of the test below.
    std::array<std::pair<const char*, int>, 9> moves;  // walk, stop, breathing, fingerBegin, finger,
                                                       // fingerEnd, happy, excitation, disappointment
};

const MoveRow kMoves[] = {
    {"dobo",
     {{{"walk", 20}, {"tz", 20}, {"huxi", 20}, {"ts", 20}, {"szdh", 20}, {"tz2", 20}, {"kxdh", 15}, {"jldh", 20},
       {"yaotou", 30}}}},
    {"nuvanuva",
     {{{"walk", 15}, {"tz", 20}, {"huxi", 20}, {"ts", 20}, {"szdh", 20}, {"tz2", 20}, {"kxdh", 20}, {"jldh", 25},
       {"yt", 30}}}},
    {"walima",
     {{{"walk", 25}, {"tz", 30}, {"huxi", 30}, {"ts", 30}, {"szdh", 30}, {"tz2", 30}, {"kxdh", 30}, {"jldh", 30},
       {"yt", 30}}}},
    {"monkey",
     {{{"wdytt_zoulu", 24}, {"wdytt_ting", 24}, {"wdytt_huxi", 24}, {"wdytt_zhi1", 24}, {"wdytt_zhi2", 24},
       {"wdytt_zhi3", 24}, {"wdytt_kaixin", 24}, {"wdytt_kaixin2", 24}, {"wdytt_yaotou", 24}}}},
};

class ShoppingMoveKeys : public ::testing::TestWithParam<MoveRow> {};

TEST_P(ShoppingMoveKeys, NameAndSpeedOfEveryAction) {
    const auto& r = GetParam();
    const auto& m = number::shopping::shoppingMovekeys(r.key);
    // Pointers to the fields let the loop walk a struct by index. The fields must stand in the
    // order of MoveRow::moves, and the labels in actions likewise, or a failure names the wrong
    // action.
    const MoveKey* got[] = {&m.walk,   &m.stop,  &m.breathing,  &m.fingerBegin,   &m.finger,
                            &m.fingerEnd, &m.happy, &m.excitation, &m.disappointment};
    const char* actions[] = {"walk",      "stop",  "breathing",  "fingerBegin",   "finger",
                             "fingerEnd", "happy", "excitation", "disappointment"};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(got[i]->name, r.moves[i].first) << actions[i];
        // The table holds whole frames while the game holds seconds: dobo's happy is 15 frames, so
        // 15 / 60 = 0.25 s. Dividing by 60.0 matters, as an integer division would give 0.
        EXPECT_DOUBLE_EQ(got[i]->speed, r.moves[i].second / 60.0) << actions[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ShoppingMoveKeys, ::testing::ValuesIn(kMoves),
                         [](const auto& info) { return std::string(info.param.key); });

// Four games in one run meet the four shoppers (one bag); each is made where its row puts it, with
// its own skeleton and reward file registered, says its entry sound at once and (in "zh") its help
// line at 0.5 s, and thinks in its bubble above the cart.
TEST(ShoppingShoppers, EachGameMeetsTheNextShopperWhereItsRowPutsIt) {
    Shop s(shopSettings(5, 960, 540, "zh"));
    // Has to be set before start(), which opens the first scene; the later games are entered
    // through enterScene instead.
    s.h->app().game.startScene = "shopping";
    s.h->start();
    std::set<std::string> seen;
    // Holds on to the previous game. While it lives, a new game cannot be given the same address,
    // so comparing the pointers reliably tells the new one from the old.
    std::shared_ptr<Shopping> last;
    for (int game = 0; game < 4; ++game) {
        if (game > 0) s.h->app().game.enterScene("shopping", {});
        // Looks for a game other than the last one, for at most ten tries. The first game is
        // looked for before any frame is run; the later ones get a frame first, so that the change
        // of scene can take effect.
        for (int i = 0; i < 10 && (!s.game || s.game == last); ++i) {
            if (i > 0 || game > 0) s.h->frames(1);
            s.game = s.h->findType<Shopping>();
        }
        ASSERT_TRUE(s.game && s.game != last) << "game " << game;
        last = s.game;
        const auto& r = shopperRow(s.game->animalKey());
        SCOPED_TRACE(r.key);
        // A set ignores repeats, so four entries after four games prove that no shopper came
        // twice.
        seen.insert(r.key);
        auto animal = s.game->animal();
        ASSERT_TRUE(animal);
        // For the monkey this is -250 + 21 = -229 and 130 - 6 = 124.
        EXPECT_EQ(xy(animal->position()), xy({-250 + r.offset.x, 130 + r.offset.y}));
        ASSERT_TRUE(s.game->associationNode());
        EXPECT_EQ(xy(s.game->associationNode()->position()), xy({148, r.bubbleY}));
        EXPECT_EQ(animal->_armature->armatureName(), r.armature);
        auto& skeletons = engine::Context::current().service<engine::ArmatureDataManager>();
        EXPECT_TRUE(skeletons.isRegistered(std::string(r.file) + ".xml"));
        EXPECT_TRUE(skeletons.isRegistered(std::string(r.rewardFile) + ".xml"));
        EXPECT_EQ(s.played(r.sounds[0]), 1);
        // Restarts the clock for each game, so that the times below are seconds of this game and
        // not of the whole run. The checks at 0.45 and 0.55 s bracket the help line at 0.5 s.
        s.t0 = s.h->engine().time();
        s.until(0.45);
        EXPECT_EQ(s.played(r.help), 0);
        s.until(0.55);
        EXPECT_EQ(s.played(r.help), 1);
        s.until(1.6);
        // By now the shopper has walked 500 to the right, from -250 to 250 plus its own offset.
        // The x is the result of a movement and gets a tolerance; the y must not have changed at
        // all.
        EXPECT_NEAR(animal->position().x, 250 + r.offset.x, 1e-9);
        EXPECT_EQ(animal->position().y, 130 + r.offset.y);
    }
    EXPECT_EQ(seen.size(), 4u);
    // The message is only evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(s.h->errors().empty()) << s.h->errors().front();
}

// ---- the kinds ----

struct KindRow {
    const char* kind;
    engine::Vec2 cart;  // offset added to a cart slot
    double bubbleScale;
    // 6 for the five sea kinds and 1 for the others. With the five voices that follow, the first
    // group covers counts 6 to 10 and the second 1 to 5.
    int firstCount;                    // the first count the kind's voices say
    std::array<const char*, 5> counts;  // the count voices from firstCount on
    const char* word;                  // goods word ("" for none)
    const char* wordZht;
};

// Tomato is the one kind whose word differs between "zh" and "zht". Lobster and milk have count
// voices of their own, unlike the kinds around them.
const KindRow kKinds[] = {
    {"betta", {-10, -25}, 0.7, 6, {"008067", "008068", "008069", "008070", "008071"}, "", ""},
    {"grouper", {0, -28}, 0.7, 6, {"008067", "008068", "008069", "008070", "008071"}, "", ""},
    {"lobster", {-3, -30}, 0.7, 6, {"008072", "008073", "008074", "008075", "008076"}, "", ""},
    {"puffer", {-10, -40}, 0.7, 6, {"008067", "008068", "008069", "008070", "008071"}, "", ""},
    {"tropicalfish", {5, -33}, 0.7, 6, {"008067", "008068", "008069", "008070", "008071"}, "", ""},
    {"corn", {15, -15}, 0.6, 1, {"008057", "008058", "008059", "008060", "008061"}, "008013", "008013"},
    {"eggplant", {0, -15}, 0.6, 1, {"008057", "008058", "008059", "008060", "008061"}, "008014", "008014"},
    {"tomato", {0, -25}, 0.7, 1, {"008057", "008058", "008059", "008060", "008061"}, "008015", "008095"},
    {"milk", {0, -10}, 0.6, 1, {"008062", "008063", "008064", "008065", "008066"}, "008078", "008078"},
    {"egg", {0, -20}, 0.6, 1, {"008057", "008058", "008059", "008060", "008061"}, "008077", "008077"},
};

class ShoppingKinds : public ::testing::TestWithParam<KindRow> {};

TEST_P(ShoppingKinds, CartOffsetBubbleScaleAndVoices) {
    const auto& r = GetParam();
    EXPECT_EQ(xy(number::shopping::ShoppingFixPoint(r.kind)), xy(r.cart));
    EXPECT_DOUBLE_EQ(AssociationNode::goodScale(r.kind), r.bubbleScale);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Shopping::fnForSoundNumberGood(r.kind, r.firstCount + i), r.counts[size_t(i)]);
    // One past the end must give an empty tag: count 11 for betta, count 6 for corn.
    EXPECT_EQ(Shopping::fnForSoundNumberGood(r.kind, r.firstCount + 5), "") << "no voice past the family's counts";
    EXPECT_EQ(Shopping::getGoodsSoundTag(r.kind, "zh"), r.word);
    EXPECT_EQ(Shopping::getGoodsSoundTag(r.kind, "zht"), r.wordZht);

    {
        // The inner block ends this game before the tall one is built. cartSlot is static and
        // takes no screen, yet its result differs between the two, so it must be asked while the
        // matching game is set up.
        Shop design(shopSettings(3));
        design.h->start();
        // Slots lie 9 apart at one height. Slot 1 for betta is 360 + 9 - 10 = 359 across and 100 -
        // 25 = 75 up.
        for (int k = 1; k <= 7; ++k)
            EXPECT_EQ(xy(Shopping::cartSlot(k, r.kind)), xy({360 + 9 * k + r.cart.x, 100 + r.cart.y})) << k;
    }
    // On a 4:3 screen the cart is raised by half the pack's lift (90 there).
    Shop tall(shopSettings(3, 960, 720));
    tall.h->start();
    // Stops here if the lift is not 90, because the 145 used below is the design height 100 plus
    // half of it, 45.
    ASSERT_DOUBLE_EQ(number::globals().consts.L_Y_FACTOR_CORE, 90);
    for (int k = 1; k <= 7; ++k)
        EXPECT_EQ(xy(Shopping::cartSlot(k, r.kind)), xy({360 + 9 * k + r.cart.x, 145 + r.cart.y})) << k;
    EXPECT_EQ(xy(Shopping::cartTestPoints()), xy({{370, 145}, {390, 145}, {410, 145}}));
}

INSTANTIATE_TEST_SUITE_P(Table, ShoppingKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST(ShoppingTables, CartTestPointsOnTheDesignScreen) {
    Shop s(shopSettings(3));
    s.h->start();
    EXPECT_EQ(xy(Shopping::cartTestPoints()), xy({{370, 100}, {390, 100}, {410, 100}}));
    // With the three points 20 apart, a radius of 90 reaches from 280 to 500 along their own
    // height.
    EXPECT_EQ(Shopping::kCartRadius, 90);
}

// ---- the shelf layouts, each slot with the wide screen's offset ----

TEST(ShoppingTables, BothShelfLayoutsRowByRowOnAWideScreen) {
    Shop s(shopSettings(3, 1280, 540));
    s.h->start();
    const double X = s.h->app().globals.X_OFFSET;
    // Half of the extra width: (1280 - 960) / 2 = 160.
    ASSERT_EQ(X, 160);
    // Counts up to 5 use this single row, larger ones the two rows of b. The order is the order of
    // the slots, not left to right: the first slot is near the middle and later ones spread
    // outwards.
    const std::vector<engine::Vec2> a = {{549, 260}, {418, 260}, {683, 260}, {287, 260}, {822, 260}};
    const std::vector<engine::Vec2> b = {{438, 410}, {569, 410}, {703, 410}, {438, 210}, {569, 210},
                                         {703, 210}, {307, 410}, {307, 210}, {842, 410}, {842, 210}};
    for (int n = 1; n <= 10; ++n) {
        const auto& want = n > 5 ? b : a;
        const auto& got = Data::fnGetPointByNameAndNumber(n);
        // The whole layout comes back whatever the count, so 1 gives five points and 6 gives ten.
        // The size is asserted first because the loop indexes got by the length of want.
        ASSERT_EQ(got.size(), want.size()) << n;
        for (size_t i = 0; i < want.size(); ++i)
            EXPECT_EQ(xy(got[i]), xy({want[i].x + X, want[i].y})) << "count " << n << " slot " << i + 1;
    }
}

// ---- the shelves and backgrounds on other screens ----

// A wide screen moves every shelf picture, panel, number and slot right by the offset and widens
// the rounds to its width; a tall one raises what the shelf places by the whole lift and the
// shopper by half of it.
struct ScreenCase {
    int width, height;
    // The sideways offset and the lift. Each case has just one of them nonzero, so a mix-up of the
    // two shows at once.
    double X, L;
};
class ShoppingScreens : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ShoppingScreens, ShelvesBackgroundsAndShopper) {
    const auto c = GetParam();
    // Accepts whatever rounds come up, so the checks below must hold for fish and other rounds
    // alike; hence the two values chosen by fish.
    auto shop = shopWith([](const auto&) { return true; }, c.width, c.height);
    ASSERT_TRUE(shop);
    auto& h = *shop->h;
    ASSERT_EQ(h.app().globals.X_OFFSET, c.X);
    ASSERT_DOUBLE_EQ(number::globals().consts.L_Y_FACTOR_CORE, c.L);
    // The width of one round. The 4:3 screen is taller but keeps the design width of 960.
    const double W = c.width == 1280 ? 1280 : 960;
    const auto& rounds = shop->game->rounds();
    for (size_t i = 0; i < rounds.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const auto& r = rounds[i];
        bool fish = r.name == "fish";
        // The background's x is the middle of its round and the node's is the left edge: on the
        // wide screen, round 2 has them at 1920 and 1280.
        EXPECT_EQ(xy(r.bg->position()), xy({W * (double(i) + 0.5), 0}));
        EXPECT_EQ(xy(r.node->position()), xy({double(i) * W, 0}));
        // The cast gives null both when the child is missing and when it is not a sprite, and the
        // assertion then stops before the texture is read.
        auto shelf = std::dynamic_pointer_cast<engine::Sprite>(r.node->childByName("shoppingShelf"));
        ASSERT_TRUE(shelf);
        EXPECT_EQ(shelf->texture()->key(), fish ? "shopping/fish.png" : "shopping/other.png");
        EXPECT_EQ(xy(shelf->position()), fish ? xy({511 + c.X, 290 + c.L}) : xy({551 + c.X, 286 + c.L}));
        EXPECT_EQ(xy(r.node->getPanel()->position()), fish ? xy({543 + c.X, 322 + c.L}) : xy({544 + c.X, 390 + c.L}));
        EXPECT_EQ(r.node->getPanel()->isVisible(), !fish);
        EXPECT_EQ(xy(r.node->getNumberSprite()->position()),
                  fish ? xy({555 + c.X, 325 + c.L}) : xy({543 + c.X, 387 + c.L}));
        // The first good stands on the first slot of its layout: the two-row one for fish, the
        // single row for the rest. Milk stands 15 higher than the slot.
        auto first = r.node->goods().front();
        EXPECT_EQ(xy(first->position()),
                  fish ? xy({438 + c.X, 410 + c.L}) : xy({549 + c.X, 260 + c.L + (r.kind == "milk" ? 15 : 0)}));
    }
    auto off = shopperRow(shop->game->animalKey()).offset;
    // Only half the lift applies to the shopper: nuvanuva on the 4:3 screen stands at 130 + 13 +
    // 45 = 188.
    EXPECT_EQ(xy(shop->game->animal()->position()), xy({-250 + off.x, 130 + off.y + c.L / 2}));
}

INSTANTIATE_TEST_SUITE_P(Shapes, ShoppingScreens,
                         ::testing::Values(ScreenCase{1280, 540, 160, 0}, ScreenCase{960, 720, 0, 90}),
                         [](const auto& info) { return info.param.width == 1280 ? "Wide" : "FourThree"; });

// ---- drawing orders ----

TEST(ShoppingTables, DrawingOrders) {
    namespace Z = number::shopping::ZoderConfig;
    EXPECT_EQ(Z::good, 99);
    EXPECT_EQ(Z::number, 49);
    // One below the shopper's 500. A good that lands in the cart takes this value too, as the
    // played game's test checks, so changing it moves both.
    EXPECT_EQ(Z::cart, 499);
    EXPECT_EQ(Z::animal, 500);
    EXPECT_EQ(Z::ui, 1000);
    EXPECT_EQ(Z::mask, 2000);
    EXPECT_EQ(Z::flyingNumber, 100000);
    EXPECT_EQ(Z::backup, -1);
}

}  // namespace
}  // namespace shopping_test
