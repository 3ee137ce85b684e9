// The generated placeholder tree on a harness's search path, or a linked copy of it (its folders
// made anew, its files links to the originals) with some files or folders taken out, for the tests
// of a missing picture or skeleton; the copy goes when the tree does.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/files.h"
#include "support/harness.h"
#include "support/test_folder.h"

namespace number_test {

class AssetTree {
public:
    // tag names the copy's folder; without: paths under the tree (files or folders) to leave out.
    AssetTree(testing_support::Harness& h, const std::string& tag, const std::vector<std::string>& without = {}) {
#ifdef TAPLING_ARCHIVE_DIR
        namespace stdfs = std::filesystem;
        std::string root = TAPLING_ARCHIVE_DIR;
        if (!without.empty()) {
            const auto& copy = copy_.emplace(tag).path();
            copy_->linkTree(root);
            for (auto& f : without) EXPECT_GT(stdfs::remove_all(copy / f), 0u) << f;
            root = copy.string();
        }
        h.engine().files().addSearchPath(root + "/");
#else
        (void)h, (void)tag, (void)without;
#endif
    }

private:
    std::optional<testing_support::TestFolder> copy_;
};

}  // namespace number_test
