// The feeding games' rules, case by case: tap or drop at the threshold, the worm's taller hit box,
// the hay's transparent corners, the chick's alternating sounds, the star trails round the board,
// the number bags, the eggs of a hen that lays faster than its count, and a second visit.
#include <gtest/gtest.h>

#include <set>

#include "engine/armature_data.h"
#include "engine/image_io.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "feeding_fixture.h"
#include "support/road.h"

namespace feeding_test {
namespace {

// ---- tap or drop ----

struct Release {
    const char* name;
    double distance;  // from the press, leftwards (away from the chick)
    bool tap;
};
void PrintTo(const Release& r, std::ostream* os) { *os << "released " << r.distance << " from the press"; }

class ChickenRelease : public ChickenGame, public ::testing::WithParamInterface<Release> {};

TEST_P(ChickenRelease, UnderFifteenFromThePressIsATapFifteenIsADrop) {
    auto c = GetParam();
    enter(5);
    until([&] { return played("008022") > 0; }, 4);
    auto worm = layer->foods().front();
    engine::Vec2 home = worm->pointStart();
    engine::Vec2 release = home - engine::Vec2{c.distance, 0};
    h.down(home.x, home.y);
    h.frames(1);
    h.move(release.x, release.y);
    h.frames(1);
    h.up(release.x, release.y);
    if (c.tap) {
        EXPECT_TRUE(near(worm->position(), home)) << "a tap jumps from its slot";
        h.advance(0.55);
        EXPECT_EQ(eaten(), 1);
    } else {
        EXPECT_TRUE(near(worm->position(), release)) << "a drop stays where it was let go";
        h.advance(0.25);
        EXPECT_EQ(eaten(), 0);
        EXPECT_TRUE(near(worm->position(), home)) << "slid back";
        EXPECT_EQ(layer->number(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, ChickenRelease,
                         ::testing::Values(Release{"Tap14_9", 14.9, true}, Release{"Drop15", 15, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The layer binds each worm twice as tall; the worm keeps that through its slide back.
TEST_F(ChickenGame, TheWormsTallerHitBoxLastsThroughASlideBack) {
    enter(3);
    until([&] { return played("008022") > 0; }, 4);
    auto worm = layer->foods().front();
    engine::Vec2 home = worm->pointStart();
    double half = worm->contentSize().height / 2;
    engine::Vec2 high = home + engine::Vec2{0, half * 1.5};  // in the doubled box only
    engine::Vec2 above = home + engine::Vec2{0, half * 2.5};  // outside it
    h.drag(high, {home.x - 100, home.y});
    EXPECT_EQ(played("00805007"), 1) << "taken in the taller box";
    h.advance(0.3);
    ASSERT_TRUE(near(worm->position(), home));
    h.drag(above, {home.x - 100, home.y});
    EXPECT_EQ(played("00805013"), 0) << "not taken above it";
    EXPECT_TRUE(near(worm->position(), home));
    h.tap(high.x, high.y);
    EXPECT_EQ(played("00805013"), 1) << "still taken after the slide back";
    h.advance(0.55);
    EXPECT_EQ(eaten(), 1);
}

// A touch on a transparent corner of the hay passes on to the layer; its picture takes it.
TEST_F(CowGame, ATouchOnAHaysTransparentCornerPassesOn) {
    enter(3);
    until([&] { return played("008023") > 0; }, 4);
    auto hay = layer->foods().front();
    engine::Vec2 home = hay->pointStart();
    auto box = hay->worldBoundingBox();
    engine::Vec2 corner = box.origin + engine::Vec2{3, 3};
    h.drag(corner, corner + engine::Vec2{-60, 80});
    EXPECT_TRUE(near(hay->position(), home));
    EXPECT_EQ(played("00806003"), 0) << "the calf did not open its mouth";
    EXPECT_EQ(int(layer->foods().size()), 3);
    h.tap(home.x, home.y);
    EXPECT_EQ(played("00806003"), 1);
    h.advance(0.55);
    EXPECT_EQ(eaten(), 1);
}

// ---- the chick's sounds ----

TEST_F(ChickenGame, TwoMissedDropsThenAnEatenOneAlternateTheChicksSounds) {
    enter(3);
    until([&] { return played("008022") > 0; }, 4);
    auto worm = layer->foods().front();
    engine::Vec2 home = worm->pointStart();
    for (int miss = 0; miss < 2; ++miss) {
        h.drag(home, {home.x - 80, home.y + 10});
        h.advance(0.3);
        ASSERT_TRUE(near(worm->position(), home));
    }
    dropOnChick();
    EXPECT_EQ(eaten(), 1);
    EXPECT_EQ(playedOf({"00805007", "00805008", "00805013", "00805014"}),
              (std::vector<std::string>{"00805007", "00805013", "00805007", "00805008"}));
}

// ---- star trails ----

TEST_F(ChickenGame, CountsUnderThreeSecondsApartShareOneTrailLaterOnesMakeANewOne) {
    enter(4);
    until([&] { return played("008022") > 0; }, 4);
    auto trails = [&] { return int(h.findAll([](engine::Node& n) { return n.name() == "starTrail"; }).size()); };
    dropOnChick();
    h.advance(0.25);  // the count lands on the board
    auto first = layer->starTrail();
    ASSERT_TRUE(first);
    h.advance(2.0);
    dropOnChick();
    h.advance(0.25);
    EXPECT_EQ(layer->starTrail(), first) << "under 3 s apart: the same trail";
    EXPECT_EQ(trails(), 1);
    h.advance(3.3);  // 3.55 s after the second count: the first trail is fading
    EXPECT_FALSE(layer->starTrail());
    EXPECT_EQ(trails(), 1);
    dropOnChick();
    h.advance(0.25);
    auto second = layer->starTrail();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(trails(), 2) << "a second trail while the first one fades";
    EXPECT_FALSE(first->isActive()) << "the first one emits no more";
    h.advance(0.3);
    EXPECT_EQ(trails(), 1) << "the first one is gone 4 s after its last count";
    h.advance(4.0);
    EXPECT_EQ(trails(), 0);
    EXPECT_FALSE(layer->starTrail());
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- the number bags ----

TEST_F(FeedingGame, FiveChickenGamesGiveOneToFiveAndLeaveTheCowsBagAlone) {
    useFiles();
    h.app().game.startScene = "chicken";
    h.start();
    std::multiset<int> numbers;
    for (int i = 0; i < 5; ++i) {
        if (i > 0) h.app().game.enterScene("chicken", {});
        h.frames(2);
        auto layer = h.findType<number::chicken::Main>();
        ASSERT_TRUE(layer);
        numbers.insert(layer->n());
    }
    EXPECT_EQ(numbers, (std::multiset<int>{1, 2, 3, 4, 5}));
    auto& cows = h.app().state<number::cow::CowNumberBag>();
    EXPECT_FALSE(cows.number) << "the cow game's bag was never drawn";
    EXPECT_EQ(cows.numer_randomVector.remaining(), 0u);
    h.app().game.enterScene("cow", {});
    h.frames(2);
    auto cow = h.findType<number::cow::Main>();
    ASSERT_TRUE(cow);
    EXPECT_EQ(cows.numer_randomVector.remaining(), 4u) << "a full bag of five, one drawn";
    EXPECT_TRUE(h.app().state<number::chicken::ChickenNumberBag>().numer_randomVector.empty());
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- a hen that lays faster than its count ----

// The placeholder hen with a lay-egg movement of 15 frames (0.5 s at 30/60), shorter than the
// second the count waits.
std::string quickLaying(std::string xml) {
    static const std::regex layeggs(R"(<mov name="xiadan"[\s\S]*?</mov>)");
    return std::regex_replace(xml, layeggs,
                              R"(<mov name="xiadan" dr="15" to="0" lp="0"><b name="body"><f rotation="0" y="0" )"
                              R"(dr="8"/><f rotation="6" y="4" dr="7"/><f rotation="0" y="0" dr="1"/></b></mov>)");
}

TEST_F(ChickenGame, AHenThatLaysInHalfASecondCountsEachTapOnceAndPutsEggKInSlotK) {
    override("armature/chicken/mjdh.xml", quickLaying);
    copySkeleton("armature/chicken/mjdh");
    enter(3);
    growHen();
    for (int k = 1; k <= 3; ++k) {
        h.tap(henPoint().x, henPoint().y);
        ASSERT_EQ(layer->eggTaps(), k);
        double laid = until([&] { return int(eggs().size()) == k; }, 1);
        EXPECT_LT(laid, 0.6) << "egg " << k << " leaves at the movement's end";
        EXPECT_LT(layer->number(), k) << "placed before its count";
    }
    h.tap(henPoint().x, henPoint().y);
    EXPECT_EQ(layer->eggTaps(), 3) << "no tap after the third";
    h.advance(1.0);
    EXPECT_EQ(layer->number(), 3) << "each tap counted once, none cancelled";
    auto all = eggs();
    ASSERT_EQ(all.size(), 3u);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(near(all[size_t(k - 1)]->position(), layer->slotPoint(k) + engine::Vec2{0, 30})) << "egg " << k;
    EXPECT_TRUE(shows(*layer->numberSprite(), 3));
    until([&] { return sceneName() == "goods"; }, 7);
    ASSERT_EQ(sceneName(), "goods");
    EXPECT_EQ(number::goods::GoodsDataMange::requireGoodsData(), number::goodsData("chicken", "egg", 3));
    EXPECT_EQ(statix("ChickenEgg"), 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- a second game after the hand-over ----

// The pixel of the frame at a design point (y up), as drawn now.
struct Shot {
    engine::Image image;
    engine::Color4 at(engine::Vec2 p) const { return image.at(int(p.x), image.height - 1 - int(p.y)); }
};

TEST_F(ChickenGame, ASecondGameAfterTheHandOverDrawsItsChickAndHen) {
    auto drawn = [&](const std::string& name) {
        screenshot(name);
        std::ifstream in(screenshotPath(name), std::ios::binary);
        std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), {});
        auto img = engine::decodePng(data);
        EXPECT_TRUE(img);
        return Shot{img ? *img : engine::Image{}};
    };
    auto chickColour = [](engine::Color4 c) { return c.r > 230 && c.g > 200 && c.b < 140; };  // the yellow body
    auto henColour = [](engine::Color4 c) { return c.r > 235 && c.g > 225 && c.b > 205; };    // the white body
    enter(1);
    growHen();
    h.tap(henPoint().x, henPoint().y);
    until([&] { return sceneName() == "goods"; }, 10);
    ASSERT_EQ(sceneName(), "goods");
    auto& skeletons = h.engine().service<engine::ArmatureDataManager>();
    EXPECT_FALSE(skeletons.isRegistered("armature/chicken/lT2.xml"));
    EXPECT_FALSE(skeletons.isRegistered("armature/chicken/mjdh.xml"));

    fixNumber(h.app().state<number::chicken::ChickenNumberBag>(), 1);
    h.app().game.enterScene("chicken", {});
    h.frames(2);
    layer = h.findType<number::chicken::Main>();
    ASSERT_TRUE(layer);
    h.advance(0.3);
    auto chick = layer->youngAnimal()->position() + engine::Vec2{0, 60};
    EXPECT_TRUE(chickColour(drawn("chicken_second_chick.png").at(chick)));
    growHen();
    h.advance(1.3);  // the smoke has cleared
    auto hen = layer->hen()->position() + engine::Vec2{0, 90};
    EXPECT_TRUE(henColour(drawn("chicken_second_hen.png").at(hen)));
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// ---- the front rows ----

// Every row of the front: item k of a game of n waits on slot k of row n (each x moved with the
// design area), at y 50 in the chicken game and 55 in the cow game.
struct FrontRow {
    const char* game;
    int n;
    std::vector<double> xs;
};
void PrintTo(const FrontRow& r, std::ostream* os) { *os << r.game << " " << r.n; }

class FeedingFrontRow : public ::testing::TestWithParam<FrontRow> {};

TEST_P(FeedingFrontRow, ItemsWaitOnTheirSlots) {
    const auto& row = GetParam();
    auto h = testing_support::packHarness("number", 1200, 540);  // X_OFFSET 120
    bool chicken = std::string(row.game) == "chicken";
    if (chicken) fixNumber(h->app().state<number::chicken::ChickenNumberBag>(), row.n);
    else fixNumber(h->app().state<number::cow::CowNumberBag>(), row.n);
    h->app().game.startScene = row.game;
    h->start();
    h->frames(1);
    auto layer = h->findType<number::FeedLayer>();
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->foods().size(), row.xs.size());
    double y = chicken ? 50 : 55;
    for (size_t k = 0; k < row.xs.size(); ++k) {
        EXPECT_EQ(layer->foods()[k]->pointStart(), (engine::Vec2{row.xs[k] + 120, y})) << "item " << k + 1;
        EXPECT_EQ(layer->slotPoint(int(k) + 1), (engine::Vec2{row.xs[k] + 120, y})) << "slot " << k + 1;
    }
}

std::vector<FrontRow> frontRows() {
    const std::vector<std::vector<double>> xs = {
        {480}, {386, 519}, {328, 461, 589}, {283, 412, 541, 667}, {201, 330, 456, 586, 713}};
    std::vector<FrontRow> out;
    for (const char* game : {"chicken", "cow"})
        for (int n = 1; n <= 5; ++n) out.push_back({game, n, xs[size_t(n - 1)]});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Rows, FeedingFrontRow, ::testing::ValuesIn(frontRows()), [](const auto& info) {
    return std::string(info.param.game) + std::to_string(info.param.n);
});

// ---- the intro's touch gate ----

// The layer's touch stays off until the hungry voice, n x 0.7 s after the build: a press on an
// item a few frames before takes nothing, one right after is taken.
struct Gate {
    const char* game;
    int n;
    const char* mouthSound;  // the young animal opens its mouth
    const char* hungryVoice;
};
void PrintTo(const Gate& g, std::ostream* os) { *os << g.game << " " << g.n; }

class FeedingIntroGate : public FeedingGame, public ::testing::WithParamInterface<Gate> {};

TEST_P(FeedingIntroGate, ShutJustBeforeTheHungryVoiceOpenJustAfter) {
    const auto& g = GetParam();
    useFiles();
    if (std::string(g.game) == "chicken") fixNumber(h.app().state<number::chicken::ChickenNumberBag>(), g.n);
    else fixNumber(h.app().state<number::cow::CowNumberBag>(), g.n);
    h.app().game.startScene = g.game;
    h.start();
    auto layer = h.findType<number::FeedLayer>();
    ASSERT_TRUE(layer);
    ASSERT_EQ(played(g.hungryVoice), 0);
    const int gateFrames = int(g.n * 0.7 * 60 + 0.5);
    auto item = layer->foods().front();
    auto press = [&] {
        h.down(item->position().x, item->position().y);
        h.frames(1);
        bool taken = played(g.mouthSound) > 0;
        h.up(item->position().x, item->position().y);
        h.frames(1);
        return taken;
    };
    h.frames(gateFrames - 4);
    EXPECT_EQ(layer->touchState(), engine::TouchState::Off);
    EXPECT_FALSE(press()) << "2 frames before the gate";
    EXPECT_EQ(played(g.hungryVoice), 0);
    EXPECT_EQ(layer->foods().size(), size_t(g.n));
    h.frames(2);
    EXPECT_EQ(played(g.hungryVoice), 1) << "the voice opens the gate";
    EXPECT_EQ(layer->touchState(), engine::TouchState::On);
    EXPECT_TRUE(press()) << "right after the gate";
    h.advance(0.6);
    EXPECT_EQ(layer->number(), 1) << "the tapped item was eaten";
}

INSTANTIATE_TEST_SUITE_P(Games, FeedingIntroGate,
                         ::testing::Values(Gate{"chicken", 2, "00805007", "008022"},
                                           Gate{"cow", 4, "00806003", "008023"}),
                         [](const auto& info) { return std::string(info.param.game); });

// ---- the finger hint's frames ----

// The finger over the hen runs its three pictures forth and back, 0.1 s each, for ever.
TEST_F(ChickenGame, TheFingerHintRunsItsPicturesForthAndBack) {
    enter(1);
    growHen();
    until([&] { return bool(layer->finger()); }, 6);
    ASSERT_TRUE(layer->finger());
    std::vector<std::string> seen;
    for (int i = 0; i < 12; ++i) {
        auto tex = layer->finger()->texture();
        seen.push_back(tex ? tex->key() : "");
        h.advance(0.1);
    }
    std::vector<std::string> want;
    for (int cycle = 0; cycle < 2; ++cycle)
        for (int f : {1, 2, 3, 3, 2, 1}) want.push_back("fish/finger/finger" + std::to_string(f) + ".png");
    EXPECT_EQ(seen, want);
}

}  // namespace
}  // namespace feeding_test
