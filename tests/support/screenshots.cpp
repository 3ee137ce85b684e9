/*
 * Turns a picture's name into a path whose folders already exist, so a test can write the file at
 * once.
 */
#include "support/screenshots.h"

namespace testing_support {

std::filesystem::path screenshotDir() {
    std::filesystem::path dir = TAPLING_SCREENSHOT_DIR;
    std::filesystem::create_directories(dir);
    return dir;
}

std::string screenshotPath(const std::string& name) {
    auto file = screenshotDir() / name;
    std::filesystem::create_directories(file.parent_path());
    return file.string();
}

}  // namespace testing_support
