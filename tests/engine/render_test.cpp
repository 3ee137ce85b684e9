// Frames drawn with the software renderer, checked pixel by pixel; the label back end.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/drawlist.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/screen.h"
#include "engine/sdl_window.h"
#include "engine/soft_renderer.h"
#include "engine/texture_cache.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {

// All five have alpha 255, which matters because near() compares alpha as well as the three colour
// channels.
constexpr Color4 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

// Quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
TexturePtr quadrants(Context& ctx, int side = 40) {
    // Row 0 is the top of the image, while design coordinates grow upwards. With side 40, the
    // texel at (5, 5) is red, and it shows in the upper left of an unrotated sprite.
    Image im(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            bool top = y < side / 2, left = x < side / 2;
            im.set(x, y, top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite));
        }
    auto t = ctx.textures().add("test:quadrants", std::move(im));
    // Bilinear filtering would mix colours along the borders between quadrants. With it off, each
    // probe inside a quadrant reads one pure colour.
    t->params.linear = false;
    return t;
}

// The image is moved into the texture cache, so the caller must not use it afterwards. Filter and
// wrap mode are set after the add, on the texture that it returns.
TexturePtr plain(Context& ctx, const std::string& key, Image im, bool linear, bool repeat) {
    auto t = ctx.textures().add(key, std::move(im));
    t->params.linear = linear;
    t->params.repeat = repeat;
    return t;
}

::testing::AssertionResult near(Color4 got, Color4 want, int tol = 1) {
    // The parameters are int so that a difference can go below zero before abs. The tolerance is
    // inclusive: with tol 1, 127 matches 128 and 126 does not.
    auto d = [](int a, int b) { return std::abs(a - b); };
    if (d(got.r, want.r) <= tol && d(got.g, want.g) <= tol && d(got.b, want.b) <= tol && d(got.a, want.a) <= tol)
        return ::testing::AssertionSuccess();
    // The int casts make the channels print as numbers, since a byte-sized channel would stream as
    // a character.
    return ::testing::AssertionFailure() << "got (" << int(got.r) << "," << int(got.g) << "," << int(got.b) << ","
                                         << int(got.a) << ") want (" << int(want.r) << "," << int(want.g) << ","
                                         << int(want.b) << "," << int(want.a) << ")";
}

class RenderTest : public testing_support::EngineFixture {
protected:
    // Collects the quads of the current scene into a fresh list and rasterises them, using the
    // director's screen as the design size. It does not step time itself: a test that needs time
    // to pass calls frame() first.
    Image render(Color4 background = kBlack, int w = 960, int h = 540) {
        DrawList list;
        ctx.director().render(list);
        return renderImage(list, w, h, ctx.director().screen, background);
    }
    // The pixel under a design point on a 960 x 540 frame.
    static Color4 at(const Image& im, double x, double y) { return im.at(int(std::floor(x)), int(std::floor(540 - y))); }
};

// ---- sprites: anchors, rotations, flips, scale ----

struct SpriteCase {
    const char* name;
    // A fraction of the sprite's size, measured from the bottom left. The anchor point is what
    // lands on the node's position, so with {1, 1} the sprite lies below and to the left of it.
    Vec2 anchor;
    // Degrees, clockwise when positive: at 90 the red quadrant moves from top left to top right.
    double rotation;
    bool flipX, flipY;
    double scale;
    // Design points, y upwards, with the colour expected there. They assume the sprite stands at
    // (200, 200), where the test puts it.
    std::vector<std::pair<Vec2, Color4>> probes;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const SpriteCase& c, std::ostream* os) { *os << c.name; }

// The fixture already brings the GoogleTest base class, so only the parameter interface is mixed
// in. TestWithParam would add a second Test base and make the conversion ambiguous.
class RenderSprite : public RenderTest, public ::testing::WithParamInterface<SpriteCase> {};

