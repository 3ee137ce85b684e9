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
    for (const char* bad : {"", "{", "[1,", "{\"a\" 1}", "\"open", "tru", "1 2", "{\"a\":}", "[[[[[[[[[["}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(app::parseJson(bad), engine::ScriptError);
    }
}
