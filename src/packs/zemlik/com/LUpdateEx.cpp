/*
 * Points a context's position and display hooks at the functions below. The hooks belong to the
 * context passed to load, while display takes its frames from the current context.
 */
#include "packs/zemlik/com/LUpdateEx.h"

#include "engine/context.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/sprite_frame_cache.h"
#include "framework/display.h"
#include "framework/resources.h"

namespace zemlik::LUpdateEx {

namespace {
// Marks the context's hooks as ours.
struct Installed {
    bool on = false;
};
}  // namespace

void load(engine::Context& ctx) {
    ctx.nodeHooks.setPosition = [](engine::Node& n, engine::Vec2 pt) { setPosition(n, pt); };
    ctx.nodeHooks.display = [](engine::Sprite& s, const std::string& name) { return display(s, name); };
    ctx.service<Installed>().on = true;
}

bool isLoaded(engine::Context& ctx) {
    // The mark alone is not enough: if either hook is emptied later, this turns false.
    return ctx.service<Installed>().on && ctx.nodeHooks.setPosition && ctx.nodeHooks.display;
}

void setPosition(engine::Node& node, engine::Vec2 point) { node.setPosition(point); }

std::optional<engine::Vec2> p(engine::Node& node, const engine::Value& x, const engine::Value& y) {
    // Reads only when neither argument is truthy; a truthy y alone goes on to the number pair
    // below.
    if (!x.truthy() && !y.truthy()) return node.position();
    if (x.isPoint() || x.isMap()) {
        node.p(x.asPoint());
        return std::nullopt;
    }
    node.p(x.asNumber(), y.asNumber());
    return std::nullopt;
}

bool display(engine::Sprite& sprite, const std::string& imgName) {
    auto& ctx = engine::Context::current();
    bool done = false;
    // "#hen.png" looks up the frame "hen.png". A frame that is not found does not fall back to a
    // file, because the else belongs to the outer test; an empty name takes the file route.
    if (!imgName.empty() && imgName[0] == '#') {
        if (auto frame = ctx.frames().get(imgName.substr(1))) {
            sprite.setSpriteFrame(std::move(frame));
            done = true;
        }
    } else if (auto texture = qx::R::loadTexture(imgName)) {
        // The size is read first because the next line moves the texture away.
        engine::Size size{double(texture->width()), double(texture->height())};
        sprite.setTexture(std::move(texture), {0, 0, size.width, size.height});
        sprite.setContentSize(size);
        done = true;
    }
    if (done) {
        if (!sprite.existsProperty("imgName")) sprite.bindProperty("imgName", imgName);
        else sprite.setProperty("imgName", imgName);
    }
    if (auto* scene = sprite.getScene(); scene && scene->isAutoCleanupImages()) qx::autoCleanupImage(sprite);
    return done;
}

}  // namespace zemlik::LUpdateEx
