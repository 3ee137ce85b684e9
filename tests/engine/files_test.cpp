/*
 * Exercises FileSystem lookup against real files in a scratch folder: name normalisation, search
 * path order, mounted zip archives, and what is logged on failure. A typical test writes files
 * through the fixture, points a FileSystem at the folder with setRoot, adds search paths or mounts
 * archives, and then compares readText, readBytes, exists and fullPath with the expected answer.
 * Archives are built in memory by makeZip and written out like other files, so a test can cut or
 * alter their bytes before mounting them.
 */
#include "engine/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/log.h"
#include "support/test_folder.h"

namespace engine {
namespace {

namespace stdfs = std::filesystem;

// A scratch directory per test, removed afterwards.
class FilesTest : public ::testing::Test {
protected:
    std::string path(const std::string& rel) const { return (dir_ / rel).string(); }
    void write(const std::string& rel, const std::string& bytes) const { dir_.write(rel, bytes); }
    // Takes makeZip's output. The string is built from a pair of iterators, so its length comes
    // from the vector and zero bytes inside the archive survive.
    void write(const std::string& rel, const std::vector<uint8_t>& bytes) const {
        write(rel, std::string(bytes.begin(), bytes.end()));
    }

    testing_support::TestFolder dir_{"files"};
};

// Computes the CRC-32 that zip headers carry, one bit at a time and without a table. The loop
// variable is unsigned char because a signed char of 0x80 or above would be sign-extended and
// disturb the upper bits of crc.
uint32_t crc32(const std::string& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : data) {
        crc ^= c;
        // The bracket 0u - (crc & 1u) is 0xFFFFFFFF when the low bit is set and 0 when it is
        // clear, so the polynomial is mixed in only for a set bit, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    // The closing inversion pairs with the all-ones start: empty data leaves crc at 0xFFFFFFFF and
    // so returns 0, which is the value zip expects for an empty member.
    return ~crc;
}

// A zip with stored (uncompressed) entries.
std::vector<uint8_t> makeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    // Both buffers are filled in one pass over the entries. The directory records wait in central
    // because the format places them after the last member's data.
    std::vector<uint8_t> out, central;
    // Zip integers are little-endian, so the low byte goes first. The signature 0x04034b50 passes
    // through put32 as 0x4b50 and 0x0403 and lands as the bytes 50 4b 03 04. Values above 16 bits
    // are cut off in put16.
    auto put16 = [](std::vector<uint8_t>& v, uint32_t x) {
        v.push_back(uint8_t(x));
        v.push_back(uint8_t(x >> 8));
    };
    auto put32 = [&](std::vector<uint8_t>& v, uint32_t x) {
        put16(v, x & 0xFFFF);
        put16(v, x >> 16);
    };
    // Writes the run of fields that a local header and a directory record share in the same order.
    // The callers add the signature before it and, for the directory, the extra fields around it.
    auto common = [&](std::vector<uint8_t>& v, const std::string& name, const std::string& data) {
        put16(v, 20);      // version needed
        put16(v, 0);       // flags
        put16(v, 0);       // stored
        put16(v, 0);       // time
        put16(v, 0x21);    // date: 1980-01-01
        put32(v, crc32(data));
        // Compressed size and then uncompressed size; they are equal because the data is stored as
        // it is.
        put32(v, uint32_t(data.size()));
        put32(v, uint32_t(data.size()));
        put16(v, uint32_t(name.size()));
        put16(v, 0);       // extra length
    };
    for (const auto& [name, data] : entries) {
        // Must be taken before the local header is appended, since the directory record points at
        // the header's first byte. For a first entry a.txt holding aaaa, the header takes 30
        // bytes, the name 5 and the data 4, so the second entry gets offset 39.
        const uint32_t offset = uint32_t(out.size());
        put32(out, 0x04034b50);
        common(out, name, data);
        out.insert(out.end(), name.begin(), name.end());
        out.insert(out.end(), data.begin(), data.end());

        put32(central, 0x02014b50);
        put16(central, 20);  // made by
        common(central, name, data);
        put16(central, 0);   // comment length
        put16(central, 0);   // disk
        put16(central, 0);   // internal attributes
        put32(central, 0);   // external attributes
        put32(central, offset);
        central.insert(central.end(), name.begin(), name.end());
    }
    const uint32_t centralOffset = uint32_t(out.size());
    out.insert(out.end(), central.begin(), central.end());
    // The end record closes the archive: two disk numbers, the entry count twice (this disk and in
    // total), the directory's size and offset, and a zero comment length. A reader finds the
    // directory through it.
    put32(out, 0x06054b50);
    put16(out, 0);
    put16(out, 0);
    put16(out, uint32_t(entries.size()));
    put16(out, uint32_t(entries.size()));
    put32(out, uint32_t(central.size()));
    put32(out, centralOffset);
    put16(out, 0);
    return out;
}

TEST(FilesNormalize, CollapsesSeparatorsDotsAndParents) {
    // A parent step cancels the folder before it. With nothing left to cancel it is kept in a
    // relative path and dropped in an absolute one: in a/../../b the first step cancels a and the
    // second stays, giving ../b, while /x/../../y gives /y. One trailing slash is kept if the
    // input had any.
    const std::pair<const char*, const char*> cases[] = {
        {"a//b", "a/b"},
        {"a///b//c", "a/b/c"},
        {"./a/./b", "a/b"},
        {"a/x/../b", "a/b"},
        {"a/x/y/../../b", "a/b"},
        {"a\\b\\c", "a/b/c"},
        {"src\\..\\res//x.png", "res/x.png"},
        {"../a", "../a"},
        {"a/../../b", "../b"},
        {"/x/../../y", "/y"},
        {"/a//b", "/a/b"},
        {"src/", "src/"},
        {"src//.//", "src/"},
        {"a/..", ""},
        {".", ""},
        {"/", "/"},
        {"", ""},
    };
    for (const auto& [in, want] : cases) EXPECT_EQ(FileSystem::normalize(in), want) << "input: " << in;
}

TEST_F(FilesTest, SearchPathsAreTriedInOrderThenTheRoot) {
    write("src/a.txt", "src a");
    write("res/a.txt", "res a");
    write("res/b.txt", "res b");
    write("c.txt", "root c");
    write("src/c.txt", "src c");
    write("res/c.txt", "res c");
    FileSystem files;
    files.setRoot(dir_.string());
    files.addSearchPath("src/");
    files.addSearchPath("res");
    files.addSearchPath("src");  // a repeat keeps the first position

    // Search paths are held with a trailing slash, so "src" and "src/" count as the same entry and
    // the list stays at two.
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{"src/", "res/"}));
    EXPECT_EQ(files.readText("a.txt"), "src a");
    EXPECT_EQ(files.readText("b.txt"), "res b");
    EXPECT_EQ(files.readText("c.txt"), "src c");
    EXPECT_EQ(files.fullPath("b.txt"), path("res/b.txt"));
    EXPECT_FALSE(files.exists("d.txt"));

    // With both copies gone, the same FileSystem must fall through to the root, so an earlier hit
    // may not pin the name to its old location.
    stdfs::remove(dir_ / "src/c.txt");
    stdfs::remove(dir_ / "res/c.txt");
    EXPECT_EQ(files.readText("c.txt"), "root c");
}

