#include "support/test_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <random>

namespace testing_support {

namespace {

// The running test's suite and name, kept to letters, digits and '_' (a parameterised test's
// names hold a '/'); "" outside a test.
std::string testName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!info) return "";
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c) && c != '_'; }, '_');
    return name.substr(0, 120) + "_";
}

}  // namespace

TestFolder::TestFolder(const std::string& tag) {
    // Two folders of one tag in one test (or one process) still differ by the draw.
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() /
            ("tapling_" + tag + "_" + testName() + std::to_string(::getpid()) + "_" + std::to_string(rd()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TestFolder::~TestFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TestFolder::write(const std::filesystem::path& rel, const std::string& bytes) const {
    auto file = path_ / rel;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

void TestFolder::linkTree(const std::filesystem::path& from, const std::filesystem::path& under) const {
    std::filesystem::create_directories(path_ / under);
    for (const auto& e : std::filesystem::recursive_directory_iterator(from)) {
        auto to = path_ / under / std::filesystem::relative(e.path(), from);
        if (e.is_directory()) std::filesystem::create_directories(to);
        else std::filesystem::create_symlink(e.path(), to);
    }
}

}  // namespace testing_support