TEST_P(RenderSprite, PixelsLandWhereTheTransformPutsThem) {
    const SpriteCase& c = GetParam();
    auto s = Node::make<Sprite>();
    s->setTexture(quadrants(ctx));
    s->setAnchor(c.anchor);
    s->setRotation(c.rotation);
    s->setFlippedX(c.flipX);
    s->setFlippedY(c.flipY);
    s->setScale(c.scale);
    s->setPosition(200, 200);
    scene->addChild(s);
    Image im = render();
    for (auto& [p, want] : c.probes) EXPECT_TRUE(near(at(im, p.x, p.y), want)) << "at " << p.x << "," << p.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderSprite,
    ::testing::Values(
        SpriteCase{"centre", {0.5, 0.5}, 0, false, false, 1,
                   {{{190, 210}, kRed}, {{210, 210}, kGreen}, {{190, 190}, kBlue}, {{210, 190}, kWhite},
                    {{223, 200}, kBlack}, {{200, 177}, kBlack}}},
        SpriteCase{"bottomLeft", {0, 0}, 0, false, false, 1,
                   {{{210, 230}, kRed}, {{230, 210}, kWhite}, {{197, 210}, kBlack}, {{210, 197}, kBlack}}},
        SpriteCase{"topRight", {1, 1}, 0, false, false, 1,
                   {{{170, 190}, kRed}, {{190, 170}, kWhite}, {{203, 190}, kBlack}, {{190, 203}, kBlack}}},
        SpriteCase{"quarterTurnClockwise", {0.5, 0.5}, 90, false, false, 1,
                   {{{210, 210}, kRed}, {{210, 190}, kGreen}, {{190, 190}, kWhite}, {{190, 210}, kBlue}}},
        SpriteCase{"eighthTurn", {0.5, 0.5}, 45, false, false, 1,
                   {{{200, 225}, kRed}, {{225, 200}, kGreen}, {{222, 222}, kBlack}, {{178, 178}, kBlack}}},
        SpriteCase{"flippedX", {0.5, 0.5}, 0, true, false, 1,
                   {{{210, 210}, kRed}, {{190, 210}, kGreen}, {{210, 190}, kBlue}, {{190, 190}, kWhite}}},
        SpriteCase{"flippedY", {0.5, 0.5}, 0, false, true, 1,
                   {{{190, 190}, kRed}, {{210, 190}, kGreen}, {{190, 210}, kBlue}, {{210, 210}, kWhite}}},
        SpriteCase{"doubled", {0.5, 0.5}, 0, false, false, 2,
                   {{{165, 235}, kRed}, {{235, 165}, kWhite}, {{243, 200}, kBlack}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- opacity cascade ----

TEST_F(RenderTest, HalfTransparentChildUnderFadedParentDrawsAtTheProduct) {
    auto white = plain(ctx, "test:white", Image(8, 8, kWhite), true, false);
    auto parent = Node::make<Sprite>();
    parent->setTexture(white);
    parent->setScale(5);  // 40 x 40
    parent->setPosition(100, 100);
    parent->setOpacity(128);
    scene->addChild(parent);
    auto child = Node::make<Sprite>();
    child->setTexture(white);
    // The child is placed from the parent's bottom left corner, which is at world (80, 80), and
    // the parent's scale applies to the offset: 80 + 20 * 5 = 180 and 80 + 4 * 5 = 100. The child
    // inherits the scale of 5 too.
    child->setPosition(20, 4);  // parent-local: world (180, 100), 40 x 40
    child->setOpacity(128);
    parent->addChild(child);
    Image im = render();
    // Integer division gives 16384 / 255 = 64. White at that opacity over black leaves a grey of
    // 64, against 128 for the parent.
    int drawn = 128 * 128 / 255;
    uint8_t parentGrey = 128, childGrey = uint8_t(drawn);
    EXPECT_TRUE(near(at(im, 100, 100), {parentGrey, parentGrey, parentGrey, 255}));
    EXPECT_TRUE(near(at(im, 180, 100), {childGrey, childGrey, childGrey, 255}));
    // The parent ends at x = 120 and the child starts at 160. This gap shows that the two do not
    // overlap, so neither grey above is a blend of both sprites.
    EXPECT_TRUE(near(at(im, 140, 100), kBlack));
}

// ---- colour layers and the fade transition ----

TEST_F(RenderTest, ColorLayerMaskDarkensOnlyItsBox) {
    // The order of -1 puts the white layer behind the mask, which is added with the default order.
    scene->addChild(Node::make<ColorLayer>(kWhite, Size{960, 540}), -1);
    // The layer is placed by its bottom left corner, so it covers x 100 to 300 and y 100 to 200.
    // The probes sit about one unit either side of these edges. Black at alpha 128 leaves 255 * (1
    // - 128 / 255) = 127 of the white.
    auto mask = Node::make<ColorLayer>(Color4{0, 0, 0, 128}, Size{200, 100});
    mask->setPosition(100, 100);
    scene->addChild(mask);
    Image im = render();
    EXPECT_TRUE(near(at(im, 150, 150), {127, 127, 127, 255}));
    EXPECT_TRUE(near(at(im, 299, 199), {127, 127, 127, 255}));
    EXPECT_TRUE(near(at(im, 301, 150), kWhite));
    EXPECT_TRUE(near(at(im, 150, 201), kWhite));
    EXPECT_TRUE(near(at(im, 99, 99), kWhite));
}

// The first half of the transition fades the old scene to the given colour and the second half
// fades the new scene in from it. At 60 frames a second, frame 15 is halfway through the first
// half, so red has fallen to about 127; frame 45 shows green at the same level.
TEST_F(RenderTest, FadeTransitionDarkensToTheColourAtItsMidpoint) {
    scene->addChild(Node::make<ColorLayer>(kRed, Size{960, 540}));
    auto next = Node::make<Scene>();
    next->addChild(Node::make<ColorLayer>(kGreen, Size{960, 540}));
    ctx.director().replaceScene(next, Transition{"fade", 1.0, {0, 0, 0}});
    // Frames into the one-second fade and the colour in the middle of the screen.
    const std::vector<std::pair<int, Color4>> timeline = {
        {15, {127, 0, 0, 255}}, {30, kBlack}, {45, {0, 127, 0, 255}}, {60, kGreen}};
    int done = 0;
    for (auto& [frames, want] : timeline) {
        // The timeline holds totals since the start, so only the difference is advanced: 15 frames
        // on each pass here.
        frame(frames - done);
        done = frames;
        EXPECT_TRUE(near(at(render(), 480, 270), want, 2)) << "after " << frames << " frames";
    }
}

// ---- sampling ----

struct SamplingCase {
    const char* name;
    bool linear, repeat;
    // Above 1 the texture rectangle runs past the image, which is where the wrap mode starts to
    // matter.
    double repeats;                 // texture widths across the sprite
    std::vector<std::pair<double, int>> probes;  // fraction across, expected grey
};
void PrintTo(const SamplingCase& c, std::ostream* os) { *os << c.name; }

class RenderSampling : public RenderTest, public ::testing::WithParamInterface<SamplingCase> {};

TEST_P(RenderSampling, FilterAndWrapFollowTheTextureParameters) {
    const SamplingCase& c = GetParam();
    Image im(2, 1);
    im.set(0, 0, kBlack);
    im.set(1, 0, kWhite);
    auto s = Node::make<Sprite>();
    // The rectangle is measured in texels. For two repeats it is 4 texels wide on an image of 2,
    // so the right half of the sprite samples outside the image.
    s->setTexture(plain(ctx, "test:bw", std::move(im), c.linear, c.repeat), Rect(0, 0, 2 * c.repeats, 1));
    s->setAnchor({0, 0});
    // The scale cancels the rectangle's width, so the sprite is 400 x 50 in every case: 4 texels *
    // 100, or 2 texels * 200. A fraction f then lies at x = 100 + 400 * f, and y = 125 is the
    // middle of its height.
    s->setScale(400 / (2 * c.repeats), 50);
    s->setPosition(100, 100);
    scene->addChild(s);
    Image out = render();
    for (auto& [f, grey] : c.probes) {
        uint8_t g = uint8_t(grey);
        // A probe reads a whole pixel, whose centre can lie half a pixel from the exact fraction.
        // On the bilinear ramp, which climbs 255 over 200 pixels, that shifts the grey by less
        // than 1, well within the tolerance of 3.
        EXPECT_TRUE(near(at(out, 100 + 400 * f, 125), {g, g, g, 255}, 3)) << "at fraction " << f;
    }
}

// With one repeat the texel centres lie at fractions 0.25 and 0.75. At 0.375 the sample is a
// quarter of the way between them, so the grey is 255 / 4, about 64; outside the centres the edge
// texel holds. With two repeats, 0.625 falls in the third texel: repeating gives black again,
// clamping stays on the last, white one.
INSTANTIATE_TEST_SUITE_P(
    Cases, RenderSampling,
    ::testing::Values(
        SamplingCase{"nearest", false, false, 1, {{0.25, 0}, {0.495, 0}, {0.505, 255}, {0.75, 255}}},
        SamplingCase{"bilinearBlendsBetweenTexelCentres", true, false, 1,
                     {{0.1, 0}, {0.25, 0}, {0.375, 64}, {0.5, 128}, {0.625, 191}, {0.75, 255}, {0.9, 255}}},
        SamplingCase{"repeat", false, true, 2, {{0.125, 0}, {0.375, 255}, {0.625, 0}, {0.875, 255}}},
        SamplingCase{"clampStretchesTheEdge", false, false, 2, {{0.125, 0}, {0.375, 255}, {0.625, 255}, {0.875, 255}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- blending ----

TEST(RenderBlend, StraightAlphaIsKeptOverATransparentImage) {
    DrawList list;
    // The quad fills the design screen, so it also fills the 96 x 54 image, which shows the same
    // design size at a tenth of the scale.
    list.add(makeQuad(Affine{}, {0, 0, 960, 540}, {255, 0, 0, 128}));
    Image im = renderImage(list, 96, 54, {960, 540}, {0, 0, 0, 0});
    // The red channel must stay 255. A renderer that stored colour multiplied by alpha would give
    // 128 here.
    EXPECT_TRUE(near(im.at(10, 10), {255, 0, 0, 128}));
    // The list still holds the red quad, so the second picture is drawn from scratch with red
    // first and blue over it.
    list.add(makeQuad(Affine{}, {0, 0, 960, 540}, {0, 0, 255, 128}));
    im = renderImage(list, 96, 54, {960, 540}, {0, 0, 0, 0});
    // 0.5 blue over 0.5 red: alpha 0.75, colour two thirds blue.
    EXPECT_TRUE(near(im.at(10, 10), {85, 0, 170, 191}, 2));
}

TEST(RenderBlend, TintMultipliesTheTexture) {
    Context ctx;
    auto t = ctx.textures().add("t", Image(4, 4, {200, 100, 255, 255}));
    DrawList list;
    list.add(makeQuad(Affine{}, {0, 0, 960, 540}, {255, 128, 0, 255}, t));
    Image im = renderImage(list, 96, 54);
    // Each channel is texture * tint / 255: 200 * 255 / 255 = 200, 100 * 128 / 255 = 50 and 255 *
    // 0 = 0.
    EXPECT_TRUE(near(im.at(40, 20), {200, 50, 0, 255}));
}

// A half-transparent quad must cover each pixel once: no seam along the diagonal of its two triangles.
TEST(RenderBlend, HalfTransparentQuadHasNoSeam) {
    for (double rotation : {0.0, 30.0, 45.0, 90.0}) {
        Affine m{};
        double r = degToRad(rotation);
        m.a = std::cos(r);
        m.b = -std::sin(r);
        m.c = std::sin(r);
        m.d = std::cos(r);
        m.tx = 100.5;  // corners on pixel centres: the diagonal runs through centres exactly
        m.ty = 100.5;
        DrawList list;
        list.add(makeQuad(m, {0, 0, 40, 40}, {255, 255, 255, 128}));
        Image im = renderImage(list, 960, 540);
        Vec2 centre = m.apply({20, 20});
        // The middle of the quad, which lies on the diagonal, serves as the reference for the
        // other pixels.
        Color4 want = im.at(int(centre.x), int(540 - centre.y));
        // The reference is checked first, since the count below would also be zero if the whole
        // quad had one wrong colour. White at 128 over black gives 128; a pixel covered twice
        // would be about 192, a missed one 0.
        ASSERT_TRUE(near(want, {128, 128, 128, 255})) << rotation;
        int odd = 0;
        Affine inv = m.inverse();
        // The window reaches at least 60 units from the quad's origin at (100.5, 100.5) in every
        // direction. The farthest corner is 40 * 1.414 = 56.6 units away, so the quad stays inside
        // at any of the rotations.
        for (int y = 340; y < 500; ++y)
            for (int x = 40; x < 200; ++x) {
                // Takes the pixel's centre, flips y from image rows to design units and maps it
                // back into the unrotated quad, where the inside test is a plain range check.
                Vec2 local = inv.apply({x + 0.5, 540 - (y + 0.5)});
                // Pixels within one unit of an outer edge are left out. The comparison after this
                // is exact, and it concerns the inside of the quad only.
                if (local.x < 1 || local.y < 1 || local.x > 39 || local.y > 39) continue;
                if (!(im.at(x, y) == want)) ++odd;
            }
        EXPECT_EQ(odd, 0) << "rotation " << rotation;
    }
}

TEST(RenderBlend, NeighbouringQuadsNeitherOverlapNorLeaveGaps) {
    DrawList list;
    // The width of 10.25 moves each edge to another position within a pixel. The third quad starts
    // at 120.5, exactly on a pixel centre, which must go to one of the two neighbours and not to
    // both. An overlap would read about 192 and a gap 0, so 128 rules out either.
    for (int i = 0; i < 10; ++i) list.add(makeQuad(Affine{}, {100 + i * 10.25, 100, 10.25, 30.5}, {255, 255, 255, 128}));
    Image im = renderImage(list, 960, 540);
    for (int x = 101; x < 200; ++x) EXPECT_TRUE(near(im.at(x, 540 - 110), {128, 128, 128, 255})) << x;
}

// Rows are shared out between threads: the picture must not depend on how many.
TEST_F(RenderTest, BusyFrameIsTheSameWhateverTheThreadCount) {
    Image im(32, 32);
    // The largest index is 31, so the colours reach 248 and the alpha runs from 100 to 224; none
    // of the byte casts wraps.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) im.set(x, y, {uint8_t(x * 8), uint8_t(y * 8), 90, uint8_t(100 + x * 4)});
    auto tex = plain(ctx, "test:busy", std::move(im), true, false);
    // Positions, angles, scales and tints come from the index by modulus, so the scene is crowded
    // and varied yet identical on every run. Opacity spans 140 to 255, which makes the order of
    // blending show in the result.
    for (int i = 0; i < 120; ++i) {
        auto s = Node::make<Sprite>();
        s->setTexture(tex);
        s->setPosition(30 + (i * 37) % 900, 30 + (i * 53) % 480);
        s->setRotation(i * 17);
        s->setScale(0.5 + (i % 5) * 0.4);
        s->setOpacity(140 + i % 116);
        s->setColor({255, uint8_t(120 + i % 136), uint8_t(200 + i % 56)});
        scene->addChild(s);
    }
    DrawList list;
    // The list is collected once and shared by every renderer below, so a difference between
    // pictures can only come from drawing.
    ctx.director().render(list);
    std::vector<uint8_t> first;
    // The single-threaded picture comes first and becomes the reference. 540 rows divide evenly by
    // 2, 3 and 4 but not by 7, so uneven shares are covered as well.
    for (int threads : {1, 2, 3, 4, 7}) {
        SoftRenderer r(960, 540);
        r.setThreads(threads);
        r.clear(kBlack);
        r.draw(list);
        if (first.empty()) first = r.image().pixels;
        else EXPECT_TRUE(r.image().pixels == first) << threads << " threads";
    }
    // The serial path (one quad at a time) draws the same picture.
    SoftRenderer one(960, 540);
    one.clear(kBlack);
    // The quads must be drawn in list order, because blending translucent quads depends on it.
    for (const Quad& q : list.quads()) one.drawQuad(q);
    EXPECT_TRUE(one.image().pixels == first);
}

// ---- viewport ----

TEST(RenderViewport, DesignScreenScalesAndLetterboxes) {
    DrawList list;
    list.add(makeQuad(Affine{}, {100, 100, 200, 100}, kRed));
    // At half scale the quad covers columns 50 to 150 and, counted from the top, rows 170 to 220.
    // Column 45 is just left of it and row 165 just above it.
    Image half = renderImage(list, 480, 270);
    EXPECT_TRUE(near(half.at(60, 210), kRed));  // design (121, 119)
    EXPECT_TRUE(near(half.at(45, 210), kBlack));
    EXPECT_TRUE(near(half.at(60, 165), kBlack));

    DrawList full;
    full.add(makeQuad(Affine{}, {0, 0, 960, 540}, kWhite));
    Image tall = renderImage(full, 960, 640);  // 50-pixel bars above and below
    EXPECT_TRUE(near(tall.at(10, 10), kBlack));
    EXPECT_TRUE(near(tall.at(10, 60), kWhite));
    EXPECT_TRUE(near(tall.at(10, 585), kWhite));
    EXPECT_TRUE(near(tall.at(10, 600), kBlack));
}

TEST(RenderViewport, PixelAndDesignPointsRoundTrip) {
    // The smaller of 1280 / 960 and 800 / 540 sets the scale, 1.333, so the picture is 720 pixels
    // high and the remaining 80 are split into bars of 40.
    Viewport v = Viewport::fit({960, 540}, 1280, 800);
    EXPECT_EQ(v.pixels, Rect(0, 40, 1280, 720));
    Vec2 d = v.toDesign(v.toPixel({123, 45}));
    EXPECT_NEAR(d.x, 123, 1e-9);
    EXPECT_NEAR(d.y, 45, 1e-9);
    // Pixel rows count downwards and design y upwards, so the top left pixel of the picture maps
    // to the full design height.
    Vec2 topLeft = v.toDesign({0, 40});
    EXPECT_NEAR(topLeft.x, 0, 1e-9);
    EXPECT_NEAR(topLeft.y, 540, 1e-9);
}

struct ScreenCase {
    int w, h;
    Size want;
};

// The design screen does not shrink below 960 x 540; it grows along one axis to match the window's
// shape. 2000 x 1000 is wider than 16:9, so the height stays 540 and the width becomes 1080. 1024
// x 768 is narrower, so the width stays 960 and the height becomes 720. A window with zero width
// gets the plain 960 x 540.
TEST(RenderScreen, DesignScreenForWindowShapes) {
    const std::vector<ScreenCase> cases = {
        {960, 540, {960, 540}},  {1920, 1080, {960, 540}}, {2000, 1000, {1080, 540}},
        {1024, 768, {960, 720}}, {800, 600, {960, 720}},   {540, 960, {960, 960.0 * 960 / 540}},
        {2340, 1080, {1170, 540}}, {0, 100, {960, 540}}};
    for (auto& c : cases) {
        Size s = designScreenFor(c.w, c.h);
        EXPECT_NEAR(s.width, c.want.width, 1e-9) << c.w << "x" << c.h;
        EXPECT_NEAR(s.height, c.want.height, 1e-9) << c.w << "x" << c.h;
    }
}

// ---- the SDL back end draws what the software renderer draws ----

TEST_F(RenderTest, SdlWindowMatchesTheSoftwareRenderer) {
    // This must come before the window is opened, because SDL reads the variable when video
    // starts. The final 0 keeps a driver that the environment has already chosen.
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 0);
    std::string error;
    auto window = SdlWindow::open({"render test", 480, 270, false}, &error);
    if (!window) GTEST_SKIP() << "no SDL video: " << error;
    scene->addChild(Node::make<ColorLayer>(Color4{30, 60, 90, 255}, Size{960, 540}), -1);
    auto a = Node::make<Sprite>();
    a->setTexture(quadrants(ctx));
    a->setScale(3);
    a->setRotation(30);
    a->setPosition(200, 300);
    scene->addChild(a);
    Image bw(2, 2);
    bw.set(0, 0, kWhite);
    bw.set(1, 1, kWhite);
    bw.set(1, 0, kRed);
    bw.set(0, 1, kRed);
    auto tiles = Node::make<Sprite>();
    // 8 x 6 texels of a 2 x 2 image repeat it four times across and three times down, which makes
    // the SDL side handle wrapping together with a flip.
    tiles->setTexture(plain(ctx, "test:checker", std::move(bw), false, true), Rect(0, 0, 8, 6));
    tiles->setScale(30);
    tiles->setPosition(650, 250);
    tiles->setFlippedX(true);
    scene->addChild(tiles);
    auto veil = Node::make<ColorLayer>(Color4{255, 255, 0, 100}, Size{300, 120});
    veil->setPosition(100, 50);
    scene->addChild(veil);

    DrawList list;
    ctx.director().render(list);
    int w = 0, h = 0;
    // The output size is asked for instead of assumed, and the software picture is made to that
    // size so the two can be compared pixel by pixel.
    window->outputSize(w, h);
    ASSERT_GT(w, 0);
    Image soft = renderImage(list, w, h);
    window->render(list);
    auto read = window->readPixels();
    ASSERT_TRUE(read);
    ASSERT_EQ(read->width, soft.width);
    ASSERT_EQ(read->height, soft.height);
    // A pixel counts as different when a colour channel is off by more than 24; alpha is not
    // compared. At 480 x 270 the limit of one percent allows fewer than 1296 such pixels.
    int differ = 0;
    for (int y = 0; y < soft.height; ++y)
        for (int x = 0; x < soft.width; ++x) {
            Color4 p = soft.at(x, y), q = read->at(x, y);
            if (std::abs(p.r - q.r) > 24 || std::abs(p.g - q.g) > 24 || std::abs(p.b - q.b) > 24) ++differ;
        }
    // Only edge pixels may land differently.
    EXPECT_LT(differ, soft.width * soft.height / 100) << window->rendererName();
    EXPECT_GT(window->cachedTextureCount(), 0u);
}

// ---- labels ----

struct Ink {
    int count = 0;
    double meanX = 0, meanY = 0;  // design units
};

// Counts the pixels in the box that differ from the background and averages their centres. It
// assumes a 960 x 540 image, where one pixel is one design unit, and does not clip, so the box
// must lie within the image. The rows start from the box's maxY because image rows run downwards.
Ink inkIn(const Image& im, Rect box, Color4 background) {
    Ink ink;
    for (int y = int(std::floor(540 - box.maxY())); y < int(std::ceil(540 - box.minY())); ++y)
        for (int x = int(std::floor(box.minX())); x < int(std::ceil(box.maxX())); ++x)
            if (!(im.at(x, y) == background)) {
                ++ink.count;
                ink.meanX += x + 0.5;
                ink.meanY += 540 - (y + 0.5);
            }
    // With no ink the means stay 0, which avoids a division by zero but is no real position.
    // Callers that use the means must check count first.
    if (ink.count) {
        ink.meanX /= ink.count;
        ink.meanY /= ink.count;
    }
    return ink;
}

TEST_F(RenderTest, LabelDrawsItsTextInsideItsBox) {
    auto label = Label::create("Hello", 40);
    label->setTextColor(kWhite);
    label->setPosition(480, 270);
    scene->addChild(label);
    Size cs = label->contentSize();
    ASSERT_GT(cs.width, cs.height);
    ASSERT_GT(cs.height, 20);
    Rect box = label->worldBoundingBox();
    EXPECT_NEAR(box.midX(), 480, 1);
    EXPECT_NEAR(box.midY(), 270, 1);
    Image im = render();
    Ink inside = inkIn(im, box, kBlack);
    EXPECT_GT(inside.count, 100);
    Ink all = inkIn(im, {0, 0, 960, 540}, kBlack);
    // Equal counts over the whole frame and over the box show that no glyph is cut loose or drawn
    // past the measured size.
    EXPECT_EQ(all.count, inside.count);  // nothing outside the box
}

TEST_F(RenderTest, LabelRendersAgainOnlyWhenTextOrSizeChange) {
    auto label = Label::create("one", 30);
    scene->addChild(label);
    auto first = label->texture();
    ASSERT_TRUE(first);
    double w1 = label->contentSize().width;
    // Setting the values that the label already has must keep the very same texture, which the
    // pointer comparison below shows.
    label->setText("one");
    label->setFontSize(30);
    EXPECT_EQ(label->texture(), first);
    label->setText("one two three");
    EXPECT_NE(label->texture(), first);
    EXPECT_GT(label->contentSize().width, w1 * 2);
    double h30 = label->contentSize().height;
    label->setFontSize(60);
    EXPECT_GT(label->contentSize().height, h30 * 1.5);
    // Empty text leaves no texture and a zero size, so code that uses a label's texture must allow
    // for null.
    label->setText("");
    EXPECT_FALSE(label->texture());
    EXPECT_EQ(label->contentSize(), (Size{0, 0}));
}

TEST_F(RenderTest, MissingFontFallsBackToTheDefault) {
    // The path is set before the label is created, so the very first rendering has to cope with a
    // font that cannot be opened.
    ctx.service<TextService>().setFontPath("no/such/font.ttf");
    auto label = Label::create("abc", 30);
    scene->addChild(label);
    EXPECT_TRUE(label->texture());
}

struct AlignCase {
    HAlign h;
    VAlign v;
    int column, row;  // third of the box the ink sits in: 0 left/bottom, 1 middle, 2 right/top
};

TEST_F(RenderTest, LabelAlignsTextInsideItsDimensions) {
    const std::vector<AlignCase> cases = {
        {HAlign::Left, VAlign::Top, 0, 2},     {HAlign::Center, VAlign::Center, 1, 1},
        {HAlign::Right, VAlign::Bottom, 2, 0}, {HAlign::Left, VAlign::Bottom, 0, 0},
        {HAlign::Right, VAlign::Top, 2, 2}};
    auto label = Label::create("Hi", 24);
    label->setDimensions({600, 300});
    label->setPosition(480, 270);
    scene->addChild(label);
    // One label goes through all the cases, so the test also shows that a change of alignment
    // alone takes effect in the next picture.
    for (auto& c : cases) {
        label->setHorizontalAlignment(c.h);
        label->setVerticalAlignment(c.v);
        Rect box = label->worldBoundingBox();
        ASSERT_EQ(box.size, (Size{600, 300}));
        Ink ink = inkIn(render(), box, kBlack);
        ASSERT_GT(ink.count, 20);
        // The box is 600 x 300, so a third is 200 wide and 100 high. Ink centred 20 units from the
        // left gives 20 / 200 = 0, the left column. Rows count from the bottom, so top alignment
        // gives 2.
        EXPECT_EQ(int((ink.meanX - box.minX()) / 200), c.column) << int(c.h) << "," << int(c.v);
        EXPECT_EQ(int((ink.meanY - box.minY()) / 100), c.row) << int(c.h) << "," << int(c.v);
    }
}

TEST_F(RenderTest, LabelWrapsAtItsWidth) {
    auto label = Label::create("one two three four five six", 24);
    double oneLine = label->contentSize().height;
    // A height of 0 leaves the height to the text. The line breaks must show in contentSize() at
    // once, without a frame or a scene, and 2.5 times the height of one line means at least three
    // lines.
    label->setDimensions({120, 0});
    EXPECT_LE(label->contentSize().width, 120);
    EXPECT_GT(label->contentSize().height, oneLine * 2.5);
}

}  // namespace