TEST_F(FilesTest, NamesAreNormalisedBeforeLookup) {
    write("res/ui/icons/star.txt", "star");
    FileSystem files;
    // The doubled slashes in the root and the search path matter because fullPath is compared as
    // an exact string below.
    files.setRoot(dir_.string() + "//");
    files.addSearchPath("./res//");
    for (const char* name : {"ui/icons/star.txt", "ui//icons//star.txt", "./ui/./icons/star.txt",
                             "ui/buttons/../icons/star.txt", "ui\\icons\\star.txt"}) {
        EXPECT_EQ(files.readText(name), "star") << name;
        EXPECT_EQ(files.fullPath(name), path("res/ui/icons/star.txt")) << name;
    }
}

TEST_F(FilesTest, NamesClimbingAboveTheTopAreNotFound) {
    write("secret.txt", "secret");
    write("game/src/ok.txt", "ok");
    FileSystem files;
    files.setRoot(path("game"));
    files.addSearchPath("src/");
    // Shows that the root and search path work, so the misses below can't come from a bad setup.
    ASSERT_EQ(files.readText("ok.txt"), "ok");
    for (const char* name : {"../secret.txt", "../../secret.txt", "src/../../secret.txt", "x/../../secret.txt"}) {
        EXPECT_FALSE(files.exists(name)) << name;
        EXPECT_FALSE(files.readBytes(name)) << name;
        EXPECT_FALSE(files.fullPath(name)) << name;
    }
}

