/*
 * Checks the T helpers for lists and maps: lookup, counting, copying, random choice and shuffling.
 * Lists are addressed from 1, so position 0 is outside every list, and a map is addressed by its
 * keys. Reading an entry that does not exist raises a ScriptError, while searches for a position
 * answer with nullopt. The random helpers draw from the generator of the fixture's context and
 * repeat after reseeding.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/context.h"
#include "engine/error.h"
#include "framework/table.h"

namespace {

using namespace qx;

class TableTest : public ::testing::Test {
protected:
    TableTest() { ctx.log.setEcho(false); }
    engine::Context ctx;
};

TEST_F(TableTest, IndexOfIsOneBasedAndFindsTheFirstMatch) {
    std::vector<std::string> list{"a", "b", "a", "c"};
    struct Case { const char* wanted; std::optional<int> position; };
    for (auto c : {Case{"a", 1}, Case{"b", 2}, Case{"c", 4}, Case{"z", std::nullopt}})
        EXPECT_EQ(T::indexOf(list, c.wanted), c.position) << c.wanted;
    EXPECT_EQ(T::indexOf(std::vector<int>{}, 1), std::nullopt);
    EXPECT_TRUE(T::containsValue(list, "c"));
    EXPECT_FALSE(T::containsValue(list, "d"));
}

TEST_F(TableTest, EmptinessCountsAndKeys) {
    std::map<std::string, int> m{{"b", 2}, {"a", 1}};
    EXPECT_FALSE(T::isEmpty(m));
    EXPECT_TRUE(T::isEmpty(std::vector<int>{}));
    EXPECT_EQ(T::count(m), 2);
    // The order comes from std::map, which sorts its keys, not from the order of insertion.
    EXPECT_EQ(T::keys(m), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(T::containsKey(m, "a"));
    EXPECT_FALSE(T::containsKey(m, "c"));
    EXPECT_TRUE(T::containsValue(m, 2));
    EXPECT_FALSE(T::containsValue(m, 3));
    std::vector<int> l{7, 8};
    // The keys of a list are its positions: two entries have the keys 1 and 2, so 0 and 3 are both
    // missing.
    EXPECT_FALSE(T::containsKey(l, 0));
    EXPECT_TRUE(T::containsKey(l, 1));
    EXPECT_TRUE(T::containsKey(l, 2));
    EXPECT_FALSE(T::containsKey(l, 3));
}

TEST_F(TableTest, CopyTableOverwritesByPositionAndKeepsTheRest) {
    std::vector<int> dst{1, 2, 3, 4};
    T::copyTable(dst, std::vector<int>{9, 8});
    EXPECT_EQ(dst, (std::vector<int>{9, 8, 3, 4}));
    T::copyTable(dst, std::vector<int>{5, 5, 5, 5, 5, 5});
    // The parentheses matter: this is six entries of 5, where braces would make the list 6, 5. The
    // longer source has grown dst from four entries to six.
    EXPECT_EQ(dst, (std::vector<int>(6, 5)));
    std::map<std::string, int> m{{"a", 1}, {"b", 2}};
    // The key "b" is overwritten, "c" is added and "a", which the source lacks, stays.
    T::copyTable(m, std::map<std::string, int>{{"b", 20}, {"c", 30}});
    EXPECT_EQ(m, (std::map<std::string, int>{{"a", 1}, {"b", 20}, {"c", 30}}));
}

TEST_F(TableTest, RandomOfAnEmptyListIsAScriptError) {
    EXPECT_THROW(T::random(std::vector<int>{}), engine::ScriptError);
    EXPECT_EQ(T::randomIndex(std::vector<int>{}), std::nullopt);
    EXPECT_EQ(T::random(std::vector<int>{42}), 42);
}

TEST_F(TableTest, RandomReachesEveryEntry) {
    std::vector<int> list{10, 20, 30};
    std::vector<int> seen;
    // With even draws, the chance of missing one of three entries 200 times is about 1 in 10^35.
    for (int i = 0; i < 200; ++i) {
        int v = T::random(list);
        ASSERT_TRUE(T::containsValue(list, v));
        if (!T::containsValue(seen, v)) seen.push_back(v);
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(TableTest, RandomTableIsAShuffledCopyAndFollowsTheSeed) {
    std::vector<int> list{1, 2, 3, 4, 5, 6, 7, 8};
    ctx.rng.seed(7);
    auto a = T::randomTable(list);
    ctx.rng.seed(7);
    auto b = T::randomTable(list);
    EXPECT_EQ(a, b);
    auto sorted = a;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, list);
    EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));  // the source is untouched
    // Different orders show up over several shuffles.
    bool differs = false;
    // A correct shuffle may return the source order, about once in 8! = 40320 tries, so one equal
    // result proves nothing; ten in a row would.
    for (int i = 0; i < 10 && !differs; ++i) differs = T::randomTable(list) != list;
    EXPECT_TRUE(differs);
    EXPECT_TRUE(T::randomTable(std::vector<int>{}).empty());
}

TEST_F(TableTest, AtChecksTheRange) {
    std::vector<int> l{4, 5};
    EXPECT_EQ(T::at(l, 1), 4);
    EXPECT_EQ(T::at(l, 2), 5);
    EXPECT_THROW(T::at(l, 0), engine::ScriptError);
    EXPECT_THROW(T::at(l, 3), engine::ScriptError);
}

}  // namespace
