// Long text in messages: cut with "...", never inside a UTF-8 sequence.
#include <gtest/gtest.h>

#include "app/quote.h"

namespace {

struct CutCase {
    std::string text;
    size_t max;
    std::string cut;
};

TEST(Quote, LongTextIsCutAtACharacter) {
    const std::string e = "\xC3\xA9";          // two bytes
    const std::string smile = "\xF0\x9F\x98\x80";  // four bytes
    const std::vector<CutCase> cases = {
        {"short", 5, "short"},
        {"longer", 5, "longe..."},
        {"ab" + e + e, 3, "ab..."},            // the cut would split the first é
        {"ab" + e + e, 4, "ab" + e + "..."},
        {smile + smile, 6, smile + "..."},    // inside the second of two four-byte characters
        {smile, 2, "..."},
    };
    for (const auto& c : cases) EXPECT_EQ(app::cut(c.text, c.max), c.cut) << c.text << " at " << c.max;
}

TEST(Quote, QuotedValuesShowBytesAndStopAfterTwoHundred) {
    EXPECT_EQ(app::quote("a\tb\xC3\xA9"), "'a\\x09b\\xC3\\xA9'");
    std::string q = app::quote(std::string(100000, '\x01'));
    EXPECT_LE(q.size(), app::kMaxShown + 5);
    EXPECT_EQ(q.substr(q.size() - 4), "...'");
}

}  // namespace