TEST_F(FilesTest, AbsolutePathsAreReadAsTheyAre) {
    // The length is given explicitly because construction from a bare literal would stop at the
    // zero byte.
    write("elsewhere/x.bin", std::string("a\0b", 3));
    FileSystem files;
    // This folder is never created: an absolute name must resolve without help from the root.
    files.setRoot(path("unrelated"));
    files.addSearchPath("src/");
    EXPECT_EQ(files.fullPath(path("elsewhere/x.bin")), path("elsewhere/x.bin"));
    EXPECT_EQ(files.readBytes(path("elsewhere/x.bin")), (std::vector<uint8_t>{'a', 0, 'b'}));
}

TEST_F(FilesTest, ReadsExactBytesAndEmptyFiles) {
    std::string bytes;
    // Covers each byte value once, including zero and line endings, so text-mode translation or a
    // stop at zero would show.
    for (int i = 0; i < 256; ++i) bytes += char(i);
    write("all.bin", bytes);
    write("empty.txt", "");
    FileSystem files;
    files.setRoot(dir_.string());
    auto read = files.readBytes("all.bin");
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(read->begin(), read->end()), bytes);
    // An empty file yields a present result with no bytes, which callers can tell apart from the
    // absent result of a miss.
    auto empty = files.readBytes("empty.txt");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    EXPECT_FALSE(files.exists(""));
    stdfs::create_directories(dir_ / "folder");
    EXPECT_FALSE(files.exists("folder"));
}

TEST_F(FilesTest, MountedArchiveAnswersAfterTheDisk) {
    write("src/a.txt", "disk a");
    write("res/pack.zip", makeZip({{"x/y.txt", "zipped y"},
                                   {"a.txt", "zipped a"},
                                   {"res/only.txt", "zipped res only"},
                                   {"b.txt", "zipped b"}}));
    FileSystem files;
    files.setRoot(dir_.string());
    files.addSearchPath("src/");
    files.addSearchPath("res/");
    std::string error;
    ASSERT_TRUE(files.mountArchive("pack.zip", &error)) << error;  // found through the search paths
    EXPECT_EQ(files.archiveCount(), 1u);

    EXPECT_EQ(files.readText("x/y.txt"), "zipped y");
    EXPECT_EQ(files.readText("x//./y.txt"), "zipped y");
    // The name exists both in src/ on disk and in the archive, and the disk copy wins.
    EXPECT_EQ(files.readText("a.txt"), "disk a");
    EXPECT_EQ(files.readText("only.txt"), "zipped res only");  // under a search-path prefix
    EXPECT_EQ(files.readText("res/only.txt"), "zipped res only");
    EXPECT_TRUE(files.exists("b.txt"));
    EXPECT_FALSE(files.fullPath("b.txt"));  // not a disk file
    EXPECT_FALSE(files.exists("x"));        // a folder inside the archive
    EXPECT_FALSE(files.exists("missing.txt"));
    EXPECT_FALSE(files.exists("../x/y.txt"));
}

TEST_F(FilesTest, ArchivesAnswerInMountOrder) {
    write("first.zip", makeZip({{"shared.txt", "first"}, {"one.txt", "1"}}));
    write("second.zip", makeZip({{"shared.txt", "second"}, {"two.txt", "2"}}));
    FileSystem files;
    files.setRoot(dir_.string());
    ASSERT_TRUE(files.mountArchive("first.zip"));
    ASSERT_TRUE(files.mountArchive(path("second.zip")));  // as given
    EXPECT_EQ(files.readText("shared.txt"), "first");
    EXPECT_EQ(files.readText("one.txt"), "1");
    EXPECT_EQ(files.readText("two.txt"), "2");
}

TEST_F(FilesTest, SeveralFileSystemsMountTheSameArchiveIndependently) {
    write("pack.zip", makeZip({{"hello.txt", "hello"}}));
    // Held by pointer so that it can be destroyed while second still has the archive mounted.
    auto first = std::make_unique<FileSystem>();
    FileSystem second, bystander;
    first->setRoot(dir_.string());
    second.setRoot(dir_.string());
    bystander.setRoot(dir_.string());
    ASSERT_TRUE(first->mountArchive("pack.zip"));
    ASSERT_TRUE(second.mountArchive("pack.zip"));
    EXPECT_FALSE(bystander.exists("hello.txt"));  // mounts are not shared
    first.reset();
    EXPECT_EQ(second.readText("hello.txt"), "hello");

    FileSystem later;  // the archive reader starts again after every user went away
    later.setRoot(dir_.string());
    ASSERT_TRUE(later.mountArchive("pack.zip"));
    EXPECT_EQ(later.readText("hello.txt"), "hello");
}

