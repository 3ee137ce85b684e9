// A fresh temporary folder for a test's own files, named after the running test and the process,
// removed with everything in it when the object goes: at the end of its scope, or of the fixture,
// however the test ended (passed, failed, skipped, or a throw out of a constructor after it).
#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

class TestFolder {
public:
    // tag starts the folder's name, after "tapling_".
    explicit TestFolder(const std::string& tag = "test");
    ~TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    operator const std::filesystem::path&() const { return path_; }
    std::string string() const { return path_.string(); }
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return path_ / rel; }
    // Writes bytes into a file under the folder, making its folders; returns the file's path.
    std::filesystem::path write(const std::filesystem::path& rel, const std::string& bytes) const;
    // Makes the folders of the tree at from anew in this folder and links each of its files to the
    // original (a copy to break or thin out without touching the tree); under a subfolder when given.
    void linkTree(const std::filesystem::path& from, const std::filesystem::path& under = {}) const;

private:
    std::filesystem::path path_;
};

}  // namespace testing_support
