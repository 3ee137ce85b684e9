// The tests' temporary folder: fresh, one per object, and gone with it however its scope ends.
#include "support/test_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;

TEST(TestFolder, EachIsFreshAndGoesWithEverythingInIt) {
    // Kept outside the inner scope, so the path outlives its folder object and can be looked up
    // after the destructor has run.
    fs::path kept;
    {
        testing_support::TestFolder a("same"), b("same");
        EXPECT_NE(a.path(), b.path()) << "two of one tag in one test";
        EXPECT_TRUE(fs::is_directory(a.path()));
        EXPECT_TRUE(fs::is_empty(a.path()));
        auto file = a.write("deep/er/x.txt", "text");
        EXPECT_EQ(file, a / "deep/er/x.txt");
        std::ifstream in(file);
        std::string got;
        in >> got;
        EXPECT_EQ(got, "text");
        kept = a.path();
    }
    EXPECT_FALSE(fs::exists(kept));
}

TEST(TestFolder, GoesWhenItsScopeIsLeftByAThrow) {
    fs::path kept;
    try {
        testing_support::TestFolder f("thrown");
        kept = f.path();
        f.write("x.txt", "x");
        throw std::runtime_error("a test's own fault");
    } catch (const std::runtime_error&) {
    }
    // Shows that the try block got as far as storing the path; an empty path does not exist
    // either, so the last check alone would prove nothing.
    ASSERT_FALSE(kept.empty());
    EXPECT_FALSE(fs::exists(kept));
}

TEST(TestFolder, ALinkedTreeSharesTheFilesNotTheFolders) {
    testing_support::TestFolder from("from"), to("to");
    from.write("a/b.txt", "b");
    to.linkTree(from.path());
    EXPECT_TRUE(fs::is_symlink(to / "a/b.txt"));
    // The folder is a real one, so removing an entry from it cannot reach into the source tree.
    EXPECT_FALSE(fs::is_symlink(to / "a"));
    // Removing a symlink takes away the link itself and leaves its target.
    fs::remove(to / "a/b.txt");
    EXPECT_TRUE(fs::exists(from / "a/b.txt")) << "taking a file out of the copy leaves the tree alone";
}

}  // namespace
