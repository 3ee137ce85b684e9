/*
 * Makes sprites that share one texture: create fetches it from the texture cache and raises before
 * any node exists if that fails.
 */
#include "engine/sprite_batch.h"

#include "engine/context.h"
#include "engine/error.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"

namespace engine {

std::shared_ptr<SpriteBatch> SpriteBatch::create(const std::string& imagePath) {
    auto tex = Context::current().textures().get(imagePath);
    if (!tex) raise("sprite batch: image not found: " + imagePath);
    return Node::make<SpriteBatch>(std::move(tex));
}

std::shared_ptr<Sprite> SpriteBatch::addSprite(int z) {
    auto s = Node::make<Sprite>();
    // Each child shows the whole texture until given another rectangle.
    s->setTexture(texture_);
    addChild(s, z);
    return s;
}

}  // namespace engine
