/*
 * Checks the number and boolean draws of RD and the Bag, which hands out each entry of its model
 * once per filling. The fixture owns an engine::Context, and seeding its rng makes the draws of RD
 * and of Bag repeat, so one generator state feeds both. Most tests draw often enough that a
 * missing or uneven result would show, while the bag tests compare whole fillings and hold for any
 * seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/error.h"
#include "framework/bag.h"
#include "framework/random.h"

namespace {

using namespace qx;

class RandomTest : public ::testing::Test {
protected:
    RandomTest() { ctx.log.setEcho(false); }
    engine::Context ctx;
};

TEST_F(RandomTest, NumberCoversTheWholeInclusiveRange) {
    struct Case { int a, b; };
    for (auto c : {Case{1, 5}, Case{-3, 3}, Case{0, 1}, Case{7, 7}, Case{5, 1}}) {
        // The bounds may come in either order: Case{5, 1} gives lo 1 and hi 5 and must still yield
        // five distinct values.
        int lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        std::set<int> seen;
        for (int i = 0; i < 400; ++i) {
            int v = RD::number(c.a, c.b);
            ASSERT_GE(v, lo);
            ASSERT_LE(v, hi);
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), hi - lo + 1) << c.a << ".." << c.b;
    }
}

TEST_F(RandomTest, FullIntRangeStaysInRange) {
    for (int i = 0; i < 100; ++i) {
        // This range holds 2^32 values, so its width does not fit in an int.
        int v = RD::number(INT32_MIN, INT32_MAX);
        (void)v;  // any int is fine; this must not overflow
    }
    EXPECT_EQ(RD::number(INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST_F(RandomTest, SeededGeneratorRepeatsItsDraws) {
    auto draws = [&] {
        std::vector<int> out;
        for (int i = 0; i < 20; ++i) out.push_back(RD::number(1, 100));
        out.push_back(RD::boolean() ? 1 : 0);
        return out;
    };
    ctx.rng.seed(99);
    auto a = draws();
    ctx.rng.seed(99);
    EXPECT_EQ(draws(), a);
    ctx.rng.seed(100);
    // Two seeds giving the same 20 numbers out of 100 is too unlikely to matter, so a failure
    // means the seed is ignored.
    EXPECT_NE(draws(), a);
}

TEST_F(RandomTest, BooleanGivesBoth) {
    int trues = 0;
    for (int i = 0; i < 200; ++i) trues += RD::boolean();
    // 200 even throws average 100 with a deviation of about 7, so both limits are some seven
    // deviations away.
    EXPECT_GT(trues, 50);
    EXPECT_LT(trues, 150);
}

TEST_F(RandomTest, BagGivesEveryEntryOncePerCycle) {
    Bag<int> bag({1, 2, 3, 4, 5});
    EXPECT_TRUE(bag.empty());  // filled by the first draw
    for (int cycle = 0; cycle < 4; ++cycle) {
        std::multiset<int> drawn;
        for (int i = 0; i < 5; ++i) drawn.insert(bag.draw());
        EXPECT_EQ(drawn, (std::multiset<int>{1, 2, 3, 4, 5})) << "cycle " << cycle;
        EXPECT_TRUE(bag.empty());
    }
}

TEST_F(RandomTest, BagWithRepeatedModelEntriesKeepsTheirCount) {
    Bag<std::string> bag({"a", "a", "b"});
    std::multiset<std::string> drawn;
    for (int i = 0; i < 3; ++i) drawn.insert(bag.draw());
    EXPECT_EQ(drawn, (std::multiset<std::string>{"a", "a", "b"}));
}

TEST_F(RandomTest, BagRemainderIsTheRestAndTheLastEntryComesLast) {
    Bag<int> bag({1, 2, 3});
    int first = bag.draw();
    EXPECT_EQ(bag.remaining(), 2u);
    EXPECT_FALSE(std::count(bag.items().begin(), bag.items().end(), first));
    int second = bag.draw();
    // With a single entry left, items().front() has to be what the next draw returns.
    int last = bag.items().front();
    EXPECT_EQ(bag.draw(), last);
    EXPECT_NE(first, second);
    EXPECT_EQ(bag.remaining(), 0u);
    // The next draw refills it.
    bag.draw();
    EXPECT_EQ(bag.remaining(), 2u);
}

TEST_F(RandomTest, ManualBagDoesNotRefillByItself) {
    Bag<int> bag({1, 2}, Bag<int>::Refill::Manual);
    EXPECT_EQ(bag.tryDraw(), std::nullopt);
    EXPECT_THROW(bag.draw(), engine::ScriptError);
    bag.refill();
    bag.draw();
    bag.draw();
    EXPECT_EQ(bag.tryDraw(), std::nullopt);
    // A bag without a model has nothing to refill from, so draw() throws here even though Manual
    // was not asked for.
    Bag<int> none;
    EXPECT_THROW(none.draw(), engine::ScriptError);
    EXPECT_EQ(none.tryDraw(), std::nullopt);
}

TEST_F(RandomTest, BagDrawsFollowTheSeed) {
    auto run = [&] {
        Bag<int> bag({1, 2, 3, 4, 5, 6});
        std::vector<int> out;
        // Twelve draws from six entries span two fillings, so the refill must follow the seed as
        // well.
        for (int i = 0; i < 12; ++i) out.push_back(bag.draw());
        return out;
    };
    ctx.rng.seed(5);
    auto a = run();
    ctx.rng.seed(5);
    EXPECT_EQ(run(), a);
}

}  // namespace
