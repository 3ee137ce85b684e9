// Images in memory, textures (an image plus sampling parameters) and sprite frames.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

// 8-bit RGBA, straight alpha, rows top to bottom.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
    Image() = default;
    Image(int w, int h, Color4 fill = {0, 0, 0, 0});
    bool empty() const { return width <= 0 || height <= 0; }
    Color4 at(int x, int y) const;
    void set(int x, int y, Color4 c);
};

struct TextureParams {
    bool linear = true;
    bool repeat = false;
};

class Texture {
public:
    Texture(std::string key, Image image) : key_(std::move(key)), image_(std::move(image)) {}
    const std::string& key() const { return key_; }
    const Image& image() const { return image_; }
    int width() const { return image_.width; }
    int height() const { return image_.height; }
    Size size() const { return {double(image_.width), double(image_.height)}; }
    TextureParams params;
    // Bumped when the pixels or parameters change so back ends refresh their copies.
    uint64_t version() const { return version_; }
    void touch() { ++version_; }
    // Alpha at a pixel (x right, y down from the top-left), 0 outside.
    uint8_t alphaAt(int x, int y) const;

    // A copy a back end derives from the pixels (the software renderer's premultiplied image),
    // kept with the texture so every renderer shares it; stale once the version moves on.
    struct Derived {
        std::shared_ptr<void> data;
        uint64_t version = 0;
    };
    Derived& derived() const { return derived_; }

private:
    std::string key_;
    Image image_;
    uint64_t version_ = 1;
    mutable Derived derived_;
};
using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture, as packed in an atlas.
struct SpriteFrame {
    std::string name;
    TexturePtr texture;
    Rect rect;            // in texture pixels, y down from the top-left, unrotated size
    bool rotated = false; // stored rotated 90 degrees clockwise in the atlas
    Vec2 offset;          // centre offset of the trimmed rect in the original image
    Size originalSize;    // untrimmed size
};
using SpriteFramePtr = std::shared_ptr<SpriteFrame>;

}  // namespace engine
