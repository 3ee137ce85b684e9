// Engine throughput: N nodes under one parent, each running an endless line of six steps, stepped
// at 1/60 s; the nodes are sprites or plain nodes. Per frame: "Actions" times the action update
// alone, "StepTransform" a whole frame step plus a pass computing every node's world transform,
// "Frame" the frame step plus the draw list. "Bytes" reports the heap a node takes, alone and with
// its running line. The frame bodies are separate functions so that callgrind can count them alone:
//   valgrind --tool=callgrind --toggle-collect='*stepTransformFrame*' bench/engine_bench
//       --benchmark_filter='StepTransform/0/1000'
// (instructions / (3000 frames x N) = instructions a node a frame).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/actions.h"
#include "engine/context.h"
#include "engine/director.h"
#include "engine/drawlist.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "engine/texture_cache.h"

// Counting allocator: the blocks handed out and their usable bytes, for the bytes-per-node figures.
namespace {
std::atomic<long> gBytes{0};
std::atomic<long> gBlocks{0};
}  // namespace

void* operator new(size_t n) {
    void* p = std::malloc(n ? n : 1);
    if (!p) throw std::bad_alloc();
    gBytes += long(malloc_usable_size(p));
    ++gBlocks;
    return p;
}
void* operator new[](size_t n) { return operator new(n); }
// Every delete goes through one call GCC cannot see into; inlined, it pairs a caller's new with
// this free and warns of a mismatch that is not there.
static __attribute__((noinline)) void countedFree(void* p) noexcept {
    if (!p) return;
    gBytes -= long(malloc_usable_size(p));
    --gBlocks;
    std::free(p);
}
void operator delete(void* p) noexcept { countedFree(p); }
void operator delete(void* p, size_t) noexcept { countedFree(p); }
void operator delete[](void* p) noexcept { countedFree(p); }
void operator delete[](void* p, size_t) noexcept { countedFree(p); }

namespace {

using namespace engine;

enum Kind { kPlain = 0, kSprite = 1 };

Repeat benchLine() {
    std::vector<ActionPtr> steps;
    steps.push_back(std::make_unique<MoveBy>(1.0, Vec2{10, 0}));
    steps.push_back(std::make_unique<ScaleTo>(0.5, 1.2, 1.2));
    steps.push_back(std::make_unique<FadeTo>(0.5, 128));
    steps.push_back(std::make_unique<MoveBy>(1.0, Vec2{-10, 0}));
    steps.push_back(std::make_unique<ScaleTo>(0.5, 1.0, 1.0));
    steps.push_back(std::make_unique<FadeTo>(0.5, 255));
    return Repeat(std::make_unique<Sequence>(std::move(steps)), 0);
}

struct Workload {
    Context ctx;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<Node> parent;
    TexturePtr tex;
    Workload() {
        ctx.log.setEcho(false);
        scene = Node::make<Scene>();
        parent = Node::make<Node>();
        scene->addChild(parent);
        tex = ctx.textures().add("bench/dot.png", Image(16, 16, {255, 200, 0, 255}));
    }
    void fill(int n, Kind kind, bool act) {
        Repeat line = benchLine();
        for (int i = 0; i < n; ++i) {
            std::shared_ptr<Node> node;
            if (kind == kSprite) {
                auto s = Node::make<Sprite>();
                s->setTexture(tex);
                node = s;
            } else {
                node = Node::make<Node>();
            }
            node->setPosition(double(i % 960), double((i / 960) % 540));
            parent->addChild(node);
            if (act) node->runAction(line);
        }
    }
    void start() {
        ctx.director().runWithScene(scene);
        ctx.director().step();
    }
    Workload(int n, Kind kind) : Workload() {
        fill(n, kind, true);
        start();
    }
};

// Every node's world transform, as the draw walk works it out (leaves without a call of their own).
void worldTransforms(const Node& n, const Affine& world, double& sink) {
    for (const auto& c : n.children()) {
        Affine w = world * c->nodeToParent();
        sink += w.tx;
        if (!c->children().empty()) worldTransforms(*c, w, sink);
    }
}

[[gnu::noinline]] void actionsFrame(Workload& w) { w.ctx.actions().step(Director::kFrameStep); }

[[gnu::noinline]] void stepTransformFrame(Workload& w) {
    w.ctx.director().step();
    Affine root = w.scene->nodeToParent();
    double sink = root.tx;
    worldTransforms(*w.scene, root, sink);
    benchmark::DoNotOptimize(sink);
}

[[gnu::noinline]] void drawListFrame(Workload& w, DrawList& list) {
    w.ctx.director().step();
    list.clear();
    w.ctx.director().render(list);
    benchmark::DoNotOptimize(list.size());
}

void perNode(benchmark::State& state) {
    state.counters["ns_per_node"] =
        benchmark::Counter(double(state.range(1)), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}

// Arguments: kind (0 plain, 1 sprite), node count.
void BM_Actions(benchmark::State& state) {
    Workload w(int(state.range(1)), Kind(state.range(0)));
    for (auto _ : state) actionsFrame(w);
    perNode(state);
}

void BM_StepTransform(benchmark::State& state) {
    Workload w(int(state.range(1)), Kind(state.range(0)));
    for (auto _ : state) stepTransformFrame(w);
    perNode(state);
}

void BM_Frame(benchmark::State& state) {
    Workload w(int(state.range(1)), Kind(state.range(0)));
    DrawList list;
    for (auto _ : state) drawListFrame(w, list);
    perNode(state);
}

// Heap per node: blocks and their usable bytes (counting allocator), and the heap's own growth
// (malloc's block headers included: the bytes "in all"). Arguments: kind, with the running line (1) or alone (0).
void BM_Bytes(benchmark::State& state) {
    constexpr int kNodes = 20000;
    Workload w;
    for (auto _ : state) {
        long bytes = gBytes, blocks = gBlocks;
        struct mallinfo2 before = mallinfo2();
        w.fill(kNodes, Kind(state.range(0)), state.range(1) != 0);
        w.start();
        w.ctx.director().step();  // the lines have started and run
        struct mallinfo2 after = mallinfo2();
        state.counters["bytes_per_node"] = double(gBytes - bytes) / kNodes;
        state.counters["blocks_per_node"] = double(gBlocks - blocks) / kNodes;
        state.counters["heap_bytes_per_node"] =
            double((after.uordblks + after.hblkhd) - (before.uordblks + before.hblkhd)) / kNodes;
    }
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

void sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"sprite", "n"});
    for (int kind : {kPlain, kSprite})
        for (int n : {1000, 5000, 20000, 100000}) b->Args({kind, n});
    b->Iterations(600)->Repetitions(3)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_Scene300)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Actions)->Apply(sizes);
BENCHMARK(BM_StepTransform)->Apply(sizes);
BENCHMARK(BM_Frame)->Apply(sizes);
BENCHMARK(BM_Bytes)->ArgNames({"sprite", "line"})->Args({0, 0})->Args({1, 0})->Args({0, 1})->Args({1, 1})->Iterations(1);
BENCHMARK_MAIN();
