/*
 * Builds one scene and hands it to the director. The flower is computed pixel by pixel, stored in
 * the texture cache under "demo:flower" and shown by a turning sprite. Positions are fractions of
 * the director's screen size, so that must be set before the call.
 */
#include "app/demo.h"

#include <cmath>

#include "engine/actions.h"
#include "engine/context.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"

namespace app {

namespace {

// A soft-edged flower: petals round a centre disc.
engine::Image flowerImage(int side) {
    engine::Image im(side, side);
    double c = side / 2.0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            double dx = x + 0.5 - c, dy = y + 0.5 - c;
            double r = std::hypot(dx, dy) / c, a = std::atan2(dy, dx);
            // The petal limit swings between 1.0 and 0.4 five times round the circle, so it never
            // cuts into the 0.3 disc.
            double petal = 0.7 + 0.3 * std::cos(5 * a);
            if (r < 0.3) {
                im.set(x, y, {255, 200, 40, 255});
            } else if (r < petal) {
                // Alpha fades over the last pixel before the limit: with side 192, a gap of 0.005
                // gives 0.48 and alpha 122.
                double edge = std::clamp((petal - r) * side / 2, 0.0, 1.0);
                im.set(x, y, {240, uint8_t(90 + 60 * r), 140, uint8_t(255 * edge)});
            }
        }
    }
    return im;
}

}  // namespace

void runDemoScene(engine::Context& ctx) {
    using namespace engine;
    Size screen = ctx.director().screen;
    auto scene = Node::make<Scene>();
    scene->sceneName = "demo";
    scene->addChild(Node::make<ColorLayer>(Color4{70, 150, 210, 255}, screen), -1);

    auto title = Label::create("tapling", 72);
    title->setTextColor({255, 255, 255, 255});
    title->setPosition(screen.width / 2, screen.height * 0.8);
    scene->addChild(title);

    auto flower = Node::make<Sprite>();
    flower->setTexture(ctx.textures().add("demo:flower", flowerImage(192)));
    flower->setPosition(screen.width / 2, screen.height * 0.4);
    scene->addChild(flower);
    flower->runAction(Repeat(std::make_unique<RotateBy>(4.0, 360), 0));

    ctx.director().runWithScene(scene);
}

}  // namespace app
