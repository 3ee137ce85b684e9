// The counting games' tap-or-drag rule.
#include <gtest/gtest.h>

#include "packs/number/app/common/const/TapRule.h"

namespace {

struct Release {
    engine::Vec2 press, release;
    bool tap;
};

// The limit is strict and measured in a straight line: 14.9 is a tap and 15 is not. The move by 9
// and 12 is sqrt(81 + 144) = 15, hence a drag, though neither axis reaches 15.
TEST(TapRule, UnderFifteenFromThePressIsATap) {
    const Release cases[] = {
        {{100, 100}, {100, 100}, true},
        {{100, 100}, {114.9, 100}, true},
        {{100, 100}, {115, 100}, false},
        {{100, 100}, {109, 112}, false},  // 15 on the diagonal
        {{100, 100}, {100, 85.1}, true},
        {{0, 0}, {300, 0}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(number::isTap(c.press, c.release), c.tap) << c.release.x << "," << c.release.y;
}

}  // namespace
