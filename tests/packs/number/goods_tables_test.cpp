// The goods game's tables against the layout's own numbers, written out here: the pile's pictures
// and their order, the pictures of a kind, the milk lift, where everything stands on three screens,
// the drawing orders, the count's effects and the panel pulse, and a game name other than the four.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <utility>

#include "engine/particles.h"
#include "engine/sprite.h"
#include "framework/framework.h"
#include "goods_fixture.h"
#include "packs/number/app/common/node/NumberSprite.h"
#include "packs/number/app/goods/const/GoodsDataMange.h"
#include "packs/number/app/goods/node/GoodBase.h"
#include "packs/number/app/goods/node/GoodState.h"
#include "packs/number/app/goods/node/GoustBase.h"
#include "packs/number/app/goods/node/ZuzuArmature.h"
#include "packs/number/com/LStatix.h"
#include "packs/number/skeleton_origin.h"

namespace goods_test {
namespace {

using number::goods::GoodBase;
namespace GoodsDataMange = number::goods::GoodsDataMange;

bool near(engine::Vec2 a, engine::Vec2 b) { return std::abs(a.x - b.x) < 1e-6 && std::abs(a.y - b.y) < 1e-6; }

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

std::string pictureOf(const engine::Node& n) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(&n);
    return sprite && sprite->texture() ? sprite->texture()->key() : "";
}

// The pile's pictures as drawn, in the order they were added.
std::vector<std::shared_ptr<engine::Node>> pilePictures(engine::Node& pile) {
    std::vector<std::shared_ptr<engine::Node>> out;
    for (auto& c : pile.children())
        if (c->name() == "pilePicture") out.push_back(c);
    return out;
}

struct PileCase {
    const char* scene;
    const char* kind;
    int n;
    std::array<std::pair<engine::Vec2, double>, 5> pictures;  // point in the pile's box, angle
};
void PrintTo(const PileCase& c, std::ostream* os) { *os << c.kind; }

class Pile : public GoodsGame, public ::testing::WithParamInterface<PileCase> {};

// Picture i stands at point i turned by angle i, shows the kind's full picture, and the pile
// empties from picture 5 down to picture 1.
TEST_P(Pile, PicturesStandOnTheirPointsAndEmptyFromTheLast) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterGoods(c.scene, c.kind, c.n));
    ASSERT_TRUE(layer->goodState());
    auto pictures = pilePictures(*layer->goodState());
    ASSERT_EQ(pictures.size(), 5u);
    const std::string full = std::string("goods/good/show/") + c.kind + ".png";
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE("picture " + std::to_string(i + 1));
        EXPECT_TRUE(near(pictures[i]->position(), c.pictures[i].first));
        EXPECT_DOUBLE_EQ(pictures[i]->rotation(), c.pictures[i].second);
        EXPECT_TRUE(endsWith(pictureOf(*pictures[i]), full)) << pictureOf(*pictures[i]);
    }
    for (int left : {5, 3, 1, 0}) {
        layer->goodState()->fnChangeImg(left);
        std::set<std::pair<double, double>> shown, want;
        for (auto& p : pictures)
            if (p->isVisible()) shown.insert({p->position().x, p->position().y});
        for (int i = 0; i < left; ++i) want.insert({c.pictures[size_t(i)].first.x, c.pictures[size_t(i)].first.y});
        EXPECT_EQ(shown, want) << left << " left";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Pile,
    ::testing::Values(
        PileCase{"fish", "lobster", 8, {{{{100, 44}, 0}, {{150, 55}, 30}, {{50, 70}, -25}, {{160, 70}, 20}, {{110, 84}, -5}}}},
        PileCase{"chicken", "egg", 5, {{{{140, 53}, -10}, {{50, 55}, -25}, {{180, 70}, 0}, {{100, 49}, 20}, {{100, 90}, 0}}}},
        PileCase{"plant", "tomato", 4, {{{{100, 49}, 0}, {{170, 60}, 30}, {{57, 75}, -15}, {{140, 65}, 20}, {{105, 84}, 0}}}},
        PileCase{"plant", "corn", 3, {{{{100, 60}, 0}, {{165, 50}, 17}, {{70, 70}, -15}, {{160, 70}, 25}, {{120, 70}, -20}}}},
        PileCase{"fish", "betta", 6, {{{{100, 44}, 0}, {{150, 55}, 30}, {{70, 70}, -15}, {{160, 70}, 20}, {{120, 44}, 0}}}},
        PileCase{"fish", "grouper", 7, {{{{100, 49}, 0}, {{157, 60}, 30}, {{70, 75}, -15}, {{160, 75}, 20}, {{120, 94}, 0}}}},
        PileCase{"fish", "puffer", 9, {{{{100, 40}, 0}, {{175, 55}, -40}, {{35, 50}, 80}, {{150, 70}, 20}, {{100, 80}, -15}}}},
        PileCase{"fish", "tropicalfish", 10,
                 {{{{120, 44}, 0}, {{154, 55}, 30}, {{55, 55}, -30}, {{70, 70}, 20}, {{130, 74}, -5}}}},
        PileCase{"plant", "eggplant", 5, {{{{100, 60}, 0}, {{170, 65}, 30}, {{62, 53}, -15}, {{120, 80}, 20}, {{140, 58}, -5}}}},
        PileCase{"cow", "milk", 5, {{{{120, 70}, 0}, {{90, 65}, 0}, {{130, 64}, 0}, {{50, 64}, 0}, {{165, 68}, 0}}}}),
    [](const auto& info) { return std::string(info.param.kind); });

