// The shopping game's tables and parts: the round generator across games, the slot layouts and
// shelves, the voice ids and language gates, and the shopper's reminders.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/particles.h"
#include "engine/texture.h"
#include "packs/number/app/common/DragonBone/DragonBone.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/shopping/config/ShoppingArmatureConfig.h"
#include "packs/number/com/NativeAd.h"
#include "packs/number/app/shopping/config/ShoppingMovekeys.h"
#include "packs/number/app/shopping/const/ShoppingDataMange.h"
#include "packs/number/app/goods/config/GoodsKinds.h"
#include "shopping_fixture.h"

namespace shopping_test {
namespace {

namespace Data = number::shopping::ShoppingDataMange;
using number::shopping::AnimalArmature;
using number::shopping::ShelvesNode;
using number::shopping::ShelvesNodeParams;

// A started app on the hub (nothing drawn yet by the shopping game).
struct Parts : ::testing::Test {
    // Only the hub is started, so shop.game stays null here: helpers that go through the game,
    // such as shelfGoods() or gateOpen(), must not be called, while played() works because it asks
    // the harness. The width has a default because TEST_F needs a default constructor.
    explicit Parts(int width = 960) : shop(shopSettings(11, width)) { shop.h->start(); }
    testing_support::Harness& h() { return *shop.h; }
    Shop shop;
};

// Thirty rounds are drawn as ten games of three. Three is odd, so a game opens with the other
// family than the game before it: index 3 (game 1, round 0) is odd and expects !first.
TEST_F(Parts, FamiliesAlternateAcrossGamesAndBagsRunOutBeforeRepeating) {
    // Must be read before the first draw: the flag holds the last family, and the draw is expected
    // to switch it, so the first round gets the opposite of what stands here.
    bool first = !Data::isFish();  // the family of the very first round
    std::vector<int> fiveCounts, tenCounts;
    std::vector<std::string> otherKinds, fishKinds, shoppers;
    for (int game = 0; game < 10; ++game) {
        for (int round = 0; round < 3; ++round) {
            auto d = Data::getDate();
            bool fish = (game * 3 + round) % 2 == 0 ? first : !first;
            ASSERT_EQ(d.name, fish ? "fish" : "other") << "game " << game << " round " << round;
            // The round carries its family's kinds without the wanted one, four of five; these are
            // what the decoys can be picked from.
            EXPECT_EQ(d.vector, Data::getotherVector(fish ? Data::fishKinds() : Data::otherKinds(), d.kind));
            EXPECT_EQ(d.vector.size(), 4u);
            if (fish) {
                EXPECT_TRUE(d.number >= 6 && d.number <= 10);
                tenCounts.push_back(d.number);
                fishKinds.push_back(d.kind);
            } else {
                EXPECT_TRUE(d.number >= 1 && d.number <= 5);
                fiveCounts.push_back(d.number);
                otherKinds.push_back(d.kind);
            }
        }
        shoppers.push_back(Data::getRandomAnimal());
    }
    // Each cycle of five (four shoppers) uses every entry once.
    auto cycles = [](const auto& list, size_t n) {
        // Steps through whole windows from the start, so they line up with the bags only if
        // nothing was drawn before this test. Fifteen counts give three windows of five; ten
        // shoppers give two windows of four, and the last two shoppers are left unchecked.
        for (size_t i = 0; i + n <= list.size(); i += n)
            if (std::set(list.begin() + long(i), list.begin() + long(i + n)).size() != n) return false;
        return true;
    };
    EXPECT_TRUE(cycles(fiveCounts, 5));
    EXPECT_TRUE(cycles(tenCounts, 5));
    EXPECT_TRUE(cycles(otherKinds, 5));
    EXPECT_TRUE(cycles(fishKinds, 5));
    EXPECT_TRUE(cycles(shoppers, 4));
}

TEST(ShoppingData, TheFirstFamilyIsRandomPerAppRun) {
    std::set<std::string> firsts;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        // A new harness for each seed, gone before the next one is built. It isn't started, and
        // one draw is taken from it, so the name seen is that of a run's very first round.
        testing_support::Harness h(number_test::wholePack(), shopSettings(seed));
        firsts.insert(Data::getDate().name);
    }
    EXPECT_EQ(firsts.size(), 2u);
}

class PartsWide : public Parts {
protected:
    // At 1280 by 540 the expected offset is 160, half of the 320 by which the width exceeds 960.
    // At the default width a layout that forgot the offset could go unnoticed.
    PartsWide() : Parts(1280) {}
};

TEST_F(PartsWide, LayoutsCarryTheOffsetOfTheirFirstUse) {
    double X = h().app().globals.X_OFFSET;
    ASSERT_EQ(X, 160);
    // The count picks the layout: 3 gets the five-slot list, 6 and 10 the ten-slot one. With the
    // offset of 160 the first of the five slots is expected at x 549 + 160 = 709.
    const auto& five = Data::fnGetPointByNameAndNumber(3);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0], (engine::Vec2{549 + X, 260}));
    EXPECT_EQ(five[4], (engine::Vec2{822 + X, 260}));
    const auto& ten = Data::fnGetPointByNameAndNumber(6);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten[0], (engine::Vec2{438 + X, 410}));
    EXPECT_EQ(ten[9], (engine::Vec2{842 + X, 210}));
    // Compares addresses, not contents, so ten has to be bound by reference above; a copy would
    // make this fail even with equal points.
    EXPECT_EQ(&Data::fnGetPointByNameAndNumber(10), &ten) << "the stored list itself";
}

