#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/context.h"
#include "framework/framework.h"
#include "framework/store.h"

namespace {

using namespace qx;
namespace fs = std::filesystem;

class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        ctx.log.setEcho(false);
        dir = fs::temp_directory_path() / ("tapling_store_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = (dir / "user.db").string();
    }
    ~StoreTest() override { fs::remove_all(dir); }
    engine::Context ctx;
    fs::path dir;
    std::string file;
};

TEST_F(StoreTest, ValuesSurviveReopeningTheFile) {
    const std::string quoted = "it's a \"key\"'); DROP TABLE kv; --";
    {
        Store s;
        ASSERT_TRUE(s.open(file));
        s.setBool("fish_first", false);
        s.setBool(quoted, true);
        s.setNumber("level", 3.5);
        s.setString("name", "zu'zu \"x\"");
        s.setString("empty", "");
        s.setNumber("level", 4);  // replaces
    }  // closed by its destructor
    Store s;
    ASSERT_TRUE(s.open(file));
    EXPECT_FALSE(s.getBool("fish_first", true));
    EXPECT_TRUE(s.getBool(quoted, false));
    EXPECT_DOUBLE_EQ(s.getNumber("level", 0), 4);
    EXPECT_EQ(s.getString("name", "?"), "zu'zu \"x\"");
    EXPECT_EQ(s.getString("empty", "?"), "");
    EXPECT_TRUE(s.getBool("never_set", true));  // defaults
    EXPECT_DOUBLE_EQ(s.getNumber("never_set", 7), 7);
    EXPECT_EQ(s.getString("never_set", "d"), "d");
}

TEST_F(StoreTest, AValueOfAnotherKindReadsAsTheDefault) {
    Store s;
    ASSERT_TRUE(s.open(file));
    s.setNumber("k", 1);
    EXPECT_TRUE(s.getBool("k", true));
    EXPECT_EQ(s.getString("k", "d"), "d");
    s.setBool("k", false);  // the kind follows the last write
    EXPECT_FALSE(s.getBool("k", true));
    EXPECT_DOUBLE_EQ(s.getNumber("k", 9), 9);
    EXPECT_TRUE(s.contains("k"));
    s.remove("k");
    EXPECT_FALSE(s.contains("k"));
    EXPECT_TRUE(s.getBool("k", true));
}

TEST_F(StoreTest, TheFileIsInWriteAheadMode) {
    {
        Store s;
        ASSERT_TRUE(s.open(file));
        s.setBool("a", true);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), "wal");
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(StoreTest, UnopenableFileFallsBackToMemory) {
    Store s;
    EXPECT_FALSE(s.open((dir / "no" / "such" / "dir" / "x.db").string()));
    EXPECT_EQ(s.path(), ":memory:");
    s.setNumber("n", 2);
    EXPECT_DOUBLE_EQ(s.getNumber("n", 0), 2);
}

TEST_F(StoreTest, FrameworkStoreWorksBeforeTheHostOpensIt) {
    ST::setBool("flag", true);
    EXPECT_TRUE(ST::getBool("flag", false));
    EXPECT_EQ(fw().store.path(), ":memory:");
    ASSERT_TRUE(fw().store.open(file));
    ST::setNumber("score", 12);
    ST::setString("who", "chick");
    fw().store.close();
    ASSERT_TRUE(fw().store.open(file));
    EXPECT_DOUBLE_EQ(ST::getNumber("score", 0), 12);
    EXPECT_EQ(ST::getString("who"), "chick");
    EXPECT_FALSE(ST::getBool("flag", false));  // that one lived in memory only
}

}  // namespace
