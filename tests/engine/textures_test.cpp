/*
 * Checks the engine's image, plist and atlas code from single pixels up to cached sprite frames.
 * PNG tests feed the decoder bytes built in memory, either by the engine's encoder or by libpng
 * directly, and compare pixels or error text. Cache tests write real PNG and plist files into a
 * test folder and load them through the file system, whose search path hides the leading "res/".
 * The atlas fixture stacks a frame cache on a texture cache on that file system. Its tests lean on
 * shared ownership: a frame holds its texture, so what a cache may drop depends on who still holds
 * a pointer.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <csetjmp>
#include <filesystem>
#include <fstream>

#include "engine/files.h"
#include "engine/image_io.h"
#include "engine/log.h"
#include "engine/plist.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture.h"
#include "engine/texture_cache.h"
#include "support/test_folder.h"

namespace engine {
namespace {

namespace stdfs = std::filesystem;

// ---- helpers ----

// Writes a PNG of any layout with libpng itself; rows are raw packed samples.
struct RawPng {
    // The tests fill this struct positionally, so the order of the fields is part of its use:
    // width, height, colour type, depth, interlaced, rows, palette, palette alphas, then the two
    // grey transparency fields.
    int width = 1, height = 1;
    int colorType = PNG_COLOR_TYPE_RGBA;
    int depth = 8;
    bool interlaced = false;
    std::vector<std::vector<uint8_t>> rows;
    std::vector<png_color> palette;
    // May be shorter than the palette; entries past its end are opaque.
    std::vector<uint8_t> trnsAlpha;  // palette alphas
    // A separate switch, because 0 is itself a valid grey level and so cannot stand for "no
    // transparent grey".
    bool grayTrns = false;
    uint16_t grayTrnsValue = 0;
};

// libpng calls this for each piece of output it produces. The io pointer is the vector registered
// through png_set_write_fn, so the file grows in memory in the order written.
void appendBytes(png_structp png, png_bytep data, png_size_t len) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + len);
}

// Goes around the engine's encoder so that layouts such as 1-bit grey or 16-bit RGB can reach the
// decoder. The caller must supply height rows, each holding enough packed bytes for the width,
// depth and colour type, since libpng reads them through bare pointers.
std::vector<uint8_t> writeRawPng(const RawPng& p) {
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::vector<png_bytep> rows;
    // libpng wants non-const row pointers. They point into p.rows, which must stay unchanged until
    // the image is written.
    for (const auto& r : p.rows) rows.push_back(const_cast<png_bytep>(r.data()));
    // With no error handlers given, a libpng error jumps back here and takes the failure branch.
    // The vectors are created before this point, so the jump does not skip their destructors, and
    // the write struct is freed below on both paths.
    if (setjmp(png_jmpbuf(png))) {
        ADD_FAILURE() << "libpng could not write the test image";
    } else {
        png_set_write_fn(png, &out, appendBytes, nullptr);
        png_set_IHDR(png, info, png_uint_32(p.width), png_uint_32(p.height), p.depth, p.colorType,
                     p.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (!p.palette.empty()) png_set_PLTE(png, info, p.palette.data(), int(p.palette.size()));
        if (!p.trnsAlpha.empty())
            png_set_tRNS(png, info, p.trnsAlpha.data(), int(p.trnsAlpha.size()), nullptr);
        // A grey image marks one grey level as transparent, instead of listing alphas as a palette
        // image does.
        png_color_16 gray{};
        gray.gray = p.grayTrnsValue;
        if (p.grayTrns) png_set_tRNS(png, info, nullptr, 0, &gray);
        png_write_info(png, info);
        // Takes full-width rows for interlaced images too; libpng itself makes the Adam7 passes
        // over them.
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

// The CRC that PNG chunks carry, worked out bit by bit without a table. It lets a test alter a
// header and still give it a matching checksum.
uint32_t crc32(const std::vector<uint8_t>& data) {
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t c : data) {
        crc ^= c;
        // The subtraction turns the low bit into a mask: 1 becomes all ones and applies the
        // polynomial, 0 becomes zero and leaves a plain shift.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Red follows x and green follows y, so swapped axes, a flipped image or shifted rows show up as
// wrong pixels. Pixel (2,1), for example, is {100, 100, 240, 120}. The largest values, 200, 200,
// 255 and 240, all fit in a byte, so nothing wraps.
Image checkerImage() {
    Image im(5, 3);
    for (int y = 0; y < im.height; ++y)
        for (int x = 0; x < im.width; ++x)
            im.set(x, y, {uint8_t(x * 50), uint8_t(y * 100), uint8_t(255 - x * 7 - y), uint8_t((x + y) * 40)});
    im.set(4, 2, {200, 10, 30, 0});  // colour kept under zero alpha (straight alpha)
    return im;
}

// The ASSERT lines return from this helper only: on a size mismatch the pixel loop is skipped, but
// the calling test carries on.
void expectSameImage(const Image& a, const Image& b) {
    ASSERT_EQ(a.width, b.width);
    ASSERT_EQ(a.height, b.height);
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) EXPECT_EQ(a.at(x, y), b.at(x, y)) << "at " << x << "," << y;
}

// Gives each test its own folder, log and file system. A file written as "res/ui/a.png" is then
// loaded as "ui/a.png", because "res/" is a search path under the root.
class TextureFiles : public ::testing::Test {
protected:
    void SetUp() override {
        files.setRoot(dir_.string());
        files.addSearchPath("res/");
        log.setEcho(false);
        files.setLog(&log);
    }

    void write(const std::string& rel, const std::string& text) const { dir_.write(rel, text); }
    void writePng(const std::string& rel, const Image& im) const {
        // savePng does not create folders, so the parents have to exist first.
        stdfs::create_directories((dir_ / rel).parent_path());
        ASSERT_TRUE(savePng(im, (dir_ / rel).string()));
    }

    testing_support::TestFolder dir_{"tex"};
    // Declared before the file system that receives its address, so it is destroyed after it.
    Log log;
    FileSystem files;
};

// ---- Image ----

TEST(Image, FillsAndGuardsItsBounds) {
    Image im(3, 2, {1, 2, 3, 4});
    EXPECT_EQ(im.pixels.size(), 3u * 2u * 4u);
    EXPECT_EQ(im.at(2, 1), (Color4{1, 2, 3, 4}));
    im.set(2, 1, {9, 8, 7, 6});
    EXPECT_EQ(im.at(2, 1), (Color4{9, 8, 7, 6}));
    EXPECT_EQ(im.at(1, 1), (Color4{1, 2, 3, 4}));
    // The last eight bytes are pixels (1,1) and (2,1), which pins down the order within a row and
    // of the four channels.
    EXPECT_EQ((std::vector<uint8_t>(im.pixels.end() - 8, im.pixels.end())),
              (std::vector<uint8_t>{1, 2, 3, 4, 9, 8, 7, 6}));  // row-major, top row first
    // One step past each edge. Without a check on x, (3,0) would land on pixel (0,1) of this
    // 3-wide image instead of being ignored.
    for (auto [x, y] : std::initializer_list<std::pair<int, int>>{{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
        im.set(x, y, {255, 255, 255, 255});  // ignored
        EXPECT_EQ(im.at(x, y), (Color4{0, 0, 0, 0}));
    }
    EXPECT_EQ(im.at(0, 0), (Color4{1, 2, 3, 4}));
    EXPECT_TRUE(Image(0, 5).empty());
    // A negative side has to give an empty buffer, not a size computed from the negative number.
    EXPECT_TRUE(Image(-2, 5).pixels.empty());
}

TEST(Image, TextureAlphaIsZeroOutside) {
    Image im(2, 2, {10, 10, 10, 255});
    // Only (1,0) differs from 255, so an accessor that swapped x and y would return 255 here and
    // 77 for (0,1).
    im.set(1, 0, {10, 10, 10, 77});
    Texture t("t", std::move(im));
    EXPECT_EQ(t.alphaAt(1, 0), 77);  // x right, y down
    EXPECT_EQ(t.alphaAt(0, 1), 255);
    EXPECT_EQ(t.alphaAt(2, 0), 0);
    EXPECT_EQ(t.alphaAt(0, -1), 0);
}

// ---- PNG ----

TEST(ImagePng, RoundTripKeepsEveryPixel) {
    const Image im = checkerImage();
    const auto bytes = encodePng(im);
    ASSERT_FALSE(bytes.empty());
    auto back = decodePng(bytes);
    ASSERT_TRUE(back);
    expectSameImage(*back, im);
    // An image without pixels has no PNG form; the encoder reports that with an empty result.
    EXPECT_TRUE(encodePng(Image()).empty());
}

// Whatever the stored layout, the decoder must return 8-bit RGBA with colour not multiplied by
// alpha. Each case pairs a raw PNG with the pixels expected from it.
TEST(ImagePng, EveryLayoutDecodesToStraightRgba) {
    struct Case {
        const char* name;
        RawPng png;
        std::vector<Color4> want;  // row-major
    };
    RawPng palette;
    palette.width = 3;
    palette.colorType = PNG_COLOR_TYPE_PALETTE;
    palette.palette = {{255, 0, 0}, {0, 0, 255}, {0, 200, 0}};
    palette.trnsAlpha = {128, 0};  // the third entry has no alpha: opaque
    palette.rows = {{0, 1, 2}};
    RawPng palette2 = palette;
    palette2.depth = 2;
    // Two bits per pixel, leftmost pixel in the high bits: indices 2, 1, 0, then two bits of
    // padding because the image is 3 wide. That reads as green, blue, red.
    palette2.rows = {{0b10'01'00'00}};
    // The copy brought the alphas along; without them all three colours decode as opaque.
    palette2.trnsAlpha.clear();

    // One byte holds eight pixels, high bit first, and a set bit is white: 1011 0000 gives white,
    // black, white, white, then four black.
    RawPng gray1{8, 1, PNG_COLOR_TYPE_GRAY, 1, false, {{0b10110000}}, {}, {}, false, 0};
    RawPng gray8{2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {{0, 128}}, {}, {}, false, 0};
    // Grey 7 is the transparent level. The first pixel keeps its colour and gets alpha 0, while
    // 128 stays opaque.
    RawPng grayTrns{2, 1, PNG_COLOR_TYPE_GRAY, 8, false, {{7, 128}}, {}, {}, true, 7};
    RawPng gray16{1, 1, PNG_COLOR_TYPE_GRAY, 16, false, {{0x80, 0x00}}, {}, {}, false, 0};
    RawPng grayAlpha{2, 1, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false, {{10, 20, 30, 40}}, {}, {}, false, 0};
    RawPng rgb{1, 2, PNG_COLOR_TYPE_RGB, 8, false, {{1, 2, 3}, {4, 5, 6}}, {}, {}, false, 0};
    // 16-bit samples are stored high byte first. 0x1234 becomes 18 and 0xABCD becomes 171, whether
    // the high byte is taken or the value is divided by 257 and rounded.
    RawPng rgb16{1, 1, PNG_COLOR_TYPE_RGB, 16, false, {{0x12, 0x34, 0xAB, 0xCD, 0xFF, 0xFF}}, {}, {}, false, 0};
    // 0x4000 divided by 257 is 63.75, which rounds to 64, the same as its high byte 0x40. Alpha
    // 0x8080 is exactly 128.
    RawPng rgba16{1, 1, PNG_COLOR_TYPE_RGBA, 16, false, {{0xFF, 0xFF, 0x00, 0x00, 0x40, 0x00, 0x80, 0x80}},
                  {}, {}, false, 0};

    const Case cases[] = {
        {"palette with tRNS", palette, {{255, 0, 0, 128}, {0, 0, 255, 0}, {0, 200, 0, 255}}},
        {"2-bit palette", palette2, {{0, 200, 0, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}}},
        {"1-bit grey",
         gray1,
         {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255},
          {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}}},
        {"8-bit grey", gray8, {{0, 0, 0, 255}, {128, 128, 128, 255}}},
        {"grey with tRNS", grayTrns, {{7, 7, 7, 0}, {128, 128, 128, 255}}},
        {"16-bit grey", gray16, {{128, 128, 128, 255}}},
        {"grey and alpha", grayAlpha, {{10, 10, 10, 20}, {30, 30, 30, 40}}},
        {"rgb", rgb, {{1, 2, 3, 255}, {4, 5, 6, 255}}},
        {"16-bit rgb", rgb16, {{18, 171, 255, 255}}},
        {"16-bit rgba", rgba16, {{255, 0, 64, 128}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto im = decodePng(writeRawPng(c.png));
        ASSERT_TRUE(im);
        ASSERT_EQ(im->width, c.png.width);
        ASSERT_EQ(im->height, c.png.height);
        // Turns a running index into a position: in the 1x2 RGB case, i = 1 is column 0, row 1.
        // The want list must therefore hold width times height colours.
        for (int i = 0; i < im->width * im->height; ++i)
            EXPECT_EQ(im->at(i % im->width, i / im->width), c.want[size_t(i)]) << "pixel " << i;
    }
}

TEST(ImagePng, InterlacedImagesDecode) {
    const Image im = checkerImage();
    RawPng p;
    p.width = im.width;
    p.height = im.height;
    p.interlaced = true;
    // Cuts the packed pixel buffer into rows of width * 4 bytes. With 5 pixels a row, row 1 is
    // bytes 20 to 39.
    for (int y = 0; y < im.height; ++y)
        p.rows.emplace_back(im.pixels.begin() + y * im.width * 4, im.pixels.begin() + (y + 1) * im.width * 4);
    auto back = decodePng(writeRawPng(p));
    ASSERT_TRUE(back);
    expectSameImage(*back, im);
}

TEST(ImagePng, DamagedDataIsRefused) {
    const auto good = encodePng(checkerImage());
    // The cases below index and cut at fixed offsets, so the encoded image has to be long enough
    // for them.
    ASSERT_GT(good.size(), 60u);
    auto cut = [&](size_t n) { return std::vector<uint8_t>(good.begin(), good.begin() + long(n)); };
    auto flipped = good;
    flipped[good.size() / 2 + 10] ^= 0xFF;  // inside the image data: checksum fails
    auto badChecksum = good;
    // Byte 17 is the second highest byte of the big-endian width, so the flipped bit turns 5 into
    // 65541. The reported reason must be the checksum, not the size.
    badChecksum[17] ^= 0x01;  // header width changed, its checksum not
    // A consistent header claiming a size the renderer cannot draw; refused from the header alone.
    auto claiming = [&](uint32_t side) {
        auto b = good;
        // Width sits at bytes 16 to 19 and height at 20 to 23, high byte first. A side of 8192
        // (0x2000) is written as 00 00 20 00 in both.
        for (int i = 0; i < 4; ++i) b[size_t(16 + i)] = b[size_t(20 + i)] = uint8_t(side >> (24 - 8 * i));
        // A chunk's checksum covers its type and data but not its length: 4 + 13 bytes for the
        // header, from 12 to 28. It is stored right after, at 29 to 32. Without this step the case
        // would fail on the CRC before its size mattered.
        const uint32_t crc = crc32(std::vector<uint8_t>(b.begin() + 12, b.begin() + 29));
        for (int i = 0; i < 4; ++i) b[size_t(29 + i)] = uint8_t(crc >> (24 - 8 * i));
        return b;
    };

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* why;
    };
    // Each entry names a piece of text the reason must contain. A cut at 8 leaves the bare
    // signature, a cut at 20 ends just after the width, and dropping the last 12 bytes removes the
    // whole end chunk.
    const Case cases[] = {
        {"empty", {}, "empty"},
        {"not a png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}, "not a PNG"},
        {"signature only", cut(8), "cut short"},
        {"cut in the header", cut(20), "cut short"},
        {"cut in the data", cut(good.size() / 2), ""},
        {"cut before the end chunk", cut(good.size() - 12), ""},
        {"flipped data byte", flipped, ""},
        {"header checksum wrong", badChecksum, "CRC"},
        {"huge header", claiming(100000), "100000x100000 is larger than"},
        {"too large to draw", claiming(8192), "8192x8192 is larger than the renderer draws (4096x4096 at most)"},
    };
    for (const auto& c : cases) {
        // Fresh for each case, so a message left by an earlier one cannot satisfy the checks.
        std::string why;
        EXPECT_FALSE(decodePng(c.bytes, &why)) << c.name;
        EXPECT_FALSE(why.empty()) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
    }
}

TEST_F(TextureFiles, SavedPngReadsBackThroughTheFileSystem) {
    writePng("res/pic.png", checkerImage());
    auto bytes = files.readBytes("pic.png");
    ASSERT_TRUE(bytes);
    auto im = decodePng(*bytes);
    ASSERT_TRUE(im);
    expectSameImage(*im, checkerImage());
    // Missing folders make the save return false.
    EXPECT_FALSE(savePng(checkerImage(), (dir_ / "no/such/dir/x.png").string()));
}

// ---- TextureCache ----

TEST_F(TextureFiles, TextureCacheLoadsOncePerNormalisedPath) {
    writePng("res/ui/a.png", Image(2, 2, {1, 2, 3, 255}));
    write("res/ui/bad.png", "not an image");
    TextureCache cache(files);
    cache.setLog(&log);

    auto a = cache.get("ui/a.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->key(), "ui/a.png");
    EXPECT_EQ(a->size(), (Size{2, 2}));
    EXPECT_EQ(a->image().at(1, 1), (Color4{1, 2, 3, 255}));
    // Returns the same object, not an equal copy. Doubled slashes and "." vanish, backslashes
    // count as slashes, and "x/.." cancels out, so all these spellings share one entry.
    EXPECT_EQ(cache.get("ui//./a.png"), a);
    EXPECT_EQ(cache.get("ui\\x\\..\\a.png"), a);
    EXPECT_TRUE(cache.contains("./ui/a.png"));

    // Neither a missing file nor an undecodable one leaves an entry behind, so the size stays at
    // 1.
    EXPECT_EQ(cache.get("ui/missing.png"), nullptr);
    EXPECT_EQ(cache.get("ui/bad.png"), nullptr);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_FALSE(cache.contains("ui/bad.png"));
    EXPECT_NE(std::find(log.printed().begin(), log.printed().end(), "cannot decode ui/bad.png: not a PNG file"),
              log.printed().end());
}

TEST_F(TextureFiles, HeldTexturesSurviveRemoveAll) {
    writePng("res/a.png", Image(3, 1, {9, 9, 9, 200}));
    TextureCache cache(files);
    TexturePtr held = cache.get("a.png");
    ASSERT_TRUE(held);
    // Drops only the cache's own pointers; a texture lives on for as long as someone else holds
    // it.
    cache.removeAll();
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_FALSE(cache.contains("a.png"));
    EXPECT_EQ(held->width(), 3);  // still whole
    EXPECT_EQ(held->alphaAt(2, 0), 200);
    TexturePtr again = cache.get("a.png");
    ASSERT_TRUE(again);
    // The comparison means something because the old texture is still alive, so the new one cannot
    // have been given its address.
    EXPECT_NE(again, held);  // loaded anew
}

TEST_F(TextureFiles, RemoveUnusedDropsOnlyUnheldTextures) {
    writePng("res/kept.png", Image(1, 1));
    writePng("res/dropped.png", Image(1, 1));
    TextureCache cache(files);
    TexturePtr kept = cache.get("kept.png");
    // The returned pointer is discarded at once, which leaves the cache as the only holder. The
    // loose generated texture below is in the same position.
    cache.get("dropped.png");
    TexturePtr generatedHeld = cache.add("gen/held", Image(4, 4));
    cache.add("gen/loose", Image(4, 4));
    ASSERT_EQ(cache.size(), 4u);
    cache.removeUnused();
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_TRUE(cache.contains("kept.png"));
    EXPECT_TRUE(cache.contains("gen/held"));
    EXPECT_FALSE(cache.contains("dropped.png"));
    EXPECT_FALSE(cache.contains("gen/loose"));
}

TEST_F(TextureFiles, GeneratedTexturesAreFoundByKeyAndReplaced) {
    TextureCache cache(files);
    auto first = cache.add("label/1", Image(2, 1, {0, 0, 0, 255}));
    EXPECT_EQ(cache.get("label/1"), first);  // no file needed
    // Keys passed to add are normalised like paths, so this replaces "label/1" rather than adding
    // a second entry.
    auto second = cache.add("label//1", Image(5, 1));
    EXPECT_EQ(cache.get("label/1"), second);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(first->width(), 2);
    cache.remove("label/1");
    EXPECT_FALSE(cache.contains("label/1"));
    // With the generated entry gone, the lookup falls back to the file system, which has no such
    // file.
    EXPECT_EQ(cache.get("label/1"), nullptr);
}

// ---- plist ----

TEST(Plist, ReadsEveryElementKind) {
    // Has one entry for each kind of element, along with an escaped character, base64 split over
    // lines and empty containers.
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>name</key><string>hero &amp; friends</string>
    <key>empty</key><string></string>
    <key>count</key><integer>-42</integer>
    <key>scale</key><real>0.5</real>
    <key>yes</key><true/>
    <key>no</key><false/>
    <key>when</key><date>2020-01-02T03:04:05Z</date>
    <key>blob</key><data>
        AAEC
        Aw==
    </data>
    <key>list</key><array><integer>1</integer><string>two</string><array/><dict/></array>
    <key>nested</key><dict><key>deep</key><dict><key>x</key><real>1e3</real></dict></dict>
</dict>
</plist>)";
    std::string error;
    auto v = parsePlist(xml, &error);
    ASSERT_TRUE(v) << error;
    const Value& root = *v;
    EXPECT_EQ(root["name"], Value("hero & friends"));
    EXPECT_EQ(root["empty"], Value(""));
    EXPECT_EQ(root["count"], Value(-42));
    EXPECT_EQ(root["scale"], Value(0.5));
    EXPECT_EQ(root["yes"], Value(true));
    EXPECT_EQ(root["no"], Value(false));
    // Dates stay as text.
    EXPECT_EQ(root["when"], Value("2020-01-02T03:04:05Z"));
    // Data stays base64 text with the line breaks and indentation removed; it is not decoded to
    // bytes.
    EXPECT_EQ(root["blob"], Value("AAECAw=="));
    ASSERT_TRUE(root["list"].isList());
    ASSERT_EQ(root["list"].size(), 4u);
    EXPECT_EQ(root["list"].at(0), Value(1));
    EXPECT_EQ(root["list"].at(1), Value("two"));
    EXPECT_TRUE(root["list"].at(2).isList());
    EXPECT_TRUE(root["list"].at(3).isMap());
    // A real without a fraction must equal the integer of the same value: 1e3 matches 1000.
    EXPECT_EQ(root["nested"]["deep"]["x"], Value(1000));
    EXPECT_EQ(root.asMap().size(), 10u);
}

TEST(Plist, MalformedDocumentsAreRefused) {
    // Pairs each document with a word its error must mention, so a refusal for the wrong reason
    // also fails.
    const std::pair<const char*, const char*> cases[] = {
        {"<plist><dict><key>a</key><string>x</string>", "malformed"},
        {"<plist><dict><key>a</key></dict></plist>", "no value"},
        {"<plist><dict><string>x</string></dict></plist>", "key"},
        {"<plist><integer>12abc</integer></plist>", "integer"},
        {"<plist><real></real></plist>", "real"},
        {"<plist><array><blob/></array></plist>", "blob"},
        {"<plist></plist>", "empty"},
        {"", "malformed"},
    };
    for (const auto& [xml, mention] : cases) {
        std::string error;
        EXPECT_FALSE(parsePlist(xml, &error)) << xml;
        EXPECT_NE(error.find(mention), std::string::npos) << xml << " -> " << error;
    }
}

TEST(Plist, GeometryStrings) {
    EXPECT_EQ(parsePlistPoint("{1,2}"), (Vec2{1, 2}));
    EXPECT_EQ(parsePlistPoint(" { -1.5 , 2e1 } "), (Vec2{-1.5, 20}));
    EXPECT_EQ(parsePlistSize("{64,32}"), (Size{64, 32}));
    EXPECT_EQ(parsePlistRect("{{2,4},{30,40}}"), (Rect{2, 4, 30, 40}));
    // The parser accepts a negative size; dealing with one is left to the frame cache, which
    // clamps it and warns.
    EXPECT_EQ(parsePlistRect("{ {0, 0} , {1.25,-3} }"), (Rect{0, 0, 1.25, -3}));
    // The whole string has to match: a missing brace, a missing or extra number, or text after the
    // closing brace each give no result.
    for (const char* bad : {"", "{}", "{1}", "{1,2,3}", "{1,2", "1,2", "{a,2}", "{1,2}x", "{1,,2}"})
        EXPECT_FALSE(parsePlistPoint(bad)) << bad;
    for (const char* bad : {"{1,2}", "{{1,2},{3}}", "{{1,2},{3,4}", "{{1,2}{3,4}}", "{{1,2},{3,4}}}"})
        EXPECT_FALSE(parsePlistRect(bad)) << bad;
}

// ---- SpriteFrameCache ----

std::string atlasPlist(const std::string& framesXml, const std::string& metadataXml) {
    // The pieces are pasted in as they are, so callers must pass well-formed key and value pairs
    // with any escaping already done.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           framesXml + "</dict><key>metadata</key><dict>" + metadataXml + "</dict></dict></plist>";
}

// Both frames fit the 80x80 sheet, so they load without clamping. The rotated one is stored as
// 20x10, its size before rotation.
const char* kFormat2Frames = R"(
    <key>run_01.png</key><dict>
        <key>frame</key><string>{{2,4},{30,40}}</string>
        <key>offset</key><string>{1,-2}</string>
        <key>rotated</key><false/>
        <key>sourceColorRect</key><string>{{6,3},{30,40}}</string>
        <key>sourceSize</key><string>{40,50}</string>
    </dict>
    <key>run_02.png</key><dict>
        <key>frame</key><string>{{34,4},{20,10}}</string>
        <key>offset</key><string>{0,0}</string>
        <key>rotated</key><true/>
        <key>sourceColorRect</key><string>{{0,0},{20,10}}</string>
        <key>sourceSize</key><string>{20,10}</string>
    </dict>)";

// Carries the same facts as format 2 under other key names, plus a list of aliases. It adds three
// names to the cache: star.png, star_alias.png and moon.png.
const char* kFormat3Frames = R"(
    <key>star.png</key><dict>
        <key>aliases</key><array><string>star_alias.png</string></array>
        <key>spriteOffset</key><string>{-1.5,2}</string>
        <key>spriteSize</key><string>{12,14}</string>
        <key>spriteSourceSize</key><string>{16,18}</string>
        <key>textureRect</key><string>{{50,60},{12,14}}</string>
        <key>textureRotated</key><true/>
    </dict>
    <key>moon.png</key><dict>
        <key>spriteOffset</key><string>{0,0}</string>
        <key>spriteSize</key><string>{8,8}</string>
        <key>spriteSourceSize</key><string>{8,8}</string>
        <key>textureRect</key><string>{{0,0},{8,8}}</string>
        <key>textureRotated</key><false/>
    </dict>)";

class SpriteFrameFiles : public TextureFiles {
protected:
    void SetUp() override {
        // The base version comes first, as it sets up the root, search path and log that loading
        // the sheet relies on.
        TextureFiles::SetUp();
        writePng("res/atlas/sheet.png", Image(80, 80, {0, 0, 0, 255}));
    }
    // Must be declared before the frame cache, whose constructor takes it. Destruction runs the
    // other way round, so the frame cache goes first.
    TextureCache textures{files};
    SpriteFrameCache frames{textures, files};
};

TEST_F(SpriteFrameFiles, Format2FramesKeepPlistGeometry) {
    write("res/atlas/hero.plist",
          atlasPlist(kFormat2Frames, "<key>format</key><integer>2</integer>"
                                     "<key>textureFileName</key><string>sheet.png</string>"
                                     "<key>size</key><string>{64,64}</string>"));
    ASSERT_TRUE(frames.addFramesWithFile("atlas/hero.plist"));
    EXPECT_TRUE(frames.isFileLoaded("atlas//hero.plist"));
    EXPECT_EQ(frames.size(), 2u);

    auto run1 = frames.get("run_01.png");
    ASSERT_TRUE(run1);
    EXPECT_EQ(run1->name, "run_01.png");
    // The name in the metadata is taken relative to the plist's folder: "sheet.png" beside
    // "atlas/hero.plist" becomes "atlas/sheet.png". The frame shares the texture cache's object.
    EXPECT_EQ(run1->texture, textures.get("atlas/sheet.png"));
    EXPECT_EQ(run1->rect, (Rect{2, 4, 30, 40}));
    EXPECT_FALSE(run1->rotated);
    EXPECT_EQ(run1->offset, (Vec2{1, -2}));
    EXPECT_EQ(run1->originalSize, (Size{40, 50}));

    auto run2 = frames.get("run_02.png");
    ASSERT_TRUE(run2);
    EXPECT_TRUE(run2->rotated);
    EXPECT_EQ(run2->rect, (Rect{34, 4, 20, 10}));  // unrotated size, as stored
    EXPECT_EQ(run2->texture, run1->texture);
    EXPECT_EQ(frames.get("run_03.png"), nullptr);
}

TEST_F(SpriteFrameFiles, Format3FramesWithRotationAndAliases) {
    write("res/atlas/sky.plist", atlasPlist(kFormat3Frames, "<key>format</key><integer>3</integer>"
                                                             "<key>textureFileName</key><string>sheet.png</string>"));
    ASSERT_TRUE(frames.addFramesWithFile("atlas/sky.plist"));
    auto star = frames.get("star.png");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->rect, (Rect{50, 60, 12, 14}));
    EXPECT_TRUE(star->rotated);
    EXPECT_EQ(star->offset, (Vec2{-1.5, 2}));
    EXPECT_EQ(star->originalSize, (Size{16, 18}));
    // An alias leads to the same frame object, not to a copy.
    EXPECT_EQ(frames.get("star_alias.png"), star);
    auto moon = frames.get("moon.png");
    ASSERT_TRUE(moon);
    EXPECT_FALSE(moon->rotated);
    EXPECT_EQ(moon->rect, (Rect{0, 0, 8, 8}));
}

TEST_F(SpriteFrameFiles, FramesOutsideTheTextureAreClampedWithAWarning) {
    // Clamping keeps the part that overlaps the 80x80 sheet. A frame from 70 to 90 is cut at 80
    // and keeps 10; one from -5 to 5 starts at 0 and keeps 5. Negative sizes and non-finite
    // numbers become 0, and a frame wholly outside ends up empty at the corner.
    struct Case {
        const char* rect;
        Rect clamped;
        const char* problem;
    } cases[] = {
        {"{{70,70},{20,20}}", {70, 70, 10, 10}, "outside its 80x80 texture"},
        {"{{-5,0},{10,10}}", {0, 0, 5, 10}, "outside its 80x80 texture"},
        {"{{0,0},{-4,6}}", {0, 0, 0, 6}, "a negative size"},
        {"{{nan,0},{4,inf}}", {0, 0, 4, 0}, "not finite"},
        {"{{500,500},{8,8}}", {80, 80, 0, 0}, "outside its 80x80 texture"},
    };
    frames.setLog(&log);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rect);
        // Every case reuses the same file and frame name, so the log is emptied to let the count
        // below see this case alone.
        log.clear();
        write("res/atlas/odd.plist", atlasPlist(std::string("<key>odd.png</key><dict><key>frame</key><string>") + c.rect +
                                                    "</string></dict>",
                                                "<key>format</key><integer>2</integer>"
                                                "<key>textureFileName</key><string>sheet.png</string>"));
        ASSERT_TRUE(frames.addFramesWithFile("atlas/odd.plist"));
        auto f = frames.get("odd.png");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->rect, c.clamped);
        // One warning per frame, even when several of its numbers are bad, as in the case with
        // both nan and inf.
        ASSERT_EQ(log.printed().size(), 1u);
        EXPECT_NE(log.printed()[0].find("atlas atlas/odd.plist: frame odd.png has"), std::string::npos) << log.printed()[0];
        EXPECT_NE(log.printed()[0].find(c.problem), std::string::npos) << log.printed()[0];
    }
}

TEST_F(SpriteFrameFiles, Format0Frames) {
    write("res/atlas/old.plist",
          atlasPlist(R"(<key>dot</key><dict>
                <key>x</key><integer>3</integer><key>y</key><integer>5</integer>
                <key>width</key><integer>7</integer><key>height</key><integer>9</integer>
                <key>offsetX</key><real>0.5</real><key>offsetY</key><real>-1</real>
                <key>originalWidth</key><integer>-10</integer><key>originalHeight</key><integer>12</integer>
              </dict>)",
                     "<key>format</key><integer>0</integer>"));
    // Format 0 spells out each number under its own key. This metadata names no texture, so the
    // sheet is passed in; otherwise the cache would look for "atlas/old.png".
    ASSERT_TRUE(frames.addFramesWithFile("atlas/old.plist", "atlas/sheet.png"));
    auto dot = frames.get("dot");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->rect, (Rect{3, 5, 7, 9}));
    EXPECT_EQ(dot->offset, (Vec2{0.5, -1}));
    // The sign of the original size is dropped: -10 is read as 10.
    EXPECT_EQ(dot->originalSize, (Size{10, 12}));
}

TEST_F(SpriteFrameFiles, TexturePathIsChosenInOrder) {
    writePng("res/atlas/other.png", Image(8, 8));
    writePng("res/atlas/plain.png", Image(8, 8));
    const std::string withName = "<key>format</key><integer>2</integer><key>textureFileName</key><string>other.png</string>";
    write("res/atlas/named.plist", atlasPlist(kFormat2Frames, withName));
    write("res/atlas/plain.plist", atlasPlist(kFormat2Frames, "<key>format</key><integer>2</integer>"));
    struct Case {
        const char* plist;
        const char* textureArg;
        const char* wantKey;
    };
    const Case cases[] = {
        {"atlas/named.plist", "atlas/sheet.png", "atlas/sheet.png"},  // the argument first
        {"atlas/named.plist", "", "atlas/other.png"},                 // then metadata, beside the plist
        {"atlas/plain.plist", "", "atlas/plain.png"},                 // then the plist's own name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.plist) + " / " + c.textureArg);
        // Each load replaces run_01.png, so the key checked below belongs to the texture chosen in
        // this round.
        ASSERT_TRUE(frames.addFramesWithFile(c.plist, c.textureArg));
        auto f = frames.get("run_01.png");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->texture->key(), c.wantKey);
    }
}

TEST_F(SpriteFrameFiles, UnreadableAtlasesAddNothing) {
    // The frames themselves are usable here; it is the missing texture that makes the whole atlas
    // fail.
    write("res/atlas/notex.plist", atlasPlist(kFormat2Frames, "<key>textureFileName</key><string>gone.png</string>"));
    write("res/atlas/broken.plist", "<plist><dict><key>frames</key>");
    write("res/atlas/noframes.plist", "<plist><dict><key>metadata</key><dict/></dict></plist>");
    // An unknown format is refused outright, even though the frames and texture could be read.
    write("res/atlas/future.plist", atlasPlist(kFormat2Frames, "<key>format</key><integer>9</integer>"
                                                                "<key>textureFileName</key><string>sheet.png</string>"));
    for (const char* plist : {"atlas/missing.plist", "atlas/notex.plist", "atlas/broken.plist",
                              "atlas/noframes.plist", "atlas/future.plist"}) {
        EXPECT_FALSE(frames.addFramesWithFile(plist)) << plist;
        EXPECT_FALSE(frames.isFileLoaded(plist)) << plist;
    }
    EXPECT_EQ(frames.size(), 0u);
}

TEST_F(SpriteFrameFiles, BadFramesAreSkipped) {
    write("res/atlas/mixed.plist",
          atlasPlist(R"(<key>good</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>
                        <key>bad</key><dict><key>frame</key><string>{{0,0},{4}}</string></dict>
                        <key>odd</key><string>not a dict</string>)",
                     "<key>textureFileName</key><string>sheet.png</string>"));
    // A bad entry does not fail the atlas. The size "{4}" lacks its second number and the third
    // entry is no dictionary, so one frame of three is added.
    ASSERT_TRUE(frames.addFramesWithFile("atlas/mixed.plist"));
    EXPECT_EQ(frames.size(), 1u);
    auto good = frames.get("good");
    ASSERT_TRUE(good);
    EXPECT_EQ(good->originalSize, (Size{4, 4}));  // defaults to the rect's size
    EXPECT_EQ(good->offset, (Vec2{0, 0}));
}

TEST_F(SpriteFrameFiles, ReAddingReplacesFramesAndHeldOnesStayValid) {
    write("res/atlas/hero.plist", atlasPlist(kFormat2Frames, "<key>textureFileName</key><string>sheet.png</string>"));
    ASSERT_TRUE(frames.addFramesWithFile("atlas/hero.plist"));
    SpriteFramePtr old = frames.get("run_01.png");
    // Overwrites the plist on disk. Adding it again must read it afresh, although the file already
    // counts as loaded.
    write("res/atlas/hero.plist",
          atlasPlist(R"(<key>run_01.png</key><dict><key>frame</key><string>{{9,9},{1,1}}</string></dict>)",
                     "<key>textureFileName</key><string>sheet.png</string>"));
    ASSERT_TRUE(frames.addFramesWithFile("atlas/hero.plist"));
    EXPECT_NE(frames.get("run_01.png"), old);
    EXPECT_EQ(frames.get("run_01.png")->rect, (Rect{9, 9, 1, 1}));
    // Replacing puts a new object in the cache and leaves the old one untouched for whoever holds
    // it.
    EXPECT_EQ(old->rect, (Rect{2, 4, 30, 40}));
    EXPECT_TRUE(frames.get("run_02.png"));  // frames not in the new version stay
}

TEST_F(SpriteFrameFiles, RemoveFramesFromFileLeavesOthers) {
    write("res/atlas/hero.plist", atlasPlist(kFormat2Frames, "<key>textureFileName</key><string>sheet.png</string>"));
    write("res/atlas/sky.plist", atlasPlist(kFormat3Frames, "<key>textureFileName</key><string>sheet.png</string>"));
    ASSERT_TRUE(frames.addFramesWithFile("atlas/hero.plist"));
    ASSERT_TRUE(frames.addFramesWithFile("atlas/sky.plist"));
    auto manual = std::make_shared<SpriteFrame>();
    frames.add("run_02.png", manual);  // replaces the atlas's frame of that name
    // Two names from the first atlas and three from the second, alias included. The manual frame
    // took over an existing name, so it adds none.
    ASSERT_EQ(frames.size(), 5u);

    frames.removeFramesFromFile("atlas/hero.plist");
    EXPECT_FALSE(frames.isFileLoaded("atlas/hero.plist"));
    EXPECT_TRUE(frames.isFileLoaded("atlas/sky.plist"));
    EXPECT_EQ(frames.get("run_01.png"), nullptr);
    // Removal goes by which file a frame came from, not just by the names in the plist. The manual
    // frame no longer belongs to the atlas and stays, so five names drop by one.
    EXPECT_EQ(frames.get("run_02.png"), manual);
    EXPECT_TRUE(frames.get("star.png"));
    EXPECT_EQ(frames.size(), 4u);

    frames.removeAll();
    EXPECT_EQ(frames.size(), 0u);
    EXPECT_FALSE(frames.isFileLoaded("atlas/sky.plist"));
}

TEST_F(SpriteFrameFiles, RemoveUnusedDropsOnlyUnheldFrames) {
    write("res/atlas/hero.plist", atlasPlist(kFormat2Frames, "<key>textureFileName</key><string>sheet.png</string>"));
    write("res/atlas/sky.plist", atlasPlist(kFormat3Frames, "<key>textureFileName</key><string>sheet.png</string>"));
    ASSERT_TRUE(frames.addFramesWithFile("atlas/hero.plist"));
    ASSERT_TRUE(frames.addFramesWithFile("atlas/sky.plist"));
    SpriteFramePtr held = frames.get("run_01.png");
    frames.removeUnused();
    EXPECT_EQ(frames.get("run_01.png"), held);
    EXPECT_EQ(frames.get("run_02.png"), nullptr);
    // The cache itself holds this frame twice, once per name, so a test for a single owner would
    // wrongly keep it.
    EXPECT_EQ(frames.get("star.png"), nullptr);  // held only by the cache, under two names
    EXPECT_EQ(frames.get("star_alias.png"), nullptr);
    EXPECT_EQ(frames.size(), 1u);
    // A file counts as loaded while at least one of its frames remains; the second atlas has lost
    // all of its own.
    EXPECT_TRUE(frames.isFileLoaded("atlas/hero.plist"));
    EXPECT_FALSE(frames.isFileLoaded("atlas/sky.plist"));

    // The atlas texture stays in use while a frame holds it.
    textures.removeUnused();
    EXPECT_TRUE(textures.contains("atlas/sheet.png"));
    // The order matters from here: the frame has to go before its texture can. Cleaning the
    // textures first would find the sheet still held by the cached frame and keep it.
    held.reset();
    frames.removeUnused();
    textures.removeUnused();
    EXPECT_EQ(frames.size(), 0u);
    EXPECT_EQ(textures.size(), 0u);
}

}  // namespace
}  // namespace engine
