// The generated placeholder tree on a harness's search path, or a linked copy of it (its folders
// made anew, its files links to the originals) with some files or folders taken out, for the tests
// of a missing picture or skeleton; the copy goes when the tree does.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files.h"
#include "support/harness.h"

namespace number_test {

class AssetTree {
public:
    // tag names the copy's folder; without: paths under the tree (files or folders) to leave out.
    AssetTree(testing_support::Harness& h, const std::string& tag, const std::vector<std::string>& without = {}) {
#ifdef TAPLING_ARCHIVE_DIR
        namespace stdfs = std::filesystem;
        std::string root = TAPLING_ARCHIVE_DIR;
        if (!without.empty()) {
            // A parameterised test's name holds a '/': the copy stays one folder all the same.
            std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
            std::replace(name.begin(), name.end(), '/', '_');
            copy_ = stdfs::temp_directory_path() / ("tapling_" + tag + "_" + name + "_" + std::to_string(::getpid()));
            stdfs::remove_all(copy_);
            stdfs::create_directories(copy_);
            for (auto& e : stdfs::recursive_directory_iterator(root)) {
                auto to = copy_ / stdfs::relative(e.path(), root);
                if (e.is_directory()) stdfs::create_directories(to);
                else stdfs::create_symlink(e.path(), to);
            }
            for (auto& f : without) EXPECT_GT(stdfs::remove_all(copy_ / f), 0u) << f;
            root = copy_.string();
        }
        h.engine().files().addSearchPath(root + "/");
#else
        (void)h, (void)tag, (void)without;
#endif
    }
    ~AssetTree() {
        std::error_code ec;
        if (!copy_.empty()) std::filesystem::remove_all(copy_, ec);
    }
    AssetTree(const AssetTree&) = delete;
    AssetTree& operator=(const AssetTree&) = delete;

private:
    std::filesystem::path copy_;
};

}  // namespace number_test
