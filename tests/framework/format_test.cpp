/*
 * Checks the script-style helpers for text, rounding and geometry against tables of known results.
 * S::format takes its arguments at run time, so a bad one shows up as a ScriptError when the call
 * is made. N::round and the PT functions are plain number functions, checked for ties, signs, NaN
 * and round trips.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/context.h"
#include "engine/error.h"
#include "framework/numbers.h"
#include "framework/points.h"
#include "framework/text_format.h"

namespace {

using namespace qx;

TEST(FormatTest, PrintfConversionsWithRuntimeNumbers) {
    struct Case { std::string got, want; };
    // The got strings are built while the table is, so a format call that throws ends the test
    // before any row is compared.
    const Case cases[] = {
        {S::format("%d.png", 10), "10.png"},
        {S::format("%d.png", 10.0), "10.png"},
        {S::format("%d", 3.9), "3"},              // truncated
        {S::format("%d", -3.9), "-3"},
        {S::format("%02d", 7), "07"},
        {S::format("%03d", 8.0), "008"},
        {S::format("%s%s.png", "plant/seed/", "corn"), "plant/seed/corn.png"},
        {S::format("%s", 3.0), "3"},              // a whole number prints without a fraction
        {S::format("%s", 0.5), "0.5"},
        {S::format("%s", 1.0 / 3), "0.33333333333333"},
        {S::format("%s", true), "true"},
        {S::format("%s|%5s|%-3s|", "a", "b", "c"), "a|    b|c  |"},
        {S::format("%.2f", 3.14159), "3.14"},
        {S::format("%.2f", 2), "2.00"},
        {S::format("%5.1f", 2.26), "  2.3"},
        {S::format("%x %X", 255, 255), "ff FF"},
        {S::format("%c", 65), "A"},
        {S::format("100%%"), "100%"},
        {S::format("%d", "12"), "12"},            // numeric text converts
        {S::format("%g", 0.0001), "0.0001"},
        {S::format("%s", engine::Value(4.0)), "4"},
        {S::format("%s", engine::Value()), "nil"},
        {S::format("%q", "a\"b"), "\"a\\\"b\""},
        {S::format("no conversions"), "no conversions"},
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FormatTest, BadArgumentsAreScriptErrors) {
    EXPECT_THROW(S::format("%d %d", 1), engine::ScriptError);    // missing
    EXPECT_THROW(S::format("%d", "abc"), engine::ScriptError);    // not a number
    EXPECT_THROW(S::format("%f", true), engine::ScriptError);
    EXPECT_THROW(S::format("%d", std::nan("")), engine::ScriptError);
    EXPECT_THROW(S::format("%y", 1), engine::ScriptError);        // unknown conversion
    EXPECT_THROW(S::format("50%"), engine::ScriptError);          // dangling %
    try {
        // The first argument is good and the second is missing, so the message must name #2,
        // counted from one.
        S::format("%s %d", "x");
        FAIL();
    } catch (const engine::ScriptError& e) {
        EXPECT_NE(e.message().find("#2"), std::string::npos) << e.message();
    }
}

TEST(FormatTest, RoundToDigits) {
    struct Case { double x; int digits; double want; };
    // Ties go up, towards positive infinity, not away from zero: 2.5 gives 3 but -2.5 gives -2.
    // Negative digits round to the left of the point, so 1250 with -2 becomes 1300.
    const Case cases[] = {
        {2.5, 0, 3},      {-2.5, 0, -2},   {2.4999, 0, 2},  {3.14159, 2, 3.14}, {3.145, 1, 3.1},
        {-0.4, 0, 0},     {1234, -2, 1200}, {1250, -2, 1300}, {0.125, 2, 0.13},  {7, 3, 7},
    };
    for (auto& c : cases) EXPECT_DOUBLE_EQ(N::round(c.x, c.digits), c.want) << c.x << " " << c.digits;
    // Needs its own check because -0.0 compares equal to 0 in the table above.
    EXPECT_FALSE(std::signbit(N::round(-0.4)));
    EXPECT_TRUE(std::isnan(N::round(std::nan(""), 2)));
}

TEST(FormatTest, DistanceAndAngles) {
    EXPECT_DOUBLE_EQ(PT::distance({0, 0}, {3, 4}), 5);
    // The four-number form takes x1, y1, x2, y2: the differences are 3 and 4, so the distance is
    // 5.
    EXPECT_DOUBLE_EQ(PT::distance(1, 1, 4, 5), 5);
    EXPECT_DOUBLE_EQ(PT::distance(-2, 3, -2, 3), 0);
    EXPECT_DOUBLE_EQ(PT::radians2degrees(engine::kPi / 2), 90);
    EXPECT_DOUBLE_EQ(PT::degrees2radians(180), engine::kPi);
    EXPECT_DOUBLE_EQ(PT::radians2degrees(PT::degrees2radians(-37.5)), -37.5);
}

}  // namespace
