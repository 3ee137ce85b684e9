// Skeletal animation throughput: 200 armatures of 20 bones, each playing a looping movement, on
// one scene stepped at 1/60 s. "update" times the director step (animation, poses, events), "draw"
// the draw-list pass alone, "frame" both. median_ms is the median single frame of a repetition.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature.h"
#include "engine/armature_data.h"
#include "engine/context.h"
#include "engine/director.h"
#include "engine/drawlist.h"
#include "engine/files.h"
#include "engine/image_io.h"
#include "engine/scene.h"

namespace {

using namespace engine;
namespace stdfs = std::filesystem;

// Also the size of the grid in Workload: 200 armatures fill ten rows of twenty. A larger count
// only adds rows further down.
constexpr int kArmatures = 200;
constexpr int kBones = 20;
constexpr int kFrameW = 16, kFrameH = 24;

// Appended, not `"b" + ...`: GCC 12 warns falsely (-Wrestrict) on that once inlined.
std::string boneName(int i) { return std::string("b").append(std::to_string(i)); }

// A binary tree of bones (depth 4), one picture each, and three looping movements that key every bone.
std::string skeletonXml() {
    std::string x = "<skeleton name=\"bench\" frameRate=\"24\"><armatures><armature name=\"bench\">";
    // Bone i hangs from bone (i - 1) / 2, so 1 and 2 hang from 0 and 19 hangs from 9. A parent has
    // a lower number than its children and is therefore written before them.
    for (int i = 0; i < kBones; ++i) {
        x += "<b name=\"" + boneName(i) + "\"";
        if (i > 0) x += " parent=\"" + boneName((i - 1) / 2) + "\"";
        x += " x=\"" + std::to_string(i % 2 ? -12 : 12) + "\" y=\"" + std::to_string(i ? 20 : 0) + "\" z=\"" +
             std::to_string(i % 5) + "\"><d name=\"bench_" + std::to_string(i) + ".png\" pY=\"10\"/></b>";
    }
    x += "</armature></armatures><animations><animation name=\"bench\">";
    const struct {
        const char* name;
        int frames;
    } movs[] = {{"walk", 24}, {"wave", 30}, {"idle", 40}};
    for (auto& m : movs) {
        x += std::string("<mov name=\"") + m.name + "\" dr=\"" + std::to_string(m.frames) + "\" to=\"4\" lp=\"1\">";
        for (int i = 0; i < kBones; ++i) {
            // The third key takes what integer division leaves over, so the three keys add up to
            // the movement's dr: 40 frames give 13 + 13 + 14.
            int third = m.frames / 3;
            // The angles depend on i, from 5 to 11 on the middle key and from -3 to -6 on the
            // last, so neighbouring bones turn by different amounts.
            x += "<b name=\"" + boneName(i) + "\"><f rotation=\"0\" dr=\"" + std::to_string(third) + "\"/>" +
                 "<f rotation=\"" + std::to_string(5 + i % 7) + "\" y=\"2\" scale=\"1.05\" dr=\"" +
                 std::to_string(third) + "\"/>" + "<f rotation=\"-" + std::to_string(3 + i % 4) + "\" x=\"1\" dr=\"" +
                 std::to_string(m.frames - 2 * third) + "\"/></b>";
        }
        x += "</mov>";
    }
    x += "</animation></animations></skeleton>";
    return x;
}

// One row of pictures: bone 19's frame starts at x = 304 and ends at 320, the width of the image
// the Workload encodes. The keys must match the d names that skeletonXml writes.
std::string atlasPlist() {
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><dict>";
    for (int i = 0; i < kBones; ++i) {
        s += "<key>bench_" + std::to_string(i) + ".png</key><dict><key>frame</key><string>{{" +
             std::to_string(i * kFrameW) + ",0},{" + std::to_string(kFrameW) + "," + std::to_string(kFrameH) +
             "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
             "<key>sourceSize</key><string>{" + std::to_string(kFrameW) + "," + std::to_string(kFrameH) +
             "}</string></dict>";
    }
    s += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
         "<key>textureFileName</key><string>bench.png</string></dict></dict></plist>";
    return s;
}

void write(const stdfs::path& p, const std::string& bytes) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before anything reads it.
    std::ofstream(p, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

struct Workload {
    // The process id keeps two runs at the same time out of each other's files. Members go in
    // reverse order, so the scene pointer is released before the context.
    stdfs::path dir = stdfs::temp_directory_path() / ("tapling_armature_bench_" + std::to_string(::getpid()));
    Context ctx;
    std::shared_ptr<Scene> scene;

    // The order matters: the files are written first, then the root is set and the three names
    // registered, and only then can armatures be created by the name "bench".
    Workload() {
        ctx.log.setEcho(false);
        stdfs::create_directories(dir);
        write(dir / "bench.xml", skeletonXml());
        write(dir / "bench.plist", atlasPlist());
        auto png = encodePng(Image(kFrameW * kBones, kFrameH, {200, 120, 60, 255}));
        write(dir / "bench.png", std::string(png.begin(), png.end()));
        ctx.files().setRoot(dir.string());
        ctx.service<ArmatureDataManager>().addArmatureFileInfo("bench.png", "bench.plist", "bench.xml");

        scene = Node::make<Scene>();
        // These names must match the movements in skeletonXml.
        const char* movs[] = {"walk", "wave", "idle"};
        for (int i = 0; i < kArmatures; ++i) {
            auto a = Armature::create("bench");
            // Twenty to a row: number 199 lands in column 19 of row 9, at (895, 490).
            a->setPosition(40.0 + (i % 20) * 45, 40.0 + (i / 20) * 50);
            a->getAnimation().setMovementEventCallFunc([](Armature&, int, const std::string&) {});
            a->getAnimation().play(movs[i % 3]);
            // Speeds run 0.5, 0.75, 1.0, 1.25. With three movements and four speeds, the pairing
            // repeats only after twelve armatures.
            a->getAnimation().setSpeedScale(0.5 + (i % 4) * 0.25);
            scene->addChild(a);
        }
        ctx.director().runWithScene(scene);
        ctx.director().step();
        // With the step above this makes 18 steps, 0.3 s of scene time, before anything is timed.
        for (int i = 0; i < 17; ++i) ctx.director().step();  // out of the blend-in, phases spread
    }
    ~Workload() {
        ctx.director().end();
        stdfs::remove_all(dir);
    }
};

template <class Fn>
void timeFrames(benchmark::State& state, Fn&& frame) {
    std::vector<double> ms;
    // More than the 600 registered iterations, so the vector does not reallocate between frames.
    ms.reserve(1024);
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        frame();
        // The clock is read before push_back runs, so storing the sample stays out of the median,
        // though not out of the library's own loop time.
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    // A partial sort is enough for one rank. With 600 samples this takes index 300, the upper of
    // the two middle values. It needs at least one sample, which the fixed iteration count
    // provides.
    std::nth_element(ms.begin(), ms.begin() + long(ms.size() / 2), ms.end());
    state.counters["median_ms"] = ms[ms.size() / 2];
}

void BM_ArmatureUpdate(benchmark::State& state) {
    Workload w;
    timeFrames(state, [&] { w.ctx.director().step(); });
}

void BM_ArmatureDraw(benchmark::State& state) {
    Workload w;
    DrawList list;
    // Nothing steps here, so each iteration draws the same poses.
    timeFrames(state, [&] {
        list.clear();
        w.ctx.director().render(list);
        benchmark::DoNotOptimize(list.size());
    });
    // The size of the last frame's list, since the list is cleared before each pass.
    state.counters["quads"] = double(list.size());
}

void BM_ArmatureFrame(benchmark::State& state) {
    Workload w;
    DrawList list;
    timeFrames(state, [&] {
        // The step comes first, so that the list shows the poses it has just worked out.
        w.ctx.director().step();
        list.clear();
        w.ctx.director().render(list);
        benchmark::DoNotOptimize(list.size());
    });
}

}  // namespace

// A fixed iteration count, with a new Workload for each repetition, makes the repetitions time the
// same 600 frames, ten seconds of scene time.
BENCHMARK(BM_ArmatureUpdate)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmatureDraw)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArmatureFrame)->Iterations(600)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
