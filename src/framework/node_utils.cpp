#include "framework/node_utils.h"

#include <algorithm>
#include <cmath>

#include "engine/sprite.h"

namespace qx::NodeUtils {

bool isTouchInAlpha(const engine::Node& node, engine::Vec2 worldPoint, int threshold) {
    auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
    if (!sprite || !sprite->hasPicture()) return true;
    const auto& tex = sprite->texture();
    if (tex->width() <= 0 || tex->height() <= 0) return true;

    engine::Affine m = sprite->nodeToWorld();
    if (m.a * m.d - m.b * m.c == 0) return true;
    engine::Vec2 local = m.inverse().apply(worldPoint);

    // The box the picture is drawn in, in the node's space (as Sprite::draw lays it).
    engine::Size cs = sprite->contentSize();
    engine::Rect rect = sprite->textureRect();
    engine::Rect box{0, 0, cs.width, cs.height};
    bool rotated = false;
    if (const auto& frame = sprite->spriteFrame()) {
        engine::Size fs = frame->rect.size;
        box = {(cs.width - fs.width) / 2 + frame->offset.x, (cs.height - fs.height) / 2 + frame->offset.y, fs.width,
               fs.height};
        // A flipped sprite draws its trimmed picture mirrored inside the content box.
        if (sprite->isFlippedX()) box.origin.x = cs.width - box.maxX();
        if (sprite->isFlippedY()) box.origin.y = cs.height - box.maxY();
        rotated = frame->rotated;
    }
    if (box.size.width <= 0 || box.size.height <= 0 || rect.size.width <= 0 || rect.size.height <= 0) return true;

    // s right, t up across the box, 0..1.
    double s = (local.x - box.minX()) / box.size.width;
    double t = (local.y - box.minY()) / box.size.height;
    constexpr double kEdge = 1e-9;  // the round trip through the transforms may land a hair outside
    if (!(s >= -kEdge && s <= 1 + kEdge && t >= -kEdge && t <= 1 + kEdge)) return true;
    s = std::clamp(s, 0.0, 1.0);
    t = std::clamp(t, 0.0, 1.0);
    if (sprite->isFlippedX()) s = 1 - s;
    if (sprite->isFlippedY()) t = 1 - t;

    // Texture pixel, y down from the top-left of the texture.
    double px, py, maxX, maxY;
    if (!rotated) {
        px = rect.minX() + s * rect.size.width;
        py = rect.minY() + (1 - t) * rect.size.height;
        maxX = rect.maxX();
        maxY = rect.maxY();
    } else {
        // Stored a quarter turn clockwise: the box's up runs along the atlas x, its right along y.
        px = rect.minX() + t * rect.size.height;
        py = rect.minY() + s * rect.size.width;
        maxX = rect.minX() + rect.size.height;
        maxY = rect.minY() + rect.size.width;
    }
    // The far edges belong to the last pixel row and column.
    int ix = int(std::floor(std::min(px, std::ceil(maxX) - 0.5)));
    int iy = int(std::floor(std::min(py, std::ceil(maxY) - 0.5)));
    if (tex->params.repeat) {
        ix = ((ix % tex->width()) + tex->width()) % tex->width();
        iy = ((iy % tex->height()) + tex->height()) % tex->height();
    }
    return tex->alphaAt(ix, iy) < threshold;
}

bool isTouchInAlpha(const std::shared_ptr<engine::Node>& node, engine::Vec2 worldPoint, int threshold) {
    return !node || isTouchInAlpha(*node, worldPoint, threshold);
}

}  // namespace qx::NodeUtils
