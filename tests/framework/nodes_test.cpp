/*
 * Exercises the framework layer over a live engine: hit tests between nodes and points, per-pixel
 * touch tests, image loading, scene changes, nodes made by registered name, and freeing of images.
 * Pictures are painted in memory and put in the texture cache under a key, and sprites then find
 * them by that key or through a named frame. Image rows count down from the top while node points
 * count up from the bottom, which the expected values of the touch tests depend on. Failed image
 * loads are read from the trapped messages, while failed node creation throws.
 */
#include <gtest/gtest.h>

#include "engine/error.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "framework/classes.h"
#include "framework/display.h"
#include "framework/framework.h"
#include "framework/node_boxes.h"
#include "framework/node_utils.h"
#include "framework/registry.h"
#include "framework/resources.h"
#include "support/engine_fixture.h"

namespace {

using namespace qx;
using engine::Vec2;

class FrameworkNodesTest : public testing_support::EngineFixture {
protected:
    // An 8 x 8 opaque picture whose top-left quarter (4 x 4) is transparent.
    engine::TexturePtr cornerPicture(const std::string& key) {
        engine::Image img(8, 8, {200, 10, 10, 255});
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) img.set(x, y, {0, 0, 0, 0});
        // The cache shares ownership with the caller. Tests of image freeing drop the returned
        // pointer so as not to hold the picture themselves.
        return ctx.textures().add(key, std::move(img));
    }
    std::shared_ptr<engine::Node> centredBox(double x, double y, double w, double h) {
        auto n = box(*scene, x, y, w, h);
        // box puts the bottom-left corner at the given point; with this anchor the point becomes
        // the centre, and turning or scaling spreads evenly around it.
        n->setAnchor({0.5, 0.5});
        return n;
    }
};

TEST_F(FrameworkNodesTest, CollisionUsesWorldBoxesOfRotatedAndScaledNodes) {
    auto a = centredBox(0, 0, 10, 10);   // spans -5..5
    auto b = centredBox(12, 0, 10, 10);  // spans 7..17
    // The gap runs from 5 to 7 on x, so a half width above 7 is needed to close it.
    EXPECT_FALSE(ND::detectCollision(a, b));
    a->setRotation(45);  // half width 7.07
    EXPECT_TRUE(ND::detectCollision(a, b));
    a->setRotation(0);
    a->setScale(1.5);  // half width 7.5
    // The same check is made through references here and through pointers elsewhere; both forms
    // must agree.
    EXPECT_TRUE(ND::detectCollision(*a, *b));
    a->setScale(1);
    // A scaled parent scales the child's world box.
    auto parent = box(*scene, 0, 100, 0, 0);
    // The child spans 0..10 before its parent is scaled, short of c at 14. In y the two overlap
    // throughout, so x alone decides.
    auto child = engine::Node::make<engine::Node>();
    child->setContentSize({10, 10});
    parent->addChild(child);
    auto c = centredBox(15, 105, 2, 2);  // 14..16
    EXPECT_FALSE(ND::detectCollision(child, c));
    parent->setScale(1.5);  // child spans 0..15
    EXPECT_TRUE(ND::detectCollision(child, c));
    // Touching edges count; a missing node never collides.
    auto d = centredBox(10, 0, 10, 10);  // 5..15 touches a's right edge
    EXPECT_TRUE(ND::detectCollision(a, d));
    EXPECT_FALSE(ND::detectCollision(a, nullptr));
}

TEST_F(FrameworkNodesTest, PointInNodeFollowsTheRotatedBoxExactly) {
    auto a = centredBox(0, 0, 10, 10);
    a->setRotation(45);  // a diamond: |x| + |y| <= 7.07
    EXPECT_TRUE(ND::isPointInNode(a, {6, 0}));
    // Each coordinate is below 7.07, but their sum is 9, so the point is past the slanted side.
    EXPECT_FALSE(ND::isPointInNode(a, {4.5, 4.5}));  // inside the bounding box, outside the node
    // A node scaled to nothing covers no point, not even its own position.
    a->setScale(0);
    EXPECT_FALSE(ND::isPointInNode(a, {0, 0}));
    EXPECT_FALSE(ND::isPointInNode(nullptr, {0, 0}));
}

