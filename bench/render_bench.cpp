// Software rendering of a busy frame: 300 rotated, tinted, half-transparent sprites at 960 x 540.
#include <benchmark/benchmark.h>

#include "engine/context.h"
#include "engine/director.h"
#include "engine/drawlist.h"
#include "engine/scene.h"
#include "engine/soft_renderer.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"

namespace {

void BM_SoftRender300Sprites(benchmark::State& state) {
    engine::Context ctx;
    ctx.log.setEcho(false);
    engine::Image im(64, 64);
    // Alpha runs from 128 to 222 (128 + 63 + 31), so no texel is opaque or fully clear and the
    // largest value still fits a byte.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) im.set(x, y, {uint8_t(x * 4), uint8_t(y * 4), 128, uint8_t(128 + x + y / 2)});
    auto tex = ctx.textures().add("bench", std::move(im));
    tex->params.linear = state.range(0) != 0;
    auto scene = engine::Node::make<engine::Scene>();
    // Added first and as large as the frame, an opaque ground for the sprites to blend onto.
    scene->addChild(engine::Node::make<engine::ColorLayer>(engine::Color4{40, 80, 120, 255}, engine::Size{960, 540}));
    for (int i = 0; i < 300; ++i) {
        auto s = engine::Node::make<engine::Sprite>();
        s->setTexture(tex);
        // The strides scatter the sprites over x 40 to 919 and y 40 to 499. 37 shares no factor
        // with 880, so no two of the 300 have the same x.
        s->setPosition(40 + (i * 37) % 880, 40 + (i * 53) % 460);
        s->setRotation(i * 13);
        s->setOpacity(160 + i % 96);
        s->setColor({255, uint8_t(155 + i % 100), 200});
        scene->addChild(s);
    }
    ctx.director().runWithScene(scene);
    ctx.director().step();
    engine::SoftRenderer renderer(960, 540);
    // With 0 the setter is not called and the renderer keeps its own default.
    if (state.range(1) > 0) renderer.setThreads(int(state.range(1)));
    engine::DrawList list;
    // The scene is not stepped here, so the iterations draw one unchanging frame; building the
    // list and clearing the target are timed too.
    for (auto _ : state) {
        list.clear();
        ctx.director().render(list);
        renderer.clear();
        renderer.draw(list);
        benchmark::DoNotOptimize(renderer.image().pixels.data());
    }
    state.counters["quads"] = double(list.size());
    ctx.director().end();
}
// threads 0: the renderer's default (the machine's cores, at most 4).
BENCHMARK(BM_SoftRender300Sprites)
    ->Args({1, 0})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({0, 1})
    ->ArgNames({"linear", "threads"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
