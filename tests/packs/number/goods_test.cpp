// The goods game played through its touch surface: pulling items from the pile, dragging, tapping,
// failed drops, the count on the panel, the mascot's course and the hand-back to the hub.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/director.h"
#include "engine/sprite.h"
#include "framework/framework.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/goods/config/GoodStateConfig.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "packs/number/app/goods/node/GoodBase.h"
#include "packs/number/app/goods/node/GoodState.h"
#include "packs/number/app/goods/node/GoustBase.h"
#include "packs/number/app/goods/node/ZuzuArmature.h"
#include "packs/number/com/LStatix.h"
#include "goods_fixture.h"
#include "packs/number/skeleton_origin.h"

namespace goods_test {
namespace {

using number::goods::GoodBase;
using number::goods::GoustBase;
namespace GoodsDataMange = number::goods::GoodsDataMange;

struct GoodsPlay : GoodsGame {
    using GoodsGame::GoodsGame;
    engine::Vec2 pile() const { return layer->goodState()->position(); }
    int pileValue() const { return layer->goodState()->value(); }
    int filled() const {
        int n = 0;
        for (auto& s : layer->slots()) n += s->isFilled() ? 1 : 0;
        return n;
    }
    int items() const {
        return int(h.findAll([](engine::Node& n) { return dynamic_cast<GoodBase*>(&n) != nullptr; }).size());
    }
    int glows() const {
        int n = 0;
        for (auto& s : layer->slots()) n += s->hasLight() ? 1 : 0;
        return n;
    }
    std::shared_ptr<GoustBase> nearestFreeSlot(engine::Vec2 p) const {
        std::shared_ptr<GoustBase> best;
        double d = 1e9;
        for (auto& s : layer->goustVector()) {
            double e = (s->position() - p).length();
            if (e < d) d = e, best = s;
        }
        return best;
    }
    // The image the panel number shows ends in "/<n>.png".
    bool panelShows(int n) const {
        auto tex = layer->numberSprite()->texture();
        std::string tail = "/" + std::to_string(n) + ".png";
        return tex && tex->key().size() >= tail.size() &&
               tex->key().compare(tex->key().size() - tail.size(), tail.size(), tail) == 0;
    }
    int played(const std::string& id) const { return number_test::timesPlayed(h, id); }
    bool sentStatix(const std::string& event) const { return number_test::statixSent(event) > 0; }
    std::string movement() const { return layer->zuzu()->_armature->getAnimation().getCurrentMovementID(); }
};

struct Road {
    const char* scene;
    const char* kind;
    int n;
    const char* statix;
};

void PrintTo(const Road& r, std::ostream* os) { *os << r.scene << " " << r.kind << " " << r.n; }

class GoodsRoad : public GoodsPlay, public ::testing::WithParamInterface<Road> {};

TEST_P(GoodsRoad, DragTapFailedDropAndTheRestThenHandBack) {
    const Road road = GetParam();
    enterGoods(road.scene, road.kind, road.n);
    ASSERT_EQ(int(layer->slots().size()), road.n);
    EXPECT_TRUE(panelShows(road.n));
    EXPECT_EQ(layer->panel()->isVisible(), std::string(road.scene) != "fish");

    // The cart is still rolling in: the pile takes nothing.
    h.advance(1.2);
    h.tap(pile().x, pile().y);
    EXPECT_EQ(pileValue(), road.n);
    EXPECT_EQ(items(), 0);
    h.advance(1.0);

    // 1: drag onto the free slot nearest to the pile; it is placed on the way, before the release.
    auto target = nearestFreeSlot(pile());
    h.down(pile().x, pile().y);
    h.frames(1);
    EXPECT_EQ(glows(), road.n);
    for (int i = 1; i <= 10; ++i) {
        auto p = pile() + (target->position() - pile()) * (i / 10.0);
        h.move(p.x, p.y);
        h.frames(1);
    }
    EXPECT_EQ(layer->number(), 1);
    EXPECT_EQ(glows(), 0);
    h.up(target->position().x, target->position().y);
    h.advance(0.3);
    EXPECT_TRUE(target->isFilled());
    EXPECT_EQ(layer->number(), 1);
    EXPECT_EQ(pileValue(), road.n - 1);
    EXPECT_TRUE(panelShows(1));

    // 2: a tap sends the next item to the first free slot in layout order.
    auto first = layer->goustVector().front();
    h.tap(pile().x + 5, pile().y);
    EXPECT_EQ(layer->number(), 1);  // counted at the landing
    h.advance(0.5 + 0.15 + 0.3);
    EXPECT_TRUE(first->isFilled());
    EXPECT_EQ(layer->number(), 2);
    EXPECT_TRUE(panelShows(2));

    // 3: dropped far from every free slot: it slides home; the pile gets it back on arrival.
    h.drag(pile(), {pile().x - 150, 30});
    EXPECT_EQ(pileValue(), road.n - 3);
    EXPECT_EQ(items(), 1);
    h.advance(0.3);
    EXPECT_EQ(pileValue(), road.n - 2);
    EXPECT_EQ(items(), 0);
    EXPECT_EQ(layer->number(), 2);
    EXPECT_EQ(filled(), 2);

    // The rest by taps; the game ends on the last landing.
    for (int i = 3; i <= road.n; ++i) {
        EXPECT_FALSE(layer->isEnded());
        h.tap(pile().x, pile().y);
        h.advance(0.9);
        EXPECT_EQ(layer->number(), i);
    }
    EXPECT_EQ(filled(), road.n);
    EXPECT_TRUE(panelShows(road.n));
    EXPECT_EQ(pileValue(), 0);
    EXPECT_EQ(layer->goodState()->visibleCount(), 0);
    EXPECT_EQ(items(), 0);

    // The end: the cart leaves to the right and the button layer takes the child back to the hub.
    EXPECT_TRUE(layer->isEnded());
    EXPECT_EQ(movement(), "tuiche");
    EXPECT_TRUE(sentStatix(road.statix));
    double x0 = layer->zuzu()->position().x;
    h.advance(1.0);
    EXPECT_GT(layer->zuzu()->position().x, x0);
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 1);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
    h.advance(2.5);
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 2);  // goodsFinish ran
    h.frames(2);
    ASSERT_NE(h.scene(), nullptr);
    EXPECT_EQ(h.scene()->sceneName, "select");  // the hub itself draws from the full asset tree
}

