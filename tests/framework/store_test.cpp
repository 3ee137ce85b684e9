/*
 * Exercises the key-value store on real SQLite files in a test folder: values and their kinds,
 * checked whole numbers, the fallback to memory, and the recovery from damaged files. Most tests
 * write through one Store, let it close, and read back through another, so the result must have
 * come from the file. The free helpers work on the raw bytes or use SQLite directly, which lets a
 * test prepare or inspect a file without the Store taking part. The last test goes through ST,
 * which uses the store held by fw().
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "engine/context.h"
#include "framework/framework.h"
#include "framework/store.h"
#include "support/test_folder.h"

namespace {

using namespace qx;
namespace fs = std::filesystem;

// Gives each test a path for its database. Only the path is made here; the file appears when a
// test opens or writes it.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() {
        ctx.log.setEcho(false);
        file = (dir / "user.db").string();
    }
    engine::Context ctx;
    testing_support::TestFolder dir{"store"};
    std::string file;
};

TEST_F(StoreTest, ValuesSurviveReopeningTheFile) {
    // The quotes and the semicolon would end an SQL literal if the key were pasted into a
    // statement, so it reads back only when handled as plain data.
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
    // A stored empty string differs from a missing key: the default "?" must not come back.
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
    // The row exists but now holds a boolean, so the number read gives its default 9 and neither 0
    // nor the earlier 1.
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
    // SQLite keeps write-ahead mode in the database file itself, so a separate connection opened
    // after the store has closed still reports it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &st, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))), "wal");
    // The statement has to go first: sqlite3_close refuses with SQLITE_BUSY while one is still
    // open.
    sqlite3_finalize(st);
    sqlite3_close(db);
}

TEST_F(StoreTest, UnopenableFileFallsBackToMemory) {
    Store s;
    // SQLite can create a file but not the folders above it. The false result reports the failure,
    // yet the store stays usable in memory.
    EXPECT_FALSE(s.open((dir / "no" / "such" / "dir" / "x.db").string()));
    EXPECT_EQ(s.path(), ":memory:");
    s.setNumber("n", 2);
    EXPECT_DOUBLE_EQ(s.getNumber("n", 0), 2);
}

// A number that becomes a count, level or index: a damaged or edited value is never converted; it
// reads as the default and the log names the key.
TEST_F(StoreTest, WholeNumbersAreCheckedBeforeTheyAreConverted) {
    const double inf = std::numeric_limits<double>::infinity();
    // Each value is read with the default 7 and the range 0 to 100. The range is checked on the
    // double before the fraction is cut: 3.9 passes and becomes 3, but 100.5 is refused, although
    // cutting it first would give an allowed 100.
    struct Case {
        const char* name;
        double stored;
        int want;
        bool warned;
    } cases[] = {
        {"in range", 42, 42, false},
        {"lowest", 0, 0, false},
        {"highest", 100, 100, false},
        {"a fraction is cut", 3.9, 3, false},
        {"huge", 1e20, 7, true},
        {"infinite", inf, 7, true},
        {"minus infinite", -inf, 7, true},
        {"NaN, kept as NULL", std::numeric_limits<double>::quiet_NaN(), 7, true},
        {"largest int", 2147483647.0, 7, true},
        {"below", -1, 7, true},
        {"just above", 100.5, 7, true},
    };
    Store s;
    ASSERT_TRUE(s.open(file));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        s.setNumber("level", c.stored);
        // Cleared after the write, so that only lines printed by the read below are counted.
        ctx.log.clear();
        EXPECT_EQ(s.getInt("level", 7, 0, 100), c.want);
        int naming = 0;
        for (const auto& l : ctx.log.printed()) naming += l.find("\"level\"") != std::string::npos;
        EXPECT_EQ(naming, c.warned ? 1 : 0);
    }
    // Nothing stored, or a value of another kind: the default, unsaid.
    ctx.log.clear();
    EXPECT_EQ(s.getInt("never_set", 7, 0, 100), 7);
    // The text "9" is not parsed into a number. The kind decides, so the result is 7, and no
    // warning is logged because the value is not out of range but of another kind.
    s.setString("level", "9");
    EXPECT_EQ(s.getInt("level", 7, 0, 100), 7);
    EXPECT_TRUE(ctx.log.printed().empty());
    // The whole int range is allowed when asked for.
    s.setNumber("level", 2147483647.0);
    EXPECT_EQ(s.getInt("level", 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), 2147483647);
}

// Reads in binary so that the bytes compare exactly; a file that can't be opened gives an empty
// string.
std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Runs statements on the file through a connection of its own. A failed ASSERT leaves only this
// function, and the calling test goes on; ASSERT also needs the void return type.
void sql(const std::string& file, const std::string& text) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Lists the files that were moved aside, looking only at the folder itself. rfind with position 0
// matches at the start of the name only, which makes it a prefix test.
std::vector<fs::path> brokenBeside(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("user.db.broken-", 0) == 0) out.push_back(e.path());
    return out;
}

// A store file that is damaged or not ours is moved aside, a fresh one takes its place, and a flag
// written after that is there in the next run.
struct DamagedCase {
    const char* name;
    // Creates the file in its bad state; it must run before a Store opens the path.
    std::function<void(const std::string& file)> spoil;
};
// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

class StoreDamaged : public StoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(StoreDamaged, IsMovedAsideAndAFreshStoreKeepsLaterFlags) {
    GetParam().spoil(file);
    // Taken before the store opens the file, because afterwards this path belongs to the fresh
    // database.
    const std::string before = readAll(file);
    {
        Store s;
        ASSERT_TRUE(s.open(file));
        EXPECT_EQ(s.path(), file);
        s.setBool("fish_first", true);
    }
    auto aside = brokenBeside(dir);
    ASSERT_EQ(aside.size(), 1u);
    // Comparing inside EXPECT_TRUE keeps thousands of raw bytes out of a failure message.
    EXPECT_TRUE(readAll(aside[0]) == before) << "kept as it was";
    Store next;
    ASSERT_TRUE(next.open(file));
    EXPECT_TRUE(next.getBool("fish_first", false));
    EXPECT_EQ(brokenBeside(dir).size(), 1u) << "the fresh store is not moved again";
}

// Two files are no database at all, one is a valid database whose kv table has other columns, and
// one has the expected table but overwritten pages.
INSTANTIATE_TEST_SUITE_P(
    Files, StoreDamaged,
    ::testing::Values(
        DamagedCase{"Garbage", [](const std::string& f) { writeAll(f, std::string(5000, '\x5a')); }},
        DamagedCase{"Text", [](const std::string& f) { writeAll(f, "flags = yes\n"); }},
        DamagedCase{"AnotherShape", [](const std::string& f) { sql(f, "CREATE TABLE kv (name TEXT, size REAL);"); }},
        DamagedCase{"DamagedPage",
                    [](const std::string& f) {
                        std::string rows = "BEGIN; CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);";
                        // The values alone take 400 * 40 = 16000 bytes, which guarantees more than
                        // the 12288 needed below.
                        for (int i = 0; i < 400; ++i)
                            rows += "INSERT INTO kv VALUES ('key" + std::to_string(i) + "', 2, '" + std::string(40, 'v') + "');";
                        sql(f, rows + "COMMIT;");
                        std::string bytes = readAll(f);
                        ASSERT_GT(bytes.size(), 3 * 4096u);
                        // The first 4096 bytes stay intact, so the file still begins with a proper
                        // SQLite header and the damage sits further in, at bytes 4096 to 12287.
                        for (size_t i = 4096; i < 3 * 4096; ++i) bytes[i] = char(0xa5 ^ i);
                        writeAll(f, bytes);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreTest, AFolderInTheStoresPlaceIsLeftAlone) {
    // Makes a folder at the very path where the database file would go. It must be neither renamed
    // nor emptied, and the store falls back to memory.
    fs::create_directories(file);
    writeAll(fs::path(file) / "keep.txt", "mine");
    Store s;
    EXPECT_FALSE(s.open(file));
    EXPECT_EQ(s.path(), ":memory:");
    EXPECT_EQ(readAll(fs::path(file) / "keep.txt"), "mine");
    EXPECT_TRUE(brokenBeside(dir).empty());
}

TEST_F(StoreTest, FrameworkStoreWorksBeforeTheHostOpensIt) {
    ST::setBool("flag", true);
    EXPECT_TRUE(ST::getBool("flag", false));
    EXPECT_EQ(fw().store.path(), ":memory:");
    // Opening a file replaces the memory database without carrying its values over, which is why
    // "flag" reads false at the end.
    ASSERT_TRUE(fw().store.open(file));
    ST::setNumber("score", 12);
    ST::setString("who", "chick");
    // Closing and opening again shows that the score and the name reached the file.
    fw().store.close();
    ASSERT_TRUE(fw().store.open(file));
    EXPECT_DOUBLE_EQ(ST::getNumber("score", 0), 12);
    EXPECT_EQ(ST::getString("who"), "chick");
    EXPECT_FALSE(ST::getBool("flag", false));  // that one lived in memory only
}

}  // namespace