TEST_F(FilesTest, BadArchivesAreReportedAndNotMounted) {
    write("broken.zip", "this is not a zip file at all");
    // Twenty bytes end inside the 30-byte local header, so the opening signature is right but the
    // directory is gone.
    write("cut.zip", [] {
        auto zip = makeZip({{"a.txt", "aaaa"}});
        return std::vector<uint8_t>(zip.begin(), zip.begin() + 20);
    }());
    FileSystem files;
    files.setRoot(dir_.string());
    const std::pair<const char*, const char*> cases[] = {
        {"missing.zip", "not found"},
        {"broken.zip", "broken.zip"},
        {"cut.zip", "cut.zip"},
    };
    for (const auto& [name, mention] : cases) {
        std::string error;
        EXPECT_FALSE(files.mountArchive(name, &error)) << name;
        EXPECT_NE(error.find(mention), std::string::npos) << name << ": " << error;
        EXPECT_NE(error.find(name), std::string::npos) << name << ": " << error;
    }
    EXPECT_FALSE(files.mountArchive("missing.zip"));  // no error out-parameter
    EXPECT_EQ(files.archiveCount(), 0u);
}

// Bytes changed inside a member: the read fails with the archive and the member named, and the
// other members still read.
TEST_F(FilesTest, AMemberWhoseBytesFailItsCrcIsNamedAndNotReturned) {
    // Stored entries keep their text verbatim, which is what lets the search below find the
    // member's data inside the archive.
    auto zip = makeZip({{"good.txt", "fine"}, {"data/level.txt", "level-one-data"}});
    const std::string needle = "level-one-data";
    auto at = std::search(zip.begin(), zip.end(), needle.begin(), needle.end());
    ASSERT_NE(at, zip.end());
    // Flips one bit, turning the second e of "level" into E. The size stays the same, so only the
    // checksum disagrees.
    at[3] ^= 0x20;
    write("pack.zip", zip);
    Log log;
    log.setEcho(false);
    FileSystem files;
    files.setRoot(dir_.string());
    files.setLog(&log);
    // Mounting succeeds despite the altered byte; the mismatch comes to light when the member is
    // read.
    ASSERT_TRUE(files.mountArchive("pack.zip"));
    std::string error;
    EXPECT_FALSE(files.readText("data/level.txt", &error));
    EXPECT_NE(error.find("pack.zip"), std::string::npos) << error;
    EXPECT_NE(error.find("member data/level.txt"), std::string::npos) << error;
    EXPECT_NE(error.find("CRC"), std::string::npos) << error;
    EXPECT_EQ(log.printed(), std::vector<std::string>{error}) << "said once, as a warning";
    EXPECT_EQ(files.readText("good.txt"), "fine");
}

TEST_F(FilesTest, NotFoundNoticeCanBeSilenced) {
    write("here.txt", "x");
    Log log;
    // With echo off, messages are still collected in printed(), which the checks rely on.
    log.setEcho(false);
    FileSystem files;
    files.setRoot(dir_.string());
    files.setLog(&log);

    EXPECT_FALSE(files.readBytes("gone.png"));
    EXPECT_FALSE(files.readText("gone.txt"));
    EXPECT_FALSE(files.fullPath("gone.plist"));
    EXPECT_TRUE(files.readText("here.txt"));
    EXPECT_FALSE(files.exists("quiet.txt"));  // a question, not a failure
    EXPECT_EQ(log.printed(), (std::vector<std::string>{"file not found: gone.png", "file not found: gone.txt",
                                                       "file not found: gone.plist"}));

    // Empties the record so that the final check sees only what is said after the notice is
    // switched off. The lookups still fail then, but silently.
    log.clear();
    files.setNotFoundNotice(false);
    EXPECT_FALSE(files.readBytes("gone.png"));
    EXPECT_FALSE(files.fullPath("gone.png"));
    EXPECT_TRUE(log.printed().empty());
}

}  // namespace
}  // namespace engine