struct ShelfCase {
    const char* kind;
    int number;
    // The kinds a decoy may have; the wanted kind is not among them.
    std::vector<std::string> others;
    // The slots left over once the wanted goods are placed: milk 3 on five slots leaves 2, lobster
    // 10 on ten slots leaves 0.
    int decoys;
};
// GoogleTest finds this by argument-dependent lookup and prints it for a failing case instead of
// the struct's raw bytes.
void PrintTo(const ShelfCase& c, std::ostream* os) { *os << c.kind << " " << c.number; }
// Parts is already a ::testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class Shelves : public Parts, public ::testing::WithParamInterface<ShelfCase> {};

TEST_P(Shelves, WantedGoodsFirstThenDecoysOfOneKind) {
    auto c = GetParam();
    ShelvesNodeParams p;
    p.id = c.kind;
    p.goodPoints = Data::fnGetPointByNameAndNumber(c.number);
    p.number = c.number;
    p.otherVecor = c.others;
    p.shelvesImg = "shopping/other.png";
    p.panelImg = "goods/bg/panel.png";
    auto shelf = std::make_shared<ShelvesNode>(p);
    // The shelf is put on the hub's scene by itself, with no game around it, so what is checked
    // next comes from its parameters alone.
    h().scene()->addChild(shelf);
    ASSERT_TRUE(h().errors().empty()) << h().errors().front();
    ASSERT_EQ(int(shelf->goods().size()), c.number);
    ASSERT_EQ(int(shelf->others().size()), c.decoys);
    // Milk stands 15 higher than its slot: a slot at y 260 puts it at y 275. Other kinds sit
    // exactly on the slot.
    double lift = std::string(c.kind) == "milk" ? 15 : 0;
    for (int i = 0; i < c.number; ++i) {
        auto pt = p.goodPoints[size_t(i)];
        EXPECT_EQ(shelf->goods()[size_t(i)]->position(), (engine::Vec2{pt.x, pt.y + lift}));
        // A good that has not been touched has its start point where it stands, lift included.
        EXPECT_EQ(shelf->goods()[size_t(i)]->pointStart(), shelf->goods()[size_t(i)]->position());
        EXPECT_EQ(shelf->goods()[size_t(i)]->id(), c.kind);
    }
    std::set<std::string> decoyKinds;
    for (auto& d : shelf->others()) decoyKinds.insert(d->id());
    // A full shelf has no decoys, and dereferencing begin() of the empty set would be undefined
    // behaviour.
    if (c.decoys) {
        EXPECT_EQ(decoyKinds.size(), 1u);
        EXPECT_NE(std::find(c.others.begin(), c.others.end(), *decoyKinds.begin()), c.others.end());
    }
    EXPECT_FALSE(shelf->getNumberSprite()->isVisible());
    EXPECT_DOUBLE_EQ(shelf->getNumberSprite()->scaleX(), 0.95);
}