INSTANTIATE_TEST_SUITE_P(Records, GoodsRoad,
                         ::testing::Values(Road{"chicken", "egg", 3, "ChickenPuted"},
                                           Road{"fish", "betta", 8, "FishPuted"}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST_F(GoodsPlay, SecondFingerChangesNothing) {
    enterGoods("chicken", "egg", 2);
    h.advance(2.1);
    auto target = nearestFreeSlot(pile());
    h.down(pile().x, pile().y);
    h.frames(1);
    auto& d = h.engine().director();
    d.touchBegan(pile(), 1);
    d.touchMoved(target->position(), 1);
    d.touchEnded(target->position(), 1);
    h.frames(1);
    EXPECT_EQ(items(), 1);
    EXPECT_EQ(pileValue(), 1);
    EXPECT_EQ(layer->number(), 0);
    // The first finger still drives its item.
    h.move(target->position().x, target->position().y);
    h.up(target->position().x, target->position().y);
    h.advance(0.3);
    EXPECT_EQ(layer->number(), 1);
    EXPECT_EQ(pileValue(), 1);
}

TEST_F(GoodsPlay, ASlidingItemTakesNoLateMoveOrSecondRelease) {
    enterGoods("chicken", "egg", 3);
    h.advance(2.1);
    h.drag(pile(), {pile().x - 150, 30});
    auto sliding = h.findType<GoodBase>();
    ASSERT_NE(sliding, nullptr);
    EXPECT_TRUE(sliding->isReleased());
    auto slot = layer->goustVector().front();
    // Late events reaching the item while it slides home: a move onto a free slot and a release.
    sliding->onTouchMoved(slot->position().x, slot->position().y);
    sliding->onTouchEnded(slot->position().x + 100, slot->position().y);
    // A new finger where the item now is takes nothing from it.
    auto at = sliding->position();
    h.drag(at, slot->position());
    h.advance(0.5);
    EXPECT_EQ(layer->number(), 0);
    EXPECT_EQ(filled(), 0);
    EXPECT_EQ(pileValue(), 3);  // back once, not twice
    EXPECT_EQ(items(), 0);
    EXPECT_EQ(layer->heldItems(), 0);
    EXPECT_TRUE(h.errors().empty());
}

TEST_F(GoodsPlay, PileNeverOffersMoreItemsThanFreeSlotsAndATapWithNoSlotGoesHome) {
    enterGoods("chicken", "egg", 2);
    h.advance(2.1);
    h.tap(pile().x, pile().y);
    h.down(pile().x, pile().y);  // the second item is held, the first still flying
    h.frames(1);
    EXPECT_EQ(layer->goustVector().size(), 1u);
    EXPECT_EQ(layer->loadGood(), nullptr);  // both free slots are spoken for
    // A tap on the held item sends it to the last free slot; with none left a stray one goes home.
    h.up(pile().x, pile().y);
    h.frames(1);
    EXPECT_TRUE(layer->goustVector().empty());
    number::goods::GoodBaseParams params;
    params.img = "goods/good/show/egg.png";
    params.pointStart = pile();
    auto stray = std::make_shared<GoodBase>(params);
    layer->addChild(stray, 99);
    stray->setPosition(600, 100);
    layer->fnForClickGoods(*stray);
    h.advance(0.3);
    EXPECT_EQ(stray->parent(), nullptr);
    h.advance(1.0);
    EXPECT_EQ(layer->number(), 2);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

TEST_F(GoodsPlay, TapAndDropThresholds) {
    enterGoods("chicken", "egg", 3);
    h.advance(2.1);
    // A release 14 units away is a tap (the item flies); 15 away with no slot near is a drop.
    h.drag(pile(), pile() + engine::Vec2{14, 0}, 3);
    EXPECT_EQ(layer->goustVector().size(), 2u);
    h.advance(1.0);
    EXPECT_EQ(layer->number(), 1);
    h.drag(pile(), pile() + engine::Vec2{0, -15}, 3);
    EXPECT_EQ(layer->goustVector().size(), 2u);
    h.advance(0.3);
    EXPECT_EQ(layer->number(), 1);
    EXPECT_EQ(pileValue(), 2);
    // A long drag back to within 15 of its start is a tap.
    h.down(pile().x, pile().y);
    h.frames(1);
    h.move(pile().x - 100, pile().y - 60);
    h.frames(1);
    h.move(pile().x + 3, pile().y);
    h.frames(1);
    h.up(pile().x + 3, pile().y);
    h.advance(1.0);
    EXPECT_EQ(layer->number(), 2);
}

TEST_F(GoodsPlay, PileShowsAtMostFivePictures) {
    enterGoods("fish", "betta", 7);
    auto pileNode = layer->goodState();
    EXPECT_EQ(pileNode->visibleCount(), 5);
    for (auto [value, shown] : std::vector<std::pair<int, int>>{{7, 5}, {5, 5}, {3, 3}, {1, 1}, {0, 0}}) {
        pileNode->fnChangeImg(value);
        EXPECT_EQ(pileNode->visibleCount(), shown) << value;
    }
    // Touches on an empty pile are not claimed and make no item.
    h.advance(2.1);
    while (pileNode->value() > 0) pileNode->fnForValueDec();
    pileNode->fnForChangeValue();
    h.tap(pile().x, pile().y);
    EXPECT_EQ(items(), 0);
}

class GoodsScreenshot : public GoodsGame {
protected:
    GoodsScreenshot() : GoodsGame(testing_support::Harness::testSettings(), true) {}
    engine::Vec2 pile() const { return layer->goodState()->position(); }
};

TEST_F(GoodsScreenshot, MidPlay) {
    enterGoods("chicken", "egg", 3);
    h.advance(2.1);
    auto target = layer->goustVector().front();
    h.drag(pile(), target->position());
    h.advance(0.5);
    // Hold the next item halfway to the shelf, with the slots glowing.
    h.down(pile().x, pile().y);
    h.frames(1);
    h.move(pile().x + 120, pile().y + 70);
    h.advance(0.25);
    auto path = number_test::screenshotPath("goods_midplay.png");
    ASSERT_TRUE(h.screenshot(path));
    EXPECT_TRUE(stdfs::exists(path));
    h.up(pile().x + 120, pile().y + 70);
}

// Where the cart stops, on the design screen and on a wide one (X_OFFSET 160), with the build's
// placeholder mascot, whose cart bed is drawn under the pile it carries.
struct CartStop {
    const char* name;
    int width;
    double xOffset;
};
void PrintTo(const CartStop& c, std::ostream* os) { *os << c.name; }

class CartCarriesThePile : public GoodsGame, public ::testing::WithParamInterface<CartStop> {
protected:
    CartCarriesThePile() : GoodsGame(settings(), true) {}
    static host::Settings settings() {
        auto s = testing_support::Harness::testSettings();
        s.width = GetParam().width;
        s.height = 540;
        return s;
    }
};

TEST_P(CartCarriesThePile, MascotOnItsPointAndThePileOnTheCart) {
    enterGoods("chicken", "egg", 5);
    h.advance(2.1);
    double x = GetParam().xOffset;
    engine::Vec2 origin = number_test::skeletonOrigin(*layer->zuzu());
    EXPECT_NEAR(origin.x, 180 + x, 1e-6);  // -320 then 500 + X_OFFSET along
    EXPECT_NEAR(origin.y, 133, 1e-6);
    engine::Vec2 pile = layer->goodState()->position();
    EXPECT_NEAR(pile.x, 317 + x, 1e-6);
    EXPECT_NEAR(pile.y, 108, 1e-6);

    engine::Rect cart = layer->zuzu()->_armature->getBone("cart")->displayWorldBox();
    engine::Rect box = layer->goodState()->worldBoundingBox();
    // The cart rocks a little as the mascot moves: its bed (the top of its middle) stays near the
    // foot of the pile, and every picture of the pile stands on it.
    double bed = cart.midY() + 12;
    EXPECT_NEAR(bed, box.minY(), 8) << "the cart bed is at the foot of the pile";
    EXPECT_LE(cart.minX(), box.minX() + 10);
    EXPECT_GE(cart.maxX(), box.maxX() - 10);
    int pictures = 0;
    double lowest = 1e9;
    for (auto& child : layer->goodState()->children()) {
        if (child->name() != "pilePicture") continue;
        ++pictures;
        engine::Rect picture = child->worldBoundingBox();
        EXPECT_GE(picture.minY(), bed - 12) << "a picture sinks into the cart";
        lowest = std::min(lowest, picture.minY());
        EXPECT_GE(picture.midX(), cart.minX());
        EXPECT_LE(picture.midX(), cart.maxX());
    }
    EXPECT_EQ(pictures, 5);
    EXPECT_NEAR(lowest, bed, 12) << "the pile stands on the cart";
}

INSTANTIATE_TEST_SUITE_P(Screens, CartCarriesThePile,
                         ::testing::Values(CartStop{"design", 960, 0}, CartStop{"wide", 1280, 160}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mascot's opening in every device language: the instruction voice and how long the gesture runs.
struct Opening {
    const char* lang;
    bool entryVoice;
    bool reminderVoice;  // the reminder has a language list of its own
};
void PrintTo(const Opening& o, std::ostream* os) { *os << o.lang; }

class MascotOpening : public GoodsGame, public ::testing::WithParamInterface<Opening> {
protected:
    static host::Settings withLang(const char* lang) {
        auto s = testing_support::Harness::testSettings();
        s.lang = lang;
        return s;
    }
    MascotOpening() : GoodsGame(withLang(GetParam().lang)) {
        // A 2-second instruction voice in every language folder it may be looked up in.
        for (const char* folder : {"en", "fr", "ko", "zh"}) wav(std::string("sound/number/") + folder + "/effect/008011.mp3", 2.0);
    }
    std::string movement() const { return layer->zuzu()->_armature->getAnimation().getCurrentMovementID(); }
    // Frames stepped until the mascot plays that movement (max + 1 when it never does).
    int framesUntil(const std::string& name, int max) {
        for (int f = 1; f <= max; ++f) {
            h.frames(1);
            if (movement() == name) return f;
        }
        ADD_FAILURE() << "no " << name << " within " << max << " frames";
        return max + 1;
    }
    int voices() { return number_test::timesPlayed(h, "008011"); }
};

TEST_P(MascotOpening, GreetingThenGestureThenBreathing) {
    enterGoods("chicken", "egg", 3);
    EXPECT_EQ(movement(), "tuiche");
    // The cart stops after its 2-s ride, greets, then makes the gesture.
    int ride = framesUntil("tingzhi", 200);
    EXPECT_NEAR(ride, 2 * 60, 3);
    framesUntil("hi", 60);
    ASSERT_FALSE(h.audio().effectsPlayed().empty());
    EXPECT_NE(h.audio().effectsPlayed().back().find("/00802002.mp3"), std::string::npos);  // the greeting
    framesUntil("zhi", 60);
    EXPECT_EQ(voices(), GetParam().entryVoice ? 1 : 0);
    // Without a voice the gesture runs 0.5 s; with the 2-s voice it ends 0.5 s before the voice.
    int gesture = framesUntil("fang", 200);
    EXPECT_NEAR(gesture, (GetParam().entryVoice ? 1.5 : 0.5) * 60, 2);
    framesUntil("huxi", 60);
    EXPECT_EQ(movement(), "huxi");
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

// The idle actions: the puzzled look first, then the reminder, which speaks unless the language
// is on the reminder's own list, and gestures as long as the entry does.
TEST_P(MascotOpening, TheSecondIdleActionIsTheReminder) {
    enterGoods("chicken", "egg", 3);
    framesUntil("huxi", 400);
    auto zuzu = layer->zuzu();
    int entry = voices();
    EXPECT_EQ(entry, GetParam().entryVoice ? 1 : 0);
    zuzu->setBreathingCountMax(3);
    framesUntil("yiwen", 200);
    EXPECT_EQ(voices(), entry) << "the puzzled look says nothing";
    framesUntil("huxi", 100);
    zuzu->setBreathingCountMax(3);
    framesUntil("zhi", 200);
    EXPECT_FALSE(zuzu->standby());
    EXPECT_EQ(voices(), entry + (GetParam().reminderVoice ? 1 : 0));
    int gesture = framesUntil("fang", 200);
    EXPECT_NEAR(gesture, (GetParam().reminderVoice ? 1.5 : 0.5) * 60, 2);
    framesUntil("huxi", 60);
    zuzu->setBreathingCountMax(3);
    framesUntil("yiwen", 200);
    EXPECT_TRUE(h.errors().empty()) << h.errors().front();
}

INSTANTIATE_TEST_SUITE_P(Languages, MascotOpening,
                         ::testing::Values(Opening{"zh", true, true}, Opening{"zht", true, true},
                                           Opening{"en", false, false}, Opening{"ja", false, false},
                                           Opening{"ko", true, false}, Opening{"fr", true, false},
                                           Opening{"es", false, false}, Opening{"de", true, true},
                                           Opening{"ru", true, true}, Opening{"pt", false, false},
                                           Opening{"ar", true, false}, Opening{"vi", true, true},
                                           Opening{"id", true, true}),
                         [](const auto& info) { return std::string(info.param.lang); });

TEST_F(GoodsPlay, TouchingAnItemDuringTheGestureCutsToBreathing) {
    enterGoods("chicken", "egg", 3);
    h.advance(3.05);  // the cart has stopped, greeted, and the gesture (0.5 s without voice) runs
    ASSERT_EQ(movement(), "zhi");
    h.down(pile().x, pile().y);
    h.frames(1);
    EXPECT_EQ(movement(), "huxi");
    EXPECT_FALSE(layer->zuzu()->hasEnterAction());
    h.up(pile().x, pile().y);
    h.advance(1.0);
    EXPECT_NE(movement(), "fang");
}

// A reminder's voice that is still playing when the last good is placed stops, and no idle action
// follows while the cart leaves.
struct GoodsPlayInChinese : GoodsPlay {
    static host::Settings zh() {
        auto s = testing_support::Harness::testSettings();
        s.lang = "zh";
        return s;
    }
    GoodsPlayInChinese() : GoodsPlay(zh()) { wav("sound/number/zh/effect/008011.mp3", 2.0); }
};

TEST_F(GoodsPlayInChinese, TheEndStopsAVoiceStillPlaying) {
    enterGoods("chicken", "egg", 1);
    h.advance(6.0);
    ASSERT_EQ(movement(), "huxi");
    // The finger holds the only item (a touch on an item cuts a voice short, so it comes first).
    auto slot = layer->goustVector().front();
    h.down(pile().x, pile().y);
    h.frames(1);
    auto zuzu = layer->zuzu();
    zuzu->setBreathingCountMax(3);
    for (int i = 0; i < 300 && movement() != "yiwen"; ++i) h.frames(1);
    for (int i = 0; i < 100 && movement() != "huxi"; ++i) h.frames(1);
    zuzu->setBreathingCountMax(3);
    for (int i = 0; i < 300 && movement() != "zhi"; ++i) h.frames(1);
    ASSERT_EQ(movement(), "zhi");
    int voice = zuzu->enterSoundHandle();
    ASSERT_NE(voice, 0);
    ASSERT_TRUE(h.audio().isPlaying(voice));
    h.advance(0.5);
    h.move(slot->position().x, slot->position().y);
    h.frames(1);
    ASSERT_TRUE(layer->isEnded());
    EXPECT_FALSE(h.audio().isPlaying(voice));
    EXPECT_EQ(zuzu->enterSoundHandle(), 0);
    EXPECT_EQ(movement(), "tuiche");
    h.up(slot->position().x, slot->position().y);
    h.advance(2.5);
    EXPECT_EQ(movement(), "tuiche");
}

TEST_F(GoodsPlay, IdleActionsAlternateAfterTheDrawnBreathCount) {
    enterGoods("chicken", "egg", 3);
    h.advance(3.7);
    ASSERT_EQ(movement(), "huxi");
    auto zuzu = layer->zuzu();
    zuzu->setBreathingCountMax(3);
    int start = zuzu->breathingCount();
    // Cycles of 0.4 s: the idle action comes at the end of the fourth counted cycle.
    for (int i = start; i < 3; ++i) {
        h.advance(0.4);
        EXPECT_EQ(movement(), "huxi");
    }
    h.advance(0.45);
    EXPECT_EQ(movement(), "yiwen");
    EXPECT_TRUE(zuzu->standby());
    EXPECT_EQ(zuzu->breathingCount(), 0);
}

TEST(GoodsDataMange, RecordAndSlotLayouts) {
    testing_support::Harness h(number_test::wholePack());
    EXPECT_FALSE(GoodsDataMange::getGoodsData().has_value());
    GoodsDataMange::setGoodsData(number::goodsData("cow", "milk", 2));
    GoodsDataMange::setGoodsData(number::goodsData("fish", "puffer", 9));
    EXPECT_EQ(*GoodsDataMange::getGoodsData(), number::goodsData("fish", "puffer", 9));

    using P = std::vector<engine::Vec2>;
    struct Case {
        const char* layout;
        int n;
        std::optional<P> points;
    };
    const Case cases[] = {
        {"fish", 3, P{{443, 410}, {623, 410}, {534, 210}}},
        {"other", 4, P{{363, 260}, {496, 260}, {644, 260}, {788, 260}}},
        {"other", 1, P{{534, 260}}},
        {"other", 6, std::nullopt},
        {"fish", 0, std::nullopt},
        {"fish", 11, std::nullopt},
        {"shelf", 2, std::nullopt},
    };
    for (const auto& c : cases) {
        auto got = GoodsDataMange::fnGetPointByNameAndNumber(c.layout, c.n);
        ASSERT_EQ(got.has_value(), c.points.has_value()) << c.layout << " " << c.n;
        if (got) {
            EXPECT_EQ(*got, *c.points) << c.layout << " " << c.n;
        }
    }
    for (int n = 1; n <= 10; ++n) EXPECT_EQ(GoodsDataMange::fnGetPointByNameAndNumber("fish", n)->size(), size_t(n));
}

}  // namespace
}  // namespace goods_test
