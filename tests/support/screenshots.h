// The one folder every test writes its pictures into, to look at after a run: build/screenshots
// (the program's own window test writes there too). Nothing compares them; they are kept.
#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

// The folder, made when first asked for.
std::filesystem::path screenshotDir();
// A file in it (a name may hold subfolders, made too).
std::string screenshotPath(const std::string& name);

}  // namespace testing_support
