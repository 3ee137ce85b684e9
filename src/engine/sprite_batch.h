// A sprite batch: a node whose children are sprites sharing one texture. It draws like any node;
// the shared texture lets the back ends draw the children without switching textures.
#pragma once
#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Sprite;

class SpriteBatch : public Node {
public:
    explicit SpriteBatch(TexturePtr texture) : texture_(std::move(texture)) {}
    // On an image file; a script error when it cannot be loaded.
    static std::shared_ptr<SpriteBatch> create(const std::string& imagePath);
    const TexturePtr& texture() const { return texture_; }
    // A new sprite on the batch's texture, added to the batch.
    std::shared_ptr<Sprite> addSprite(int z = 0);

private:
    TexturePtr texture_;
};

}  // namespace engine
