// R: textures by path.
#pragma once
#include <string>

#include "engine/texture.h"

namespace qx::R {
// The cached texture of an image file, loaded on first use; nullptr when missing.
engine::TexturePtr loadTexture(const std::string& path);
}  // namespace qx::R
