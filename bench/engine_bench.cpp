// Engine throughput: N sprites under one parent, each running an endless line of six steps, stepped
// at 1/60 s. "actions" times the action update alone; "frame" adds the transform and draw-list pass.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/actions.h"
#include "engine/context.h"
#include "engine/director.h"
#include "engine/drawlist.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"

namespace {

using namespace engine;

struct Workload {
    Context ctx;
    std::shared_ptr<Scene> scene;
    explicit Workload(int n) {
        ctx.log.setEcho(false);
        scene = Node::make<Scene>();
        auto parent = Node::make<Node>();
        scene->addChild(parent);
        auto tex = ctx.textures().add("bench/dot.png", Image(16, 16, {255, 200, 0, 255}));
        std::vector<ActionPtr> steps;
        steps.push_back(std::make_unique<MoveBy>(1.0, Vec2{10, 0}));
        steps.push_back(std::make_unique<ScaleTo>(0.5, 1.2, 1.2));
        steps.push_back(std::make_unique<FadeTo>(0.5, 128));
        steps.push_back(std::make_unique<MoveBy>(1.0, Vec2{-10, 0}));
        steps.push_back(std::make_unique<ScaleTo>(0.5, 1.0, 1.0));
        steps.push_back(std::make_unique<FadeTo>(0.5, 255));
        Repeat line(std::make_unique<Sequence>(std::move(steps)), 0);
        for (int i = 0; i < n; ++i) {
            auto s = Node::make<Sprite>();
            s->setTexture(tex);
            s->setPosition(double(i % 960), double((i / 960) % 540));
            parent->addChild(s);
            s->runAction(line);
        }
        ctx.director().runWithScene(scene);
        ctx.director().step();
    }
};

void BM_Actions(benchmark::State& state) {
    Workload w(int(state.range(0)));
    for (auto _ : state) w.ctx.actions().step(Director::kFrameStep);
    state.counters["ns_per_node"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

void BM_Frame(benchmark::State& state) {
    Workload w(int(state.range(0)));
    DrawList list;
    for (auto _ : state) {
        w.ctx.director().step();
        list.clear();
        w.ctx.director().render(list);
        benchmark::DoNotOptimize(list.size());
    }
    state.counters["ns_per_node"] =
        benchmark::Counter(double(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// A realistic scene: ten layers of thirty sprites each (nested groups, mixed actions, bound touch).
void BM_Scene300(benchmark::State& state) {
    Context ctx;
    ctx.log.setEcho(false);
    auto scene = Node::make<Scene>();
    auto tex = ctx.textures().add("bench/card.png", Image(64, 48, {90, 160, 220, 255}));
    for (int l = 0; l < 10; ++l) {
        auto layer = Node::make<Layer>();
        scene->addChild(layer, l);
        for (int i = 0; i < 30; ++i) {
            auto s = Node::make<Sprite>();
            s->setTexture(tex);
            s->setPosition(30.0 * i + 15, 50.0 * l + 20);
            layer->addChild(s, i % 3 - 1);
            if (i % 4 == 0) s->bindTouch();
            std::vector<ActionPtr> steps;
            steps.push_back(std::make_unique<MoveBy>(0.5 + 0.01 * i, Vec2{20, 0}));
            steps.push_back(std::make_unique<RotateBy>(0.3, 15));
            steps.push_back(std::make_unique<FadeTo>(0.2, 200));
            steps.push_back(std::make_unique<MoveBy>(0.5 + 0.01 * i, Vec2{-20, 0}));
            steps.push_back(std::make_unique<FadeTo>(0.2, 255));
            s->runAction(Repeat(std::make_unique<Sequence>(std::move(steps)), 0));
        }
    }
    ctx.director().runWithScene(scene);
    ctx.director().step();
    DrawList list;
    for (auto _ : state) {
        ctx.director().step();
        list.clear();
        ctx.director().render(list);
        benchmark::DoNotOptimize(list.size());
    }
}

}  // namespace

BENCHMARK(BM_Scene300)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Actions)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(600)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame)->Arg(1000)->Arg(5000)->Arg(20000)->Iterations(600)->Repetitions(5)
    ->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