// Covers both layouts filled to the last slot, the smallest count, and milk for its lift.
INSTANTIATE_TEST_SUITE_P(
    Counts, Shelves,
    ::testing::Values(ShelfCase{"lobster", 10, {"betta", "grouper", "puffer", "tropicalfish"}, 0},
                      ShelfCase{"corn", 5, {"eggplant", "milk", "tomato", "egg"}, 0},
                      ShelfCase{"egg", 1, {"corn", "eggplant", "milk", "tomato"}, 4},
                      ShelfCase{"milk", 3, {"corn", "eggplant", "tomato", "egg"}, 2}),
    [](const auto& info) { return std::string(info.param.kind) + std::to_string(info.param.number); });

struct VoiceCase {
    const char* kind;
    int number;
    const char* lang;
    const char* count;
    // Empty for the fish kinds in the table, which have a count voice but no goods word.
    const char* word;
};
void PrintTo(const VoiceCase& c, std::ostream* os) { *os << c.kind << " " << c.number << " " << c.lang; }
class Voices : public ::testing::TestWithParam<VoiceCase> {};

// Both lookups are static and need no running app, hence no harness in this fixture.
TEST_P(Voices, CountAndGoodsWord) {
    auto c = GetParam();
    EXPECT_EQ(Shopping::fnForSoundNumberGood(c.kind, c.number), c.count);
    EXPECT_EQ(Shopping::getGoodsSoundTag(c.kind, c.lang), c.word);
}

// The rows are picked to differ in one thing at a time where it matters. Lobster 8 and betta 8
// have different count ids, as do milk 5 and eggplant 5, so the number alone does not decide the
// voice. The two tomato rows differ in their word because of the language, since getGoodsSoundTag
// is not given the number.
INSTANTIATE_TEST_SUITE_P(Table, Voices,
                         ::testing::Values(VoiceCase{"lobster", 8, "zh", "008074", ""},
                                           VoiceCase{"betta", 8, "zh", "008069", ""},
                                           VoiceCase{"tropicalfish", 10, "en", "008071", ""},
                                           VoiceCase{"tomato", 1, "zht", "008057", "008095"},
                                           VoiceCase{"tomato", 3, "zh", "008059", "008015"},
                                           VoiceCase{"milk", 5, "zh", "008066", "008078"},
                                           VoiceCase{"egg", 2, "en", "008058", "008077"},
                                           VoiceCase{"corn", 4, "zh", "008060", "008013"},
                                           VoiceCase{"eggplant", 5, "id", "008061", "008014"}),
                         [](const auto& info) {
                             // Test names may hold just letters, digits and underscores, which
                             // these kinds and language codes keep to.
                             return std::string(info.param.kind) + std::to_string(info.param.number) + "_" +
                                    info.param.lang;
                         });

// The help voices: "en" none; "vi" and "id" at the entry only; "zh" and "zht" at the entry and
// after each scroll, each sequence followed by the count and the goods word.
struct GateCase {
    const char* lang;
    // atEntry also covers the count and the goods word that follow the first help voice;
    // afterScroll is checked for the second help voice alone.
    bool atEntry, afterScroll;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.lang; }
class VoiceGates : public ::testing::TestWithParam<GateCase> {};