// A slot shows the kind's outline, glows with its glow while an item is held, shows the full
// picture once filled; the item carries the full picture.
TEST_F(GoodsGame, ASlotsThreePicturesFollowTheKind) {
    ASSERT_NO_FATAL_FAILURE(enterGoods("fish", "lobster", 6));
    h.advance(2.1);
    ASSERT_FALSE(layer->goustVector().empty());
    auto slot = layer->goustVector().front();
    EXPECT_TRUE(endsWith(pictureOf(*slot), "goods/good/show/lobster_line.png")) << pictureOf(*slot);
    auto pile = layer->goodState()->position();
    h.down(pile.x, pile.y);
    h.frames(1);
    ASSERT_TRUE(slot->light());
    EXPECT_TRUE(endsWith(pictureOf(*slot->light()), "goods/good/show/lobster_light.png")) << pictureOf(*slot->light());
    auto item = h.findType<GoodBase>();
    ASSERT_TRUE(item);
    EXPECT_TRUE(endsWith(pictureOf(*item), "goods/good/show/lobster.png")) << pictureOf(*item);
    h.up(pile.x, pile.y);  // a tap: to the first free slot
    h.advance(0.9);
    EXPECT_TRUE(slot->isFilled());
    EXPECT_TRUE(endsWith(pictureOf(*slot), "goods/good/show/lobster.png")) << pictureOf(*slot);
}

// Where the game's pieces stand: the design screen, a wide one (the design area moves right by
// X_OFFSET) and a tall one (cp lifts by L_Y_FACTOR_CORE); after the fish game and after the cow
// game, whose milk stands 15 higher on its slots.
struct Screen {
    const char* name;
    int width, height;
    double x, l;  // X_OFFSET, L_Y_FACTOR_CORE
};
void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class GoodsScreens : public GoodsGame, public ::testing::WithParamInterface<Screen> {
protected:
    GoodsScreens() : GoodsGame(settings()) {}
    static host::Settings settings() {
        auto s = testing_support::Harness::testSettings();
        s.width = GetParam().width;
        s.height = GetParam().height;
        return s;
    }
    engine::Vec2 design(double x, double y) const { return {x + GetParam().x, y + GetParam().l}; }
    void expectSlots(const std::vector<engine::Vec2>& points) const {
        ASSERT_EQ(layer->slots().size(), points.size());
        for (size_t i = 0; i < points.size(); ++i) {
            EXPECT_TRUE(near(layer->slots()[i]->position(), design(points[i].x, points[i].y))) << "slot " << i + 1;
            EXPECT_EQ(layer->slots()[i]->localZ(), 1);
        }
    }
    // Shared by both games: the background, the cart's start and stop, the pile's.
    void expectCartAndBackground() {
        auto bg = h.find("goodsBg");
        ASSERT_TRUE(bg);
        EXPECT_TRUE(near(bg->position(), {h.app().globals.V_w / 2, 0}));
        EXPECT_TRUE(near(bg->anchor(), {0.5, 0}));
        EXPECT_DOUBLE_EQ(bg->scaleX(), 1.15);
        // One frame (1/60 s) into their 2-s ride of 500 + X_OFFSET.
        double step = (500 + GetParam().x) / 120;
        EXPECT_TRUE(near(number_test::skeletonOrigin(*layer->zuzu()), {-320 + step, 133 + GetParam().l}));
        EXPECT_TRUE(near(layer->goodState()->position(), {-183 + step, 108 + GetParam().l}));
        EXPECT_EQ(layer->zuzu()->localZ(), 100);
        EXPECT_EQ(layer->goodState()->localZ(), 0);
        EXPECT_EQ(layer->numberSprite()->localZ(), 1);
        EXPECT_DOUBLE_EQ(layer->numberSprite()->scaleX(), 1.0);
        h.advance(2.1);
        EXPECT_TRUE(near(number_test::skeletonOrigin(*layer->zuzu()), design(180, 133)));
        EXPECT_TRUE(near(layer->goodState()->position(), design(317, 108)));
    }
};

