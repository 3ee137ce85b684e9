// PNG decoding and encoding for Image (8-bit RGBA, straight alpha).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/texture.h"

namespace engine {

// Any colour type and bit depth: palette (with tRNS), grey, grey+alpha, RGB, RGBA, 1 to 16 bits,
// interlaced or not. Samples are taken as stored (no gamma correction); 16-bit ones are scaled
// to 8 bits. nullopt for data that is not a whole, valid PNG, or one wider or taller than
// kMaxImageSide (refused from its header, before any pixel memory is taken); why says which.
constexpr int kMaxImageSide = 4096;
std::optional<Image> decodePng(const std::vector<uint8_t>& data, std::string* why = nullptr);

// 8-bit RGBA PNG; empty for an empty image.
std::vector<uint8_t> encodePng(const Image& image);
bool savePng(const Image& image, const std::string& path);

}  // namespace engine