TEST_P(VoiceGates, HelpVoicesByLanguage) {
    auto c = GetParam();
    // The first round must be of the "other" family, as the goods word of a fish round is empty
    // and could not be listened for.
    auto shop = shopWith([](const auto& r) { return r[0].name == "other"; }, 960, 540, c.lang);
    ASSERT_TRUE(shop);
    auto& s = *shop;
    auto key = s.game->animalKey();
    auto r1 = s.game->rounds()[0];
    auto help = Shopping::getHelpSoundTag(key), again = Shopping::getHelpAgainSoundTag(key);
    auto count = Shopping::fnForSoundNumberGood(r1.kind, r1.number);
    auto word = Shopping::getGoodsSoundTag(r1.kind, c.lang);
    // The checks bracket each start: help at about 0.5 s, the count at 0.5 + 1.5 = 2.0 s, the word
    // at 2.0 + 1.0 = 3.0 s. Changing the length of a placeholder sound moves these times.
    s.until(0.45);
    EXPECT_EQ(s.played(help), 0);
    s.until(0.55);
    EXPECT_EQ(s.played(help), c.atEntry ? 1 : 0);
    // The help line lasts 1.5 s and the count 1.0 s in the placeholder tree.
    s.until(1.95);
    EXPECT_EQ(s.played(count), 0);
    s.until(2.1);
    EXPECT_EQ(s.played(count), c.atEntry ? 1 : 0);
    s.until(3.15);
    EXPECT_EQ(s.played(word), c.atEntry ? 1 : 0);
    // shelfGoods() returns its own vector, so goods leaving the shelf as they are tapped do not
    // disturb the loop.
    for (auto& g : s.shelfGoods()) s.tapNode(*g);
    ASSERT_TRUE([&] {
        for (int i = 0; i < 600 && s.game->round() == 1; ++i) s.h->frames(1);
        return s.game->round() == 2;
    }());
    s.h->advance(3.1);
    EXPECT_EQ(s.played(again), c.afterScroll ? 1 : 0);
    // The entry's help voice has not been repeated for the second round, which has its own voice.
    EXPECT_EQ(s.played(help), c.atEntry ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, VoiceGates,
                         ::testing::Values(GateCase{"en", false, false}, GateCase{"vi", true, false},
                                           GateCase{"id", true, false}, GateCase{"zh", true, true},
                                           GateCase{"zht", true, true}),
                         [](const auto& info) { return std::string(info.param.lang); });

// The shopper on its own: the pointing sequence after stopping, reminders after breaths.
struct Shopper : Parts {
    // Builds a shopper the way its tables describe it, starting in the walk movement, and puts it
    // on the hub's scene so that stepping frames drives it. No game is attached, so a test calls
    // the shopper's methods itself.
    std::shared_ptr<AnimalArmature> make(const std::string& key = "dobo") {
        const auto& entry = number::shopping::shoppingArmature(key);
        // The skeleton file is registered before the armature that names it is built.
        number::LDragonBone().addFile(entry.file);
        AnimalArmature::Params p;
        p.id = key;
        p.file = entry.file;
        p.armatureName = entry.armatureName;
        p.moveKeys = number::shopping::shoppingMovekeys(key);
        p.animName = p.moveKeys.walk.name;
        auto a = std::make_shared<AnimalArmature>(p);
        h().scene()->addChild(a);
        return a;
    }
    std::string moving(AnimalArmature& a) { return a._armature->getAnimation().getCurrentMovementID(); }
};

// The count is watched frame by frame, as a breath shows up only as a rise in breathingCount().
// The 40 s limit just ends the loop; too few reminders then fail the size check after it.
TEST_F(Shopper, RemindsAfterSixBreathsThenAfterFourOrFive) {
    auto a = make();
    auto reminder = AnimalArmature::soundsOf("dobo").wantToBuy;
    a->fnForBreathing();
    std::vector<int> breathsBetween;
    int breaths = 0, last = 0, heard = 0;
    for (int frame = 0; frame < 60 * 40 && breathsBetween.size() < 4; ++frame) {
        h().frames(1);
        if (a->breathingCount() > last) ++breaths;
        // Updated on falls as well as rises: after a reminder's reset to 0, the next breath must
        // again count as a rise.
        last = a->breathingCount();
        if (shop.played(reminder) > heard) {
            heard = shop.played(reminder);
            // With a maximum of 3, the rises to 1, 2 and 3 are seen and the fourth breath reminds,
            // giving 3 + 1 = 4; a maximum of 4 gives 5.
            breathsBetween.push_back(breaths + 1);  // the breath that set it off reset the count
            breaths = 0;
            EXPECT_EQ(moving(*a), a->moveKeys().fingerBegin.name);
            EXPECT_TRUE(a->breathingCountMax() == 3 || a->breathingCountMax() == 4);
        }
    }
    ASSERT_EQ(breathsBetween.size(), 4u);
    EXPECT_EQ(breathsBetween[0], 6);
    for (size_t i = 1; i < breathsBetween.size(); ++i)
        EXPECT_TRUE(breathsBetween[i] == 4 || breathsBetween[i] == 5) << breathsBetween[i];
}

TEST_F(Shopper, StopLeadsToPointingThenBreathing) {
    auto a = make("walima");
    const auto& m = a->moveKeys();
    a->fnForStop();
    // Ten frames last about 0.33 s, so 0.4 s lands just inside the next movement. The later looks
    // come at 0.8, 1.4 and 1.8 s after the stop, one in each following movement.
    h().advance(0.4);  // tz: 10 frames at 30 a second
    EXPECT_EQ(moving(*a), m.fingerBegin.name);
    EXPECT_EQ(shop.played(AnimalArmature::soundsOf("walima").finger), 1);
    h().advance(0.4);
    EXPECT_EQ(moving(*a), m.finger.name);
    h().advance(0.6);
    EXPECT_EQ(moving(*a), m.fingerEnd.name);
    h().advance(0.4);
    EXPECT_EQ(moving(*a), m.breathing.name);
}

// The pointing loops until its end is played: with the pending end cancelled (as a round's end
// cancels it) it goes on for good, and its cycles are not counted as breaths.
TEST_F(Shopper, PointingLoopsUntilItsEndIsPlayed) {
    auto a = make("dobo");
    const auto& m = a->moveKeys();
    a->fnForStop();
    // Waits for the looping middle part, at most 2 s. Cancelling earlier would also cancel the
    // step that leads into it.
    for (int i = 0; i < 120 && moving(*a) != m.finger.name; ++i) h().frames(1);
    ASSERT_EQ(moving(*a), m.finger.name);
    // Drops the scheduled end of the pointing while the armature's own animation keeps running.
    a->stopAllActions();
    h().advance(4);  // several cycles of "szdh"
    EXPECT_EQ(moving(*a), m.finger.name);
    EXPECT_FALSE(a->_armature->getAnimation().isComplete());
    EXPECT_EQ(a->breathingCount(), 0);
}

TEST_F(Shopper, NothingOnceTheGameHasEnded) {
    auto a = make();
    // Set before the stop, so that the follow-up to the stop already finds the game ended.
    a->setIsEnd(true);
    a->fnForStop();
    h().advance(1);
    EXPECT_EQ(moving(*a), a->moveKeys().stop.name) << "no pointing after the stop";
    a->fnForBreathing();
    h().advance(15);
    // The breathing movement still plays, as the last check shows, but its cycles are not counted,
    // and so no reminder can come due.
    EXPECT_EQ(a->breathingCount(), 0);
    EXPECT_EQ(shop.played(AnimalArmature::soundsOf("dobo").wantToBuy), 0);
    EXPECT_EQ(moving(*a), a->moveKeys().breathing.name);
}

// A child who keeps handling the goods hears no reminder.
TEST(ShopperInGame, NoReminderForABusyChild) {
    // At least two goods are wanted, so the shelf offers a good whose handling could not finish
    // the round.
    auto shop = shopWith([](const auto& r) { return r[0].name == "other" && r[0].number >= 2; });
    ASSERT_TRUE(shop);
    auto& s = *shop;
    auto reminder = AnimalArmature::soundsOf(s.game->animalKey()).wantToBuy;
    s.until(2.6);
    auto g = s.shelfGoods().front();
    // Eight pauses of 2.5 s make 20 s in all, well over the 12 s that bring a reminder further
    // down. The silence is therefore due to the handling and not to a short wait.
    for (int i = 0; i < 8; ++i) {
        auto c = s.centreOf(*g);
        s.h->drag(c, {c.x + 40, c.y + 60}, 4);  // picked up and put back
        s.h->advance(2.5);
    }
    EXPECT_EQ(s.played(reminder), 0);
    // Shows that the drags did put the good back: one dropped into the cart would have been
    // counted.
    EXPECT_EQ(s.game->number(), 0);
    s.h->advance(12);
    EXPECT_GE(s.played(reminder), 1) << "left alone, it reminds";
}

// Two goods counted within 0.5 s: each burst shows the count its good made (1, then 2), the panel
// the later; each good has its own cart slot from the bag.
TEST(ShoppingCount, TwoQuickGoodsEachBurstWithTheirOwnCount) {
    // Three or more wanted, so that two taps leave the round open and its shelf and panel in
    // place.
    auto shop = shopWith([](const auto& r) { return r[0].name == "other" && r[0].number >= 3; });
    ASSERT_TRUE(shop);
    auto& s = *shop;
    s.until(2.6);
    auto goods = s.shelfGoods();
    s.tapNode(*goods[0]);
    s.tapNode(*goods[1]);
    // Both goods are counted before the bursts are looked at. A burst that read the current count
    // when it appeared would show 2 twice.
    EXPECT_EQ(s.game->number(), 2);
    EXPECT_NE(goods[0]->position(), goods[1]->position());
    s.h->advance(0.6);
    std::vector<std::string> bursts;
    for (auto& n : s.h->findAll([](engine::Node& n) {
             auto* p = dynamic_cast<engine::ParticleSystem*>(&n);
             return p && p->file().find("boom.plist") != std::string::npos;
         }))
        bursts.push_back(static_cast<engine::ParticleSystem&>(*n).texture()->key());
    ASSERT_EQ(bursts.size(), 2u);
    // Sorted so that the check does not depend on the order in which the nodes are found.
    std::sort(bursts.begin(), bursts.end());
    EXPECT_NE(bursts[0].find("common/number/frame/1.png"), std::string::npos) << bursts[0];
    EXPECT_NE(bursts[1].find("common/number/frame/2.png"), std::string::npos) << bursts[1];
    auto digit = s.game->shelf()->getNumberSprite();
    ASSERT_TRUE(digit && digit->texture());
    EXPECT_NE(digit->texture()->key().find("goods/2.png"), std::string::npos) << "the panel shows the later count";
}

// Where native ads are open (channel "A023", language "zh"), the game's render starts the play
// timer; the hub alone does not.
TEST(ShoppingLayer, RenderStartsTheAdPlayTimer) {
    auto settings = shopSettings(7, 960, 540, "zh");
    settings.channel = "A023";
    Shop s(settings);
    s.h->start();
    // The same 1.05 s that openFromHub() waits before its tap, so this is the hub just as the
    // second shop leaves it.
    s.h->advance(1.05);
    ASSERT_FALSE(number::nativeAd(s.h->app()).timer.running());
    Shop game(settings);
    ASSERT_TRUE(game.openFromHub());
    EXPECT_TRUE(number::nativeAd(game.h->app()).timer.running());
}

// Each of the four shoppers, once it has stopped, draws its cart round all seven cart slots of
// every kind (the goods set there must land in the cart, not beside it).
TEST(ShoppingCart, EveryShopperDrawsItsCartRoundTheSlots) {
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed < 200 && seen.size() < 4; ++seed) {
        Shop s(shopSettings(seed));
        // Starting straight on the game saves the hub's wait for every seed, but t0 is then not
        // set by openFromHub() and has to be set below before until() is used.
        s.h->app().game.startScene = "shopping";
        s.h->start();
        s.h->frames(1);
        s.game = s.h->findType<Shopping>();
        ASSERT_TRUE(s.game);
        const auto key = s.game->animalKey();
        // A shopper already checked is skipped before the costly part; the loop ends once four
        // different ones have been seen.
        if (!seen.insert(key).second) continue;
        SCOPED_TRACE(key);
        s.t0 = s.h->engine().time();
        // By now the walk in is over; the cart's box read earlier would be that of a shopper still
        // on its way.
        s.until(2.6);
        const auto& bones = s.game->animal()->_armature->getBoneDic();
        ASSERT_TRUE(bones.count("cart"));
        auto cart = bones.at("cart")->displayWorldBox();
        for (const auto& kind : number::goods::goodsKinds())
            for (int k = 1; k <= 7; ++k)
                EXPECT_TRUE(cart.contains(Shopping::cartSlot(k, kind))) << kind << " slot " << k;
        EXPECT_TRUE(s.h->errors().empty()) << s.h->errors().front();
        EXPECT_TRUE(s.h->screenshot(screenshotPath("shopping_cart_" + key + ".png")));
    }
    // Also fails when the seeds run out before all four have turned up, so a shopper cannot be
    // left out unnoticed.
    EXPECT_EQ(seen, (std::set<std::string>{"nuvanuva", "dobo", "walima", "monkey"}));
}

}  // namespace
}  // namespace shopping_test
