/*
 * Gives a node its picture and turns it into one textured quad per draw. Each new picture goes in
 * through setTexture or setSpriteFrame, which keep the texture, its pixel rectangle, the frame and
 * the content size in step; setTextureRect moves just the rectangle. The loaders build on one
 * another: display asks a hook or loadPicture, and a failed load can end in loadPictureOrStandIn.
 * draw reads the resulting state and changes none of it.
 */
#include "engine/sprite.h"

#include "engine/context.h"
#include "engine/drawlist.h"
#include "engine/error.h"
#include "engine/sprite_frame_cache.h"
#include "engine/stand_in.h"
#include "engine/texture_cache.h"

namespace engine {

Sprite::Sprite() { setAnchor({0.5, 0.5}); }

std::shared_ptr<Sprite> Sprite::tryCreate(const std::string& name) {
    auto s = Node::make<Sprite>();
    if (!s->loadPicture(name)) return nullptr;
    return s;
}

std::shared_ptr<Sprite> Sprite::create(const std::string& name) {
    auto s = Node::make<Sprite>();
    s->loadPictureOrStandIn(name);
    return s;
}

void Sprite::setTexture(TexturePtr texture) {
    Rect r;
    if (texture) r = {0, 0, double(texture->width()), double(texture->height())};
    setTexture(std::move(texture), r);
}

// The old frame has to go, or draw would place the new picture by that frame's offset and
// rotation.
void Sprite::setTexture(TexturePtr texture, Rect rect) {
    standIn_ = false;
    texture_ = std::move(texture);
    frame_.reset();
    rect_ = rect;
    contentSize_ = rect.size;
}

void Sprite::setSpriteFrame(SpriteFramePtr frame) {
    if (!frame) return;
    standIn_ = false;
    texture_ = frame->texture;
    rect_ = frame->rect;
    // The untrimmed size, when there is one, keeps a trimmed frame's layout equal to that of the
    // full picture.
    contentSize_ = frame->originalSize.width > 0 ? frame->originalSize : frame->rect.size;
    frame_ = std::move(frame);
}

void Sprite::setTextureRect(Rect rect) {
    frame_.reset();
    rect_ = rect;
    contentSize_ = rect.size;
}

bool Sprite::loadPicture(const std::string& name, std::string* why) {
    auto& c = Context::current();
    if (!name.empty() && name[0] == '#') {
        auto f = c.frames().get(name.substr(1));
        if (!f) {
            if (why) *why = "image not found: " + name;
            return false;
        }
        setSpriteFrame(std::move(f));
        return true;
    }
    auto t = c.textures().get(name, why);
    if (!t) return false;
    setTexture(std::move(t));
    return true;
}

bool Sprite::loadPictureOrStandIn(const std::string& name, const std::string& message) {
    std::string why;
    if (loadPicture(name, &why)) return true;
    bool made = false;
    setTexture(standInTexture(name, &made));
    // Set after setTexture, which clears the flag.
    standIn_ = true;
    if (made) reportWithoutRaising(message.empty() ? why : message);
    return false;
}

Sprite& Sprite::display(const std::string& name) {
    auto& c = Context::current();
    // display keeps the picture it has when the new one cannot be loaded; that is said, not hidden.
    // A sprite with no picture yet would be left invisible: it shows the stand-in instead.
    const bool hadPicture = hasPicture();
    std::string why;
    bool done = c.nodeHooks.display ? c.nodeHooks.display(*this, name) : loadPicture(name, &why);
    if (!done && !name.empty()) {
        if (!hadPicture && !hasPicture()) {
            loadPictureOrStandIn(name);
            return *this;
        }
        if (why.empty()) why = "image not found: " + name;
        c.log.warn("display: " + why);
    }
    return *this;
}

void Sprite::draw(DrawList& out, const Affine& world, int opacity) const {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return;
    double tw = texture_->width(), th = texture_->height();
    Size cs = contentSize();
    Rect local{0, 0, cs.width, cs.height};
    bool rotated = false;
    if (frame_) {
        // A trimmed frame sits inside its original box, shifted by its offset from the centre.
        Size fs = frame_->rect.size;
        // A 40 wide frame with offset 10 in a 100 wide original starts at (100 - 40) / 2 + 10 = 40
        // and ends at 80; flipped, it starts at 100 - 80 = 20.
        local = {(cs.width - fs.width) / 2 + frame_->offset.x, (cs.height - fs.height) / 2 + frame_->offset.y,
                 fs.width, fs.height};
        rotated = frame_->rotated;
        // A flip mirrors the whole original picture, so the trimmed box mirrors inside it too.
        if (flipX_) local.origin.x = cs.width - local.maxX();
        if (flipY_) local.origin.y = cs.height - local.maxY();
    }
    Color3 tint = color();
    Quad q = makeQuad(world, local, Color4{tint.r, tint.g, tint.b, uint8_t(opacity)}, texture_);
    double x0 = rect_.minX() / tw, y0 = rect_.minY() / th;
    Vec2 bl, br, tl, tr;
    if (!rotated) {
        double x1 = rect_.maxX() / tw, y1 = rect_.maxY() / th;
        bl = {x0, y1}; br = {x1, y1}; tl = {x0, y0}; tr = {x1, y0};
    } else {
        // Stored turned a quarter clockwise: the region is height x width in the atlas.
        double x1 = (rect_.minX() + rect_.size.height) / tw, y1 = (rect_.minY() + rect_.size.width) / th;
        // A 30x10 frame stored at (100, 50) covers x 100 to 110 and y 50 to 80 of the atlas; the
        // picture's top left corner lies at the region's top right.
        bl = {x0, y0}; br = {x0, y1}; tl = {x1, y0}; tr = {x1, y1};
    }
    if (flipX_) { std::swap(bl, br); std::swap(tl, tr); }
    if (flipY_) { std::swap(bl, tl); std::swap(br, tr); }
    q.uv[0] = bl; q.uv[1] = br; q.uv[2] = tl; q.uv[3] = tr;
    out.add(std::move(q));
}

}  // namespace engine
