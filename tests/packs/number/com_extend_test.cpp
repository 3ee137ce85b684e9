/*
 * Pins down the exact results of small helpers: defaults for absent values, text builders, vector
 * arithmetic, random ranges and vector logging. Most tests compare fixed inputs with literal
 * results, so a change in number formatting or index base shows up at once. The random and logging
 * tests first create an engine context, whose generator they seed or whose log they read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/context.h"
#include "engine/error.h"
#include "packs/number/com/const.h"
#include "packs/number/com/extend.h"

namespace {

using engine::Value;

// Only an empty optional takes the default; a present 0, false or "" is kept.
TEST(ComExtend, IfnilKeepsPresentValuesEvenWhenFalsy) {
    EXPECT_EQ(number::ifnil(std::optional<int>{}, 5), 5);
    EXPECT_EQ(number::ifnil(std::optional<int>(0), 5), 0);
    EXPECT_FALSE(number::ifnil(std::optional<bool>(false), true));
    EXPECT_EQ(number::ifnil(std::optional<std::string>(""), "x"), "");
    EXPECT_EQ(number::ifnil(std::optional<std::string>{}, "x"), "x");
    EXPECT_EQ(number::ifnil(std::optional<double>{}, 2), 2.0);
}

TEST(ComExtend, IfnilAtTheDynamicEdge) {
    struct Case {
        Value o, d, want;
    };
    // A nil value takes the default, except that a false default comes back as nil, as the fifth
    // row shows.
    for (const auto& c : {Case{Value{}, Value(5), Value(5)}, Case{Value(false), Value(5), Value(false)},
                          Case{Value(0), Value(5), Value(0)}, Case{Value(""), Value(5), Value("")},
                          Case{Value{}, Value(false), Value{}}, Case{Value{}, Value{}, Value{}}}) {
        EXPECT_EQ(number::ifnil(c.o, c.d), c.want) << c.o.toString() << " / " << c.d.toString();
    }
    EXPECT_TRUE(number::istable(Value(engine::ValueList{})));
    EXPECT_TRUE(number::istable(Value(engine::ValueMap{})));
    EXPECT_FALSE(number::istable(Value("t")));
}

TEST(ComExtend, TextBuilders) {
    using engine::Vec2;
    EXPECT_EQ(number::tocstr(engine::ValueList{}), "");
    // Whole numbers are written without a decimal point, and items are joined by bars with none at
    // the end.
    EXPECT_EQ(number::tocstr(engine::ValueList{1, 2.5, "a"}), "1|2.5|a");
    EXPECT_EQ(number::tocstr(std::vector<double>{3, 0.1}), "3|0.1");
    EXPECT_EQ(number::tocstrp(std::vector<Vec2>{}), "");
    EXPECT_EQ(number::tocstrp(std::vector<Vec2>{{0.5, 0}}), "0.5,0");
    EXPECT_EQ(number::tocstrp(std::vector<Vec2>{{1, 2}, {3, 4}}), "1,2|3,4");
    std::vector<number::b2Vec2> v{{1, 2}, {3, 4}, {-5, 6.25}};
    EXPECT_EQ(number::tocstrvec2(v), "1,2|3,4|-5,6.25");
    // The second argument is a start position counted from 1: 2 skips the first vector, 4 lies
    // past the three given and yields empty text, and 0 throws.
    EXPECT_EQ(number::tocstrvec2(v, 2), "3,4|-5,6.25");
    EXPECT_EQ(number::tocstrvec2(v, 4), "");
    EXPECT_THROW(number::tocstrvec2(v, 0), engine::ScriptError);
    EXPECT_EQ(number::tocstrc4f({{1, 0.5, 0, 1}, {0, 0, 0, 0.25}}), "1,0.5,0,1|0,0,0,0.25");
}

TEST(ComExtend, NumberAndVectorHelpers) {
    using number::b2Vec2;
    EXPECT_EQ(number::b2Vec2Minus({5, 7}, {2, 10}), b2Vec2(3, -3));
    EXPECT_EQ(number::b2Vec2Copy({1.5, 2}), b2Vec2(1.5, 2));
    // 1 x 4 - 2 x 3 = -2, the same as the 2x2 determinant below.
    EXPECT_EQ(number::b2Cross({1, 2}, {3, 4}), -2);
    EXPECT_EQ(number::calculate_determinant_2x2(1, 2, 3, 4), -2);
    // Twice the signed area: anticlockwise positive.
    EXPECT_EQ(number::calculate_determinant_2x3(0, 0, 4, 0, 0, 3), 12);
    // The same triangle with its last two corners swapped, so the sign turns while the size stays
    // 4 x 3 = 12.
    EXPECT_EQ(number::calculate_determinant_2x3(0, 0, 0, 3, 4, 0), -12);
    EXPECT_EQ(number::midpoint(3, 8), 5.5);
    // Only x is compared: the result is its sign, and equal x gives 0 whatever the y values are.
    EXPECT_EQ(number::comparator({2, 0}, {1, 9}), 1);
    EXPECT_EQ(number::comparator({1, 0}, {2, -9}), -1);
    EXPECT_EQ(number::comparator({1, 0}, {1, 9}), 0);
    EXPECT_DOUBLE_EQ(number::DEGTORAD * number::RADTODEG, 1.0);
    EXPECT_EQ(number::PTM_RATIO, 32);
}

TEST(ComExtend, RandomHelpersStayInTheirRanges) {
    engine::Context ctx;
    ctx.rng.seed(7);
    for (int i = 0; i < 500; ++i) {
        // Equal bounds are a valid range with one possible result, while reversed bounds throw.
        EXPECT_EQ(number::random_range(3, 3), 3);
        auto r = number::random_range(-2, 4);
        EXPECT_GE(r, -2);
        EXPECT_LE(r, 4);
        auto m = number::math_rand();
        EXPECT_GE(m, 0);
        EXPECT_LE(m, 10000000);
        double f = number::frandom_range(1, 1.5);
        EXPECT_GE(f, 1);
        // The upper bound is excluded here, unlike the whole-number range above, which may return
        // its upper end.
        EXPECT_LT(f, 1.5);
    }
    EXPECT_THROW(number::random_range(5, 4), engine::ScriptError);
}

TEST(ComExtend, PrintVectorsWritesOneTextToTheDeveloperLog) {
    engine::Context ctx;
    ctx.log.setEcho(false);
    number::printVectors({{0.01, 0.5}, {-1, 2.123456}}, "body");
    ASSERT_EQ(ctx.log.printed().size(), 1u);
    // Components are multiplied by 100 and written with four decimals, so 2.123456 becomes
    // 212.3456. Both vectors share one log entry, each on its own line with a closing comma.
    EXPECT_EQ(ctx.log.printed()[0], "\n[TAG]body\nb2Vec2(1.0000, 50.0000),\nb2Vec2(-100.0000, 212.3456),");
}

}  // namespace
