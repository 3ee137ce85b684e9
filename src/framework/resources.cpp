/*
 * Fetches textures through the current context's cache; an empty path gives nullptr without a
 * lookup.
 */
#include "framework/resources.h"

#include "engine/context.h"
#include "engine/texture_cache.h"

namespace qx::R {
engine::TexturePtr loadTexture(const std::string& path) {
    if (path.empty()) return nullptr;
    return engine::Context::current().textures().get(path);
}
}  // namespace qx::R
