/*
 * Checks that app::parseJson turns JSON text into engine values and raises a ScriptError for text
 * it refuses.
 */
#include <gtest/gtest.h>

#include "app/json.h"
#include "engine/error.h"

TEST(Json, ReadsSceneArguments) {
    auto v = app::parseJson(R"({"goodsData": {"sceneName": "chicken", "kind": "egg", "number": 3},
                                "list": [1, -2.5, true, null, "a\"b\u00e9"]})");
    EXPECT_EQ(v["goodsData"]["kind"].asString(), "egg");
    EXPECT_EQ(v["goodsData"]["number"].asInt(), 3);
    ASSERT_EQ(v["list"].size(), 5u);
    EXPECT_EQ(v["list"].at(1).asNumber(), -2.5);
    EXPECT_TRUE(v["list"].at(3).isNil());
    EXPECT_EQ(v["list"].at(4).asString(), "a\"b\xc3\xa9");
}

TEST(Json, BadTextIsAScriptErrorNotACrash) {
    // "1 2" shows that text after a complete value is refused, and "1e400" that a number too large
    // for a double is.
    for (const char* bad : {"", "{", "[1,", "{\"a\" 1}", "\"open", "tru", "1 2", "{\"a\":}", "[[[[[[[[[[",
                            // what standard JSON rejects: unknown escapes, bad \\u digits, lone surrogates,
                            // raw control characters, loose numbers
                            R"("\q")", R"("\u12G4")", R"("\u12")", R"("\ud800")", R"("\udc00x")",
                            "\"a\tb\"", "+1", "01", "1.", ".5", "1e", "NaN", "[1,]", "{'a': 1}", "1e400"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(app::parseJson(bad), engine::ScriptError);
    }
}

TEST(Json, SurrogatePairsAndDeepNesting) {
    // The pair joins to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, four bytes in UTF-8.
    EXPECT_EQ(app::parseJson(R"("\ud83d\ude00")").asString(), "\xF0\x9F\x98\x80");
    // The brackets balance, so only the depth can be the reason for refusal.
    std::string deep(100000, '[');
    deep += std::string(100000, ']');
    EXPECT_THROW(app::parseJson(deep), engine::ScriptError);
}
