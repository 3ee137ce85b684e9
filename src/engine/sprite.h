// Sprites: a picture from a texture or a sprite frame, or empty (no picture).
#pragma once
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

class Sprite : public Node {
public:
    Sprite();  // empty sprite
    // A sprite showing an image file (through the texture cache) or "#frame". One that cannot be
    // loaded is reported to the error trap ("image not found: NAME", or "cannot decode FILE: why")
    // and the sprite shows a labelled stand-in box instead; nothing is raised.
    static std::shared_ptr<Sprite> create(const std::string& name);
    // Same, but nullptr when missing.
    static std::shared_ptr<Sprite> tryCreate(const std::string& name);

    void setTexture(TexturePtr texture);                 // shows the whole texture
    void setTexture(TexturePtr texture, Rect rect);      // a rectangle of it (pixels, y down); may exceed with repeat
    void setSpriteFrame(SpriteFramePtr frame);
    void setTextureRect(Rect rect);                      // keeps the texture, moves the rectangle
    const TexturePtr& texture() const { return texture_; }
    const SpriteFramePtr& spriteFrame() const { return frame_; }
    Rect textureRect() const { return rect_; }
    bool hasPicture() const { return texture_ != nullptr; }

    // Loads "#frame" from the frame cache or an image file; false (picture unchanged) when not
    // found, with the reason in why.
    bool loadPicture(const std::string& name, std::string* why = nullptr);
    // loadPicture; when that fails, the message (the reason when empty) goes to the error trap and
    // the sprite shows the labelled stand-in. False then.
    bool loadPictureOrStandIn(const std::string& name, const std::string& message = "");
    // Showing a stand-in for a picture that could not be loaded.
    bool isStandIn() const { return standIn_; }
    // The display node method: the context's hook when one is installed, else loadPicture. A
    // picture that cannot be loaded leaves the sprite as it was and is logged as a warning; a
    // sprite that had no picture yet shows the stand-in (reported as loadPictureOrStandIn does).
    Sprite& display(const std::string& name);

    void setFlippedX(bool f) { flipX_ = f; }
    void setFlippedY(bool f) { flipY_ = f; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(DrawList& out, const Affine& world, int opacity) const override;

private:
    TexturePtr texture_;
    SpriteFramePtr frame_;
    Rect rect_;
    bool flipX_ = false, flipY_ = false;
    bool standIn_ = false;
};

}  // namespace engine