TEST_F(FrameworkNodesTest, TouchInAlphaOnAPlainTextureWithFlips) {
    auto tex = cornerPicture("corner.png");
    struct Case { bool flipX, flipY; Vec2 local; bool transparent; };
    // Points are in the sprite's own units with y up, so {1, 7} reads pixel column 1, row 0. {3.9,
    // 4.1} reads column 3, row 3, the last transparent pixel on the diagonal. Outside the picture
    // counts as transparent.
    const Case cases[] = {
        {false, false, {1, 7}, true},    // top-left quarter
        {false, false, {7, 1}, false},
        {false, false, {5, 7}, false},
        {false, false, {3.9, 4.1}, true},
        {false, false, {0, 8}, true},    // the corner pixel itself, on the edge
        {false, false, {8, 0}, false},   // far edges belong to the last pixels
        {false, false, {9, 1}, true},    // outside the picture
        {true, false, {1, 7}, false},    // mirrored: the gap is now top-right
        {true, false, {7, 7}, true},
        {false, true, {1, 1}, true},     // upside down: bottom-left
        {false, true, {1, 7}, false},
        {true, true, {7, 1}, true},
    };
    // The answer must not depend on where or how the sprite stands, so each row is tried turned by
    // 30 degrees at two scales. The point goes out with toWorld and has to be mapped back to the
    // same pixel.
    for (double scale : {1.0, 2.5}) {
        for (auto& c : cases) {
            auto s = engine::Node::make<engine::Sprite>();
            s->setTexture(tex);
            s->setPosition(100, 100);
            s->setScale(scale);
            s->setRotation(30);
            s->setFlippedX(c.flipX);
            s->setFlippedY(c.flipY);
            scene->addChild(s);
            EXPECT_EQ(NodeUtils::isTouchInAlpha(s, s->toWorld(c.local)), c.transparent)
                << "flip " << c.flipX << c.flipY << " at " << c.local.x << "," << c.local.y << " scale " << scale;
            s->remove();
        }
    }
}

TEST_F(FrameworkNodesTest, TouchInAlphaWithoutAPicture) {
    auto plain = box(*scene, 0, 0, 50, 50);
    // With no picture to look at, the whole node counts as transparent, and so does a null node.
    EXPECT_TRUE(NodeUtils::isTouchInAlpha(plain, {10, 10}));
    auto empty = engine::Node::make<engine::Sprite>();
    scene->addChild(empty);
    EXPECT_TRUE(NodeUtils::isTouchInAlpha(empty, {0, 0}));
    EXPECT_TRUE(NodeUtils::isTouchInAlpha(nullptr, {0, 0}));
}

TEST_F(FrameworkNodesTest, TouchInAlphaOnAtlasFrames) {
    // Atlas 10 x 10, transparent but for two regions.
    engine::Image atlas(10, 10);
    // A picture 4 wide and 2 tall, stored a quarter turn clockwise at (3, 2) as 2 x 4;
    // only its top-left pixel is transparent, which lands on the stored region's top-right.
    for (int y = 2; y < 6; ++y)
        for (int x = 3; x < 5; ++x) atlas.set(x, y, {1, 2, 3, 255});
    // The turn sends picture pixel (px, py) to atlas pixel (3 + 1 - py, 2 + px), so the top-left
    // pixel (0, 0) is stored at (4, 2).
    atlas.set(4, 2, {0, 0, 0, 0});
    // A trimmed picture: 4 x 4 opaque pixels at (6, 6) of an 8 x 8 original, shifted by (2, 2).
    for (int y = 6; y < 10; ++y)
        for (int x = 6; x < 10; ++x) atlas.set(x, y, {9, 9, 9, 255});
    auto tex = ctx.textures().add("atlas.png", std::move(atlas));

    auto rotated = std::make_shared<engine::SpriteFrame>();
    rotated->texture = tex;
    // The rect gives the stored corner but the size before turning, 4 x 2, although the region
    // takes up 2 x 4 in the atlas.
    rotated->rect = {3, 2, 4, 2};
    rotated->rotated = true;
    rotated->originalSize = {4, 2};
    ctx.frames().add("rotated", rotated);
    auto trimmed = std::make_shared<engine::SpriteFrame>();
    trimmed->texture = tex;
    trimmed->rect = {6, 6, 4, 4};
    // The offset is between centres, so the pixels start at (8 - 4) / 2 + 2 = 4 and fill 4..8 on
    // both axes of the full box.
    trimmed->offset = {2, 2};
    trimmed->originalSize = {8, 8};
    ctx.frames().add("trimmed", trimmed);

    auto r = D::img("#rotated");
    scene->addChild(r);
    // The four points are the centres of the picture's corner columns in both rows. Reading the
    // atlas without undoing the turn would put the gap in the wrong place.
    EXPECT_TRUE(NodeUtils::isTouchInAlpha(r, r->toWorld({0.5, 1.5})));
    EXPECT_FALSE(NodeUtils::isTouchInAlpha(r, r->toWorld({3.5, 0.5})));
    EXPECT_FALSE(NodeUtils::isTouchInAlpha(r, r->toWorld({0.5, 0.5})));
    EXPECT_FALSE(NodeUtils::isTouchInAlpha(r, r->toWorld({3.5, 1.5})));
    r->setFlippedX(true);
    EXPECT_FALSE(NodeUtils::isTouchInAlpha(r, r->toWorld({0.5, 1.5})));
    // The flip applies to the picture as shown, not as stored: column 3 now reads column 0, which
    // holds the gap.
    EXPECT_TRUE(NodeUtils::isTouchInAlpha(r, r->toWorld({3.5, 1.5})));

    auto t = D::img("#trimmed");
    scene->addChild(t);
    EXPECT_EQ(t->contentSize(), (engine::Size{8, 8}));
    EXPECT_TRUE(NodeUtils::isTouchInAlpha(t, t->toWorld({1, 1})));  // trimmed away
    EXPECT_FALSE(NodeUtils::isTouchInAlpha(t, t->toWorld({5, 5})));
    EXPECT_FALSE(NodeUtils::isTouchInAlpha(t, t->toWorld({7.9, 7.9})));
}

