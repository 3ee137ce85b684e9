// The generated placeholder tree on a harness's search path, or a linked copy of it (its folders
// made anew, its files links to the originals) with some files or folders taken out or edited, for
// the tests of a missing or broken picture or skeleton; the copy goes when the tree does.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/files.h"
#include "support/harness.h"
#include "support/test_folder.h"

namespace number_test {

// A file of the tree written anew from its generated text.
struct AssetEdit {
    std::string file;
    std::function<std::string(const std::string&)> change;
};

// A skeleton's text without its movements (the armature and its bones kept).
inline std::string withoutMovements(const std::string& xml) {
    static const std::regex mov(R"(<mov\b[\s\S]*?</mov>)");
    return std::regex_replace(xml, mov, "");
}

// How a test breaks a skeleton file: missing, empty, or bytes that are no text at all.
enum class Broken { Missing, Empty, Garbage };
inline const char* brokenName(Broken b) {
    switch (b) {
        case Broken::Missing: return "Missing";
        case Broken::Empty: return "Empty";
        case Broken::Garbage: return "Garbage";
    }
    return "?";
}
// The tree's edits (or leaving out) that break the file so.
inline void breakFile(Broken b, const std::string& file, std::vector<std::string>& without, std::vector<AssetEdit>& edits) {
    switch (b) {
        case Broken::Missing: without.push_back(file); return;
        case Broken::Empty: edits.push_back({file, [](const std::string&) { return std::string(); }}); return;
        case Broken::Garbage:
            edits.push_back({file, [](const std::string&) {
                                 std::mt19937 rng(7);
                                 std::string bytes;
                                 for (int i = 0; i < 4096; ++i) bytes.push_back(char(rng()));
                                 return bytes;
                             }});
            return;
    }
}

class AssetTree {
public:
    // tag names the copy's folder; without: paths under the tree (files or folders) to leave out;
    // edits: files written anew in the copy.
    AssetTree(testing_support::Harness& h, const std::string& tag, const std::vector<std::string>& without = {},
              const std::vector<AssetEdit>& edits = {}) {
#ifdef TAPLING_ARCHIVE_DIR
        namespace stdfs = std::filesystem;
        std::string root = TAPLING_ARCHIVE_DIR;
        if (!without.empty() || !edits.empty()) {
            const auto& copy = copy_.emplace(tag).path();
            copy_->linkTree(root);
            for (auto& f : without) EXPECT_GT(stdfs::remove_all(copy / f), 0u) << f;
            for (auto& e : edits) {
                std::ifstream in(stdfs::path(root) / e.file, std::ios::binary);
                EXPECT_TRUE(in) << e.file;
                std::stringstream text;
                text << in.rdbuf();
                stdfs::remove(copy / e.file);
                std::ofstream(copy / e.file, std::ios::binary) << e.change(text.str());
            }
            root = copy.string();
        }
        h.engine().files().addSearchPath(root + "/");
#else
        (void)h, (void)tag, (void)without, (void)edits;
#endif
    }

private:
    std::optional<testing_support::TestFolder> copy_;
};

}  // namespace number_test