TEST_P(GoodsScreens, AfterTheFishGame) {
    ASSERT_NO_FATAL_FAILURE(enterGoods("fish", "betta", 3));
    auto shelf = h.find("goodsShelf");
    ASSERT_TRUE(shelf);
    EXPECT_TRUE(near(shelf->position(), design(496, 292)));
    EXPECT_TRUE(endsWith(pictureOf(*shelf), "shopping/fish.png"));
    EXPECT_TRUE(near(layer->panel()->position(), design(528, 322)));
    EXPECT_DOUBLE_EQ(layer->panel()->scaleX(), 0.75);
    EXPECT_FALSE(layer->panel()->isVisible());
    EXPECT_TRUE(near(layer->numberSprite()->position(), design(538, 326)));
    EXPECT_TRUE(layer->numberSprite()->isVisible());
    expectSlots({{443, 410}, {623, 410}, {534, 210}});
    expectCartAndBackground();
}

TEST_P(GoodsScreens, AfterTheCowGameTheMilkStandsHigher) {
    ASSERT_NO_FATAL_FAILURE(enterGoods("cow", "milk", 2));
    auto shelf = h.find("goodsShelf");
    ASSERT_TRUE(shelf);
    EXPECT_TRUE(near(shelf->position(), design(540, 286)));
    EXPECT_TRUE(endsWith(pictureOf(*shelf), "shopping/other.png"));
    EXPECT_TRUE(near(layer->panel()->position(), design(529, 390)));
    EXPECT_DOUBLE_EQ(layer->panel()->scaleX(), 1.0);
    EXPECT_TRUE(layer->panel()->isVisible());
    EXPECT_TRUE(near(layer->numberSprite()->position(), design(528, 387)));
    expectSlots({{443, 275}, {623, 275}});
    expectCartAndBackground();
}

INSTANTIATE_TEST_SUITE_P(Screens, GoodsScreens,
                         ::testing::Values(Screen{"design", 960, 540, 0, 0}, Screen{"wide", 1280, 540, 160, 0},
                                           Screen{"tall", 960, 720, 0, 90}),
                         [](const auto& info) { return std::string(info.param.name); });

// The drawing orders of a tap and its count, the three effects (the burst carries the new count's
// digit) and the panel's pulse once the big number has shrunk onto it.
class GoodsEffects : public GoodsGame {
protected:
    GoodsEffects() : GoodsGame(testing_support::Harness::testSettings(), true) {}
    std::vector<std::shared_ptr<engine::ParticleSystem>> particles(const std::string& file) const {
        std::vector<std::shared_ptr<engine::ParticleSystem>> out;
        for (auto& n : h.findAll([&](engine::Node& n) {
                 auto* p = dynamic_cast<engine::ParticleSystem*>(&n);
                 return p && endsWith(p->file(), file);
             }))
            out.push_back(std::static_pointer_cast<engine::ParticleSystem>(n));
        return out;
    }
};

TEST_F(GoodsEffects, ATapsOrdersEffectsAndThePanelPulse) {
    ASSERT_NO_FATAL_FAILURE(enterGoods("chicken", "egg", 3));
    h.advance(2.1);
    auto pile = layer->goodState()->position();
    ASSERT_FALSE(layer->goustVector().empty());
    auto slot = layer->goustVector().front();
    h.down(pile.x, pile.y);
    h.frames(1);
    auto item = h.findType<GoodBase>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->localZ(), 99) << "an item out of the pile";
    h.up(pile.x, pile.y);
    h.frames(1);
    EXPECT_EQ(item->localZ(), 1000) << "an item in flight";
    auto trail = particles("common/particle/itemjump.plist");
    ASSERT_EQ(trail.size(), 1u);
    EXPECT_EQ(trail[0]->localZ(), 98) << "the trail just below its item";
    EXPECT_TRUE(particles("common/particle/boom.plist").empty());

    // The landing: 0.5 s jump.
    int f = 0;
    while (layer->number() == 0 && f++ < 60) h.frames(1);
    ASSERT_EQ(layer->number(), 1);
    auto big = h.find("goodsFlyingNumber");
    ASSERT_TRUE(big);
    EXPECT_EQ(big->localZ(), 100000);
    auto born = particles("fish/particle/framborn.plist");
    auto boom = particles("common/particle/boom.plist");
    ASSERT_EQ(born.size(), 1u);
    ASSERT_EQ(boom.size(), 1u);
    for (auto& p : {born[0], boom[0]}) {
        EXPECT_EQ(p->localZ(), 1000) << p->file();
        EXPECT_TRUE(near(p->position(), slot->position())) << p->file();
    }
    ASSERT_TRUE(boom[0]->texture());
    EXPECT_TRUE(endsWith(boom[0]->texture()->key(), "common/number/frame/1.png")) << boom[0]->texture()->key();

    // The big number shrinks for 0.2 s, then the panel dips to 0.9 of its scale and is back 0.1 s on.
    auto panel = layer->panel();
    double lowest = 1;
    int lowestAt = -1;
    for (int i = 1; i <= 24; ++i) {
        h.frames(1);
        if (panel->scaleX() < lowest) lowest = panel->scaleX(), lowestAt = i;
    }
    EXPECT_NEAR(lowest, 0.9, 1e-9);
    EXPECT_NEAR(lowestAt, 15, 1) << "0.2 s shrink, then 0.05 s down";
    EXPECT_DOUBLE_EQ(panel->scaleX(), 1.0);
    EXPECT_DOUBLE_EQ(panel->scaleY(), 1.0);
}

