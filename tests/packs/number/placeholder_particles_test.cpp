// Placeholder particles seen as the child sees them: the six flowers of a round's end, put above
// the top edge, fall into the picture; the watering can's drops fall onto the plant below it.
#include <gtest/gtest.h>

#include <string>

#include "engine/particles.h"
#include "plant_fixture.h"
#include "shopping_fixture.h"

namespace {

// For each emitter named `name`: whether some of its petals lie inside the visible screen now.
std::vector<bool> petalsInView(const testing_support::Harness& h, const std::string& name, double screenH) {
    std::vector<bool> out;
    for (auto& n : h.findAll([&](engine::Node& node) { return node.name() == name; })) {
        auto* ps = dynamic_cast<engine::ParticleSystem*>(n.get());
        bool seen = false;
        for (auto& p : ps ? ps->particles() : std::vector<engine::ParticleSystem::Particle>{}) {
            auto w = ps->toWorld(p.pos);
            seen = seen || (w.y >= 0 && w.y < screenH);
        }
        out.push_back(seen);
    }
    return out;
}

}  // namespace

namespace plant_test {

TEST_F(PlantGame, TheFlowersAfterTheLastServeFallIntoThePicture) {
    enterPlant(1);
    playToTools("corn");
    tapTool(*layer()->toolVector().front());
    ASSERT_GT(waitFor([&] { return h.find("plantFlower") != nullptr; }, 5), 0);
    h.advance(1.5);
    auto seen = petalsInView(h, "plantFlower", h.app().globals.V_h);
    ASSERT_EQ(seen.size(), 6u);
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i]) << "flower " << i + 1;
    // Untinted, so each flower shows the colour of its own picture.
    for (auto& n : h.findAll([](engine::Node& node) { return node.name() == "plantFlower"; })) {
        const auto& c = static_cast<engine::ParticleSystem&>(*n).config().startColor;
        EXPECT_EQ(c.r + c.g + c.b, 3.0);
    }
}

TEST_F(PlantGame, TheCansDropsFallOntoThePlant) {
    nextTool("kettle");
    enterPlant(1);
    playToTools("tomato");
    tapTool(*layer()->toolVector().front());
    ASSERT_GT(waitFor([&] { return h.find("kettleDrop") != nullptr; }, 2), 0);
    auto drop = std::dynamic_pointer_cast<engine::ParticleSystem>(h.find("kettleDrop"));
    ASSERT_TRUE(drop);
    engine::Vec2 spout = drop->parent()->toWorld(drop->position());
    h.advance(0.5);
    ASSERT_GT(drop->particleCount(), 0u);
    for (auto& p : drop->particles()) {
        auto w = drop->toWorld(p.pos);
        EXPECT_LT(w.y, spout.y) << "a drop rises from the spout";
    }
}

}  // namespace plant_test

namespace shopping_test {

TEST(ShoppingFlowers, TheFlowersOfAWonRoundFallIntoThePicture) {
    auto shop = shopWith([](const auto&) { return true; });
    ASSERT_TRUE(shop);
    shop->until(2.6);
    for (auto& g : shop->shelfGoods()) {
        shop->tapNode(*g);
        shop->h->frames(2);
    }
    auto& h = *shop->h;
    for (int i = 0; i < 300 && !h.find("shoppingFlower1"); ++i) h.frames(1);
    ASSERT_TRUE(h.find("shoppingFlower1"));
    h.advance(1.5);
    for (int i = 1; i <= 6; ++i) {
        auto one = petalsInView(h, "shoppingFlower" + std::to_string(i), h.app().globals.V_h);
        ASSERT_EQ(one.size(), 1u) << i;
        EXPECT_TRUE(one[0]) << "flower " << i;
    }
}

}  // namespace shopping_test
