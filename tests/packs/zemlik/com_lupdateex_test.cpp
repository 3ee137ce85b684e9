/*
 * Checks the helpers that LUpdateEx installs on a context: p, which reads or sets a node's
 * position, and display, which gives a sprite a new image. The fixture loads them before each test
 * and registers two plain textures and one atlas frame, so no image files are needed. A display
 * call that succeeds also records the name in the "imgName" property, and tests read that together
 * with the sprite's size and texture to see what changed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"
#include "packs/zemlik/com/LUpdateEx.h"
#include "support/engine_fixture.h"

namespace {

using engine::Value;

// Stands for a scene that wants its images cleaned up. The fixture's own scene serves as the
// opposite case.
class CleanupScene : public engine::Scene {
public:
    bool isAutoCleanupImages() const override { return true; }
};

class LUpdateExTest : public testing_support::EngineFixture {
protected:
    LUpdateExTest() {
        zemlik::LUpdateEx::load(ctx);
        // The images and the frame all differ in size, so contentSize alone tells which one a
        // sprite shows.
        ctx.textures().add("a.png", engine::Image(4, 6, {255, 0, 0, 255}));
        ctx.textures().add("b.png", engine::Image(10, 3, {0, 255, 0, 255}));
        auto atlas = ctx.textures().add("atlas.png", engine::Image(32, 32, {0, 0, 255, 255}));
        auto f = std::make_shared<engine::SpriteFrame>();
        f->name = "star";
        f->texture = atlas;
        // A part of the 32 by 32 atlas away from its corner. The sprite must take the frame's 12
        // by 14, not the size of the whole texture.
        f->rect = {8, 8, 12, 14};
        f->originalSize = {12, 14};
        ctx.frames().add("star", f);
    }
};

TEST_F(LUpdateExTest, PReadsWithoutArgumentsAndSetsWithAPointOrTwoNumbers) {
    auto n = engine::Node::make<engine::Node>();
    n->p(10, 20);
    EXPECT_EQ(zemlik::LUpdateEx::p(*n), engine::Vec2(10, 20));
    // A first argument of false counts as no argument, so this reads the position and leaves the
    // node where it is.
    EXPECT_EQ(zemlik::LUpdateEx::p(*n, false, Value{}), engine::Vec2(10, 20));
    EXPECT_EQ(n->position(), engine::Vec2(10, 20));

    // Setting returns no value, which is how a caller tells it from a read.
    EXPECT_FALSE(zemlik::LUpdateEx::p(*n, engine::Vec2(30, 40), 99).has_value());
    EXPECT_EQ(n->position(), engine::Vec2(30, 40)) << "the second argument is ignored";
    // A map with x and y is taken as a point too, beside a Vec2 and two plain numbers.
    Value map;
    map["x"] = 1;
    map["y"] = 2;
    zemlik::LUpdateEx::p(*n, map);
    EXPECT_EQ(n->position(), engine::Vec2(1, 2));
    zemlik::LUpdateEx::p(*n, 5, 6);
    EXPECT_EQ(n->position(), engine::Vec2(5, 6));
    // Chains on every node once installed.
    EXPECT_EQ(&n->p(7, 8), n.get());
    EXPECT_EQ(n->position(), engine::Vec2(7, 8));
}

TEST_F(LUpdateExTest, DisplayShowsFramesAndFilesAndRecordsTheName) {
    auto s = engine::Node::make<engine::Sprite>();
    // The leading '#' sends the name to the frame cache, where the frame is stored as "star". The
    // property keeps the name as given, with its '#'.
    s->display("#star");
    EXPECT_EQ(s->spriteFrame()->name, "star");
    EXPECT_EQ(s->getProperty("imgName"), Value("#star"));
    EXPECT_EQ(s->contentSize(), (engine::Size{12, 14}));

    s->display("a.png");
    EXPECT_EQ(s->getProperty("imgName"), Value("a.png"));
    EXPECT_EQ(s->contentSize(), (engine::Size{4, 6}));
    // Going from a frame to a file must drop the frame and widen the texture rect to the full
    // image, or the old 12 by 14 crop would stay in use.
    EXPECT_EQ(s->spriteFrame(), nullptr);
    EXPECT_EQ(s->textureRect().size, (engine::Size{4, 6}));

    s->display("b.png");
    EXPECT_EQ(s->getProperty("imgName"), Value("b.png"));
    EXPECT_EQ(s->contentSize(), (engine::Size{10, 3}));
}

TEST_F(LUpdateExTest, AMissingImageChangesNothingAndRaisesNothing) {
    auto s = engine::Node::make<engine::Sprite>();
    s->display("a.png");
    auto before = s->texture();
    // A bare '#' is tried as well, a frame request with no name. In each case the earlier texture
    // and its recorded name must both survive.
    for (const char* missing : {"nope.png", "#nope", "#", ""}) {
        EXPECT_NO_THROW(s->display(missing));
        EXPECT_FALSE(zemlik::LUpdateEx::display(*s, missing));
        EXPECT_EQ(s->texture(), before) << missing;
        EXPECT_EQ(s->getProperty("imgName"), Value("a.png")) << missing;
    }
}

TEST_F(LUpdateExTest, ScenesThatCleanUpImagesAskForItOnEveryDisplay) {
    auto cleanup = engine::Node::make<CleanupScene>();
    auto s = engine::Node::make<engine::Sprite>();
    s->display("a.png");
    EXPECT_FALSE(s->getProperty("autoCleanupImage").truthy()) << "not in a scene yet";
    cleanup->addChild(s);
    // The sprite now has a scene to ask. The request is made even when the image is missing, so it
    // can't depend on the display succeeding.
    s->display("nope.png");
    EXPECT_TRUE(s->getProperty("autoCleanupImage").truthy()) << "also after a failure";

    auto plain = engine::Node::make<engine::Sprite>();
    scene->addChild(plain);
    plain->display("b.png");
    EXPECT_FALSE(plain->getProperty("autoCleanupImage").truthy());
}

TEST_F(LUpdateExTest, LoadingTwiceKeepsOneInstallation) {
    // The fixture has already loaded this context once, so this is the second load.
    zemlik::LUpdateEx::load(ctx);
    EXPECT_TRUE(zemlik::LUpdateEx::isLoaded(ctx));
    // Loading belongs to one context: a new one starts without the helpers.
    engine::Context other;
    other.log.setEcho(false);
    EXPECT_FALSE(zemlik::LUpdateEx::isLoaded(other));
}

}  // namespace