// A game name other than the four: the other shelf, panel and layout, and no analytics event.
TEST_F(GoodsGame, AnUnknownGameTakesTheOtherLayoutAndSendsNothing) {
    ASSERT_NO_FATAL_FAILURE(enterGoods("duck", "egg", 2));
    auto shelf = h.find("goodsShelf");
    ASSERT_TRUE(shelf);
    EXPECT_TRUE(endsWith(pictureOf(*shelf), "shopping/other.png"));
    EXPECT_TRUE(near(shelf->position(), {540, 286}));
    EXPECT_TRUE(near(layer->panel()->position(), {529, 390}));
    EXPECT_TRUE(layer->panel()->isVisible());
    ASSERT_EQ(layer->slots().size(), 2u);
    EXPECT_TRUE(near(layer->slots()[0]->position(), {443, 260}));
    EXPECT_TRUE(near(layer->slots()[1]->position(), {623, 260}));
    h.advance(2.1);
    auto pile = layer->goodState()->position();
    for (int i = 0; i < 2; ++i) {
        h.tap(pile.x, pile.y);
        h.advance(0.9);
    }
    ASSERT_TRUE(layer->isEnded());
    std::set<std::string> puted;
    for (auto& e : number::statixEvents())
        if (endsWith(e.name, "Puted")) puted.insert(e.id);
    EXPECT_EQ(puted.size(), 4u);
    for (auto& c : qx::fw().analytics.calls()) EXPECT_EQ(puted.count(c.name), 0u) << c.name;
    for (auto& e : h.errors()) ADD_FAILURE() << e;
    h.advance(3.1);
    EXPECT_EQ(h.app().globals.CYCLE_SCENE_COUNT, 2) << "the button layer still takes over";
}

// Every shelf row of both layouts, in slot order: the upper row left to right, then the lower.
TEST(GoodsSlotRows, EveryCountOfBothLayouts) {
    testing_support::Harness h(number_test::wholePack());
    using Row = std::vector<double>;
    struct Layout {
        const char* name;
        double upperY, lowerY;
        std::vector<std::pair<Row, Row>> rows;  // per count: upper x, lower x
    };
    const Layout layouts[] = {
        {"fish",
         410,
         210,
         {{{534}, {}},
          {{443, 623}, {}},
          {{443, 623}, {534}},
          {{443, 623}, {443, 623}},
          {{391, 534, 681}, {443, 623}},
          {{391, 534, 681}, {391, 534, 681}},
          {{391, 534, 681}, {323, 460, 600, 745}},
          {{323, 460, 600, 745}, {323, 460, 600, 745}},
          {{323, 460, 600, 745}, {272, 403, 534, 668, 807}},
          {{272, 403, 534, 668, 807}, {272, 403, 534, 668, 807}}}},
        {"other",
         260,
         0,
         {{{534}, {}},
          {{443, 623}, {}},
          {{391, 534, 681}, {}},
          {{363, 496, 644, 788}, {}},
          {{272, 403, 534, 668, 807}, {}}}},
    };
    for (const auto& layout : layouts) {
        for (size_t i = 0; i < layout.rows.size(); ++i) {
            int n = int(i) + 1;
            std::vector<engine::Vec2> want;
            for (double x : layout.rows[i].first) want.push_back({x, layout.upperY});
            for (double x : layout.rows[i].second) want.push_back({x, layout.lowerY});
            auto got = GoodsDataMange::fnGetPointByNameAndNumber(layout.name, n);
            ASSERT_TRUE(got) << layout.name << " " << n;
            EXPECT_EQ(*got, want) << layout.name << " " << n;
        }
        EXPECT_FALSE(GoodsDataMange::fnGetPointByNameAndNumber(layout.name, int(layout.rows.size()) + 1));
    }
}

}  // namespace
}  // namespace goods_test
