/*
 * Creates image sprites and layers, reads or switches the running scene, and frees sprite images
 * on request. Cleanup takes two steps: autoCleanupImage marks the sprite with a property, and
 * freeAutoCleanupImage later reads that mark and decides whether the texture may leave the cache.
 */
#include "framework/display.h"

#include "engine/context.h"
#include "engine/error.h"
#include "engine/texture_cache.h"

namespace qx::D {

std::shared_ptr<engine::Sprite> img(const std::string& path) {
    auto s = engine::Sprite::create(path);  // raises "image not found: ..."
    s->bindProperty("imgName", path);
    return s;
}

std::shared_ptr<engine::Sprite> imgp(const std::string& path, double x, double y) {
    auto s = img(path);
    s->setPosition(x, y);
    return s;
}

std::shared_ptr<engine::Layer> newLayer() { return engine::Node::make<engine::Layer>(); }

std::shared_ptr<engine::Scene> getRunningScene() {
    auto* c = engine::Context::currentOrNull();
    // Having no context reads as having no running scene.
    return c ? c->director().runningScenePtr() : nullptr;
}

bool replaceScene(std::shared_ptr<engine::Scene> scene, std::optional<engine::Transition> transition) {
    if (!scene) engine::raise("replaceScene: no scene given");
    return engine::Context::current().director().replaceScene(std::move(scene), std::move(transition));
}

}  // namespace qx::D

namespace qx {

void autoCleanupImage(engine::Sprite& sprite) { sprite.setProperty("autoCleanupImage", true); }

void freeAutoCleanupImage(engine::Sprite& sprite) {
    if (!sprite.getProperty("autoCleanupImage").truthy()) return;
    const auto& tex = sprite.texture();
    if (!tex || sprite.spriteFrame()) return;
    auto& cache = engine::Context::current().textures();
    if (!cache.contains(tex->key())) return;
    // The cache entry under this key must be the very texture the sprite shows, or it is left
    // alone. This local pointer adds one to the use count, so a second sprite holding the same
    // texture makes it 4 and the texture stays cached.
    auto cached = cache.get(tex->key());
    // Holders: the cache, this sprite and `cached`.
    if (cached == tex && tex.use_count() <= 3) cache.remove(tex->key());
}

}  // namespace qx