TEST_F(FrameworkNodesTest, ImgMakesSpritesAndStandsInForMissingImages) {
    ctx.textures().add("pic/a.png", engine::Image(6, 4, {1, 1, 1, 255}));
    auto s = D::imgp("pic/a.png", 30, 40);
    EXPECT_EQ(s->contentSize(), (engine::Size{6, 4}));
    EXPECT_EQ(s->position(), (Vec2{30, 40}));
    EXPECT_EQ(s->getProperty("imgName"), engine::Value("pic/a.png"));
    // Collecting starts after the good load, just before the two failures whose messages are
    // compared.
    collectTrapped();
    auto missing = D::img("pic/missing.png");
    auto noFrame = D::img("#nosuchframe");
    EXPECT_TRUE(missing->isStandIn());
    EXPECT_TRUE(noFrame->hasPicture());
    EXPECT_GT(missing->contentSize().width, 0);
    // A missing image is reported but does not throw, and the caller still gets a sprite it can
    // place. The frame name keeps its # in the message.
    EXPECT_EQ(trapped, (std::vector<std::string>{"image not found: pic/missing.png", "image not found: #nosuchframe"}));
    EXPECT_EQ(R::loadTexture("pic/missing.png"), nullptr);
    EXPECT_EQ(R::loadTexture("pic/a.png"), ctx.textures().get("pic/a.png"));
}

TEST_F(FrameworkNodesTest, RunningSceneAndReplace) {
    EXPECT_EQ(D::getRunningScene(), scene);
    auto next = engine::Node::make<engine::Scene>();
    EXPECT_TRUE(D::replaceScene(next));
    // While one replacement waits for its frame, a second is turned down and must not displace it.
    EXPECT_FALSE(D::replaceScene(engine::Node::make<engine::Scene>()));  // the first wins
    EXPECT_EQ(D::getRunningScene(), scene);  // takes effect at the next frame
    frame();
    EXPECT_EQ(D::getRunningScene(), next);
    ctx.director().end();
    EXPECT_EQ(D::getRunningScene(), nullptr);
}

// addClass needs a class that can be built from a Value; NodeClass keeps that value for params().
struct Wave : NodeClass {
    explicit Wave(const engine::Value& params) : NodeClass(params) {}
};

