// The program started on the monster pack without a window: the home, and connect-me's first level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/image_io.h"
#include "monster_fixture.h"
#include "support/program.h"
#include "support/test_folder.h"

namespace {

// A missing file reads as no bytes, which go to the decoder as they are. The inner parentheses
// keep the line from being parsed as a function declaration.
std::optional<engine::Image> readPng(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return engine::decodePng(bytes);
}

TEST(MonsterHeadless, DrawsTheHomeAndConnectMe) {
    auto dir = monster_test::screenshotDir();
    testing_support::TestFolder data("monster");
    // Points the program's user data at a test folder, so the runs neither read nor change the
    // real one.
    std::vector<std::string> env = {"XDG_DATA_HOME=" + data.string()};
    auto home = dir / "monster_headless_home.png", connect = dir / "monster_headless_connectme.png";
    // Removes pictures from an earlier run, which could otherwise pass for this run's result.
    std::filesystem::remove(home);
    std::filesystem::remove(connect);
    auto a = testing_support::runProgram(
        {"--pack", "monster", "--headless", "--seconds", "3", "--screenshot", home.string()}, env);
    ASSERT_EQ(a.status, 0) << a.output;
    // Same run, but opened directly on connect-me instead of the pack's first scene.
    auto b = testing_support::runProgram({"--pack", "monster", "--headless", "--seconds", "3", "--scene", "connectme",
                                          "--screenshot", connect.string()},
                                         env);
    ASSERT_EQ(b.status, 0) << b.output;
    auto homeImage = readPng(home), connectImage = readPng(connect);
    ASSERT_TRUE(homeImage && connectImage);
    EXPECT_EQ(homeImage->width, 960);
    // Differing pixels show that --scene took effect and that the two pictures are not the same
    // blank frame.
    EXPECT_NE(homeImage->pixels, connectImage->pixels);
}

}  // namespace
