// The placeholder generator's image shapes: a filled picture is opaque in its colour to every edge
// (backgrounds and repeating strips show no rim or corner), the others keep their soft edge.
#include <gtest/gtest.h>

#include "assetgen.h"

namespace {

// Falls back to an empty entry when nothing was parsed, since front() on an empty vector is
// undefined; the EXPECT has already recorded the failure.
assetgen::ImageEntry parseOne(const std::string& line) {
    assetgen::Manifest m;
    std::string error;
    EXPECT_TRUE(assetgen::parseManifest(line, "t", m, error)) << error;
    return m.images.empty() ? assetgen::ImageEntry{} : m.images.front();
}

TEST(AssetgenShape, FillIsOpaqueInItsColourToEveryEdgeWithItsLabel) {
    auto e = parseOne("image bg/bg.png 64 24 shape=fill colour=#3f8fcf sea\n");
    ASSERT_EQ(e.shape, assetgen::Shape::fill);
    auto img = assetgen::placeholderImage(e.width, e.height, e.colour, e.shape, e.label);
    const engine::Color4 sea{0x3f, 0x8f, 0xcf, 255};
    // Counts the pixels that differ from the fill colour; with a flat background these can only
    // come from the label.
    int ink = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            auto c = img.at(x, y);
            ASSERT_EQ(c.a, 255) << x << "," << y;
            bool plain = c.r == sea.r && c.g == sea.g && c.b == sea.b;
            bool edge = x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1;
            // The label has to stay off the border too, or a repeating strip would show it at the
            // seam.
            if (edge) {
                EXPECT_TRUE(plain) << x << "," << y;
            }
            if (!plain) ++ink;
        }
    EXPECT_GT(ink, 20) << "the label is drawn";
}

TEST(AssetgenShape, BoxAndRoundKeepTransparentCorners) {
    for (const char* line : {"image a.png 40 30\n", "image a.png 40 30 shape=box\n", "image a.png 40 30 shape=round\n"}) {
        auto e = parseOne(line);
        // An empty label keeps ink off the middle, so the pixel at 20,15 shows the shape's own
        // alpha.
        auto img = assetgen::placeholderImage(e.width, e.height, e.colour, e.shape, "");
        EXPECT_EQ(img.at(0, 0).a, 0) << line;
        EXPECT_LT(img.at(20, 15).a, 255) << line;  // translucent inside
        EXPECT_GT(img.at(20, 15).a, 0) << line;
    }
}

TEST(AssetgenShape, AnUnknownShapeIsAnErrorWithItsLine) {
    assetgen::Manifest m;
    std::string error;
    EXPECT_FALSE(assetgen::parseManifest("\nimage a.png 40 30 shape=filled\n", "core.txt", m, error));
    EXPECT_NE(error.find("core.txt:2"), std::string::npos) << error;
    EXPECT_NE(error.find("fill"), std::string::npos) << error;
}

}  // namespace