TEST_F(FrameworkNodesTest, CreateNodeByRegisteredName) {
    fw().nodes.addClass<Wave>("WaveNode");
    fw().nodes.add("Tagged", [](const engine::Value& p) {
        auto n = engine::Node::make<engine::Node>();
        n->setTag(p["tag"].asInt());
        return n;
    });
    auto layer = engine::Node::make<LayerClass>();
    auto w = layer->createNode("WaveNode", engine::ValueMap{{"speed", 2}});
    // The factory's result comes back as a base node pointer, so the cast proves that the
    // registered class was really built.
    ASSERT_TRUE(std::dynamic_pointer_cast<Wave>(w));
    EXPECT_EQ(std::dynamic_pointer_cast<Wave>(w)->params()["speed"], engine::Value(2));
    EXPECT_EQ(createNode("Tagged", engine::ValueMap{{"tag", 7}})->tag(), 7);
    try {
        createNode("NoSuchThing");
        FAIL();
    } catch (const engine::ScriptError& e) {
        EXPECT_EQ(e.message(), "no class named NoSuchThing");
    }
    // A factory that returns null is an error at creation, so callers of createNode need not test
    // for null.
    fw().nodes.add("Null", [](const engine::Value&) { return std::shared_ptr<engine::Node>(); });
    EXPECT_THROW(createNode("Null"), engine::ScriptError);
}

TEST_F(FrameworkNodesTest, AutoCleanupFreesAnImageNobodyElseHolds) {
    cornerPicture("free.png");
    auto s = std::make_shared<SpriteClass>("free.png");
    scene->addChild(s);
    autoCleanupImage(*s);
    // Removal alone sets off the cleanup, while s still points to the sprite. The sprite's own
    // hold does not count as another user.
    s->remove();
    EXPECT_FALSE(ctx.textures().contains("free.png"));
    EXPECT_TRUE(s->hasPicture());  // the sprite itself still holds its picture
    s->onDestructor();             // a second run is harmless

    // Shared with another sprite: kept.
    cornerPicture("shared.png");
    auto a = std::make_shared<SpriteClass>("shared.png");
    // This second sprite is the other holder, and it alone keeps the picture in the cache once a
    // has gone.
    auto b = D::img("shared.png");
    scene->addChild(a);
    scene->addChild(b);
    autoCleanupImage(*a);
    a->remove();
    EXPECT_TRUE(ctx.textures().contains("shared.png"));

    // Not asked for: kept.
    cornerPicture("kept.png");
    auto k = std::make_shared<SpriteClass>("kept.png");
    scene->addChild(k);
    // No autoCleanupImage call was made for this sprite, so removing it leaves the cache as it
    // was.
    k->remove();
    EXPECT_TRUE(ctx.textures().contains("kept.png"));
}

TEST_F(FrameworkNodesTest, SpriteClassWithAMissingImageReportsAndStandsIn) {
    collectTrapped();
    SpriteClass missing("nope.png");
    EXPECT_TRUE(missing.isStandIn());
    EXPECT_EQ(trapped, std::vector<std::string>{"image not found: nope.png"});
    SpriteClass empty;
    EXPECT_FALSE(empty.hasPicture());
}

}  // namespace

namespace {

// A 20 x 20 frame whose opaque 10 x 10 picture is trimmed and sits in the right half of its box.
TEST_F(FrameworkNodesTest, TouchInAlphaFollowsAFlippedTrimmedFrame) {
    auto tex = ctx.textures().add("trimmed.png", engine::Image(10, 10, {0, 200, 0, 255}));
    auto frame = std::make_shared<engine::SpriteFrame>();
    frame->name = "trimmed";
    frame->texture = tex;
    frame->rect = {0, 0, 10, 10};
    // Across the 20 wide box the picture starts at (20 - 10) / 2 + 5 = 10 and fills 10..20. The
    // sprite stands at the origin with a zero anchor, so world points equal its own.
    frame->offset = {5, 0};
    frame->originalSize = {20, 10};
    auto s = engine::Node::make<engine::Sprite>();
    s->setSpriteFrame(frame);
    s->setAnchor({0, 0});
    scene->addChild(s);
    EXPECT_FALSE(NodeUtils::isTouchInAlpha(s, {15, 5}));
    EXPECT_TRUE(NodeUtils::isTouchInAlpha(s, {5, 5}));
    // Flipping must mirror the trim offset as well as the pixels. The picture is opaque
    // throughout, so only its place in the box, now 0..10, can change the answers.
    s->setFlippedX(true);  // the picture now shows in the left half
    EXPECT_FALSE(NodeUtils::isTouchInAlpha(s, {5, 5}));
    EXPECT_TRUE(NodeUtils::isTouchInAlpha(s, {15, 5}));
}

}  // namespace
