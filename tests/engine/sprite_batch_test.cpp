/*
 * Checks that sprites added to a batch are drawn as one quad each with the batch's own texture,
 * and that creating a batch from an image that cannot be found throws ScriptError.
 */
#include <gtest/gtest.h>

#include "engine/drawlist.h"
#include "engine/error.h"
#include "engine/sprite_batch.h"
#include "engine/texture_cache.h"
#include "support/engine_fixture.h"

namespace {

class SpriteBatchTest : public testing_support::EngineFixture {};

TEST_F(SpriteBatchTest, ChildrenShareTheTextureAndDraw) {
    // Registered under the name that create() looks up, so no image file is needed.
    ctx.textures().add("drops/drop.png", engine::Image(4, 8, {0, 0, 255, 255}));
    auto batch = engine::SpriteBatch::create("drops/drop.png");
    scene->addChild(batch);
    for (int i = 0; i < 3; ++i) batch->addSprite()->setPosition(10.0 * i, 0);
    engine::DrawList list;
    ctx.director().render(list);
    ASSERT_EQ(list.size(), 3u);
    for (auto& q : list.quads()) EXPECT_EQ(q.texture, batch->texture());
    EXPECT_THROW(engine::SpriteBatch::create("drops/missing.png"), engine::ScriptError);
}

}  // namespace
