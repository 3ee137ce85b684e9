// Start-up: from process start to the first frame drawn (the program run headless for one frame
// with a screenshot), and the in-process part alone (app, entry, first frame and its draw list).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/entry.h"
#include "app/packs.h"
#include "engine/director.h"
#include "engine/drawlist.h"
#include "engine/files.h"
#include "host/app.h"

// Handed to posix_spawn so that the child runs with this process's environment.
extern char** environ;

namespace {

void BM_ProcessToFirstFrame(benchmark::State& state) {
    std::string exe = TAPLING_EXE;
    std::string shot = (std::filesystem::temp_directory_path() / "tapling_bench_first_frame.png").string();
    std::vector<std::string> args = {exe, "--headless", "--frames", "1", "--screenshot", shot, "--log-level", "error"};
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay alive and unchanged while argv is in
    // use.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        pid_t pid = 0;
        // posix_spawn returns an error number, with 0 for success.
        if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the program");
            return;
        }
        int status = 0;
        // Waiting for the exit puts the child's shutdown inside the measured time as well.
        waitpid(pid, &status, 0);
        // A child ended by a signal has no exit status, so WIFEXITED is tested before WEXITSTATUS.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
}

void BM_InProcessStartup(benchmark::State& state) {
    // The packs and the root path are made once, outside the timed loop.
    auto packs = app::allPacks();
    std::string root = std::filesystem::path(TAPLING_EXE).parent_path().string();
    for (auto _ : state) {
        host::Settings s;
        s.mute = true;
        s.seed = 1;
        s.dataDir = (std::filesystem::temp_directory_path() / "tapling_bench_data").string();
        // The app is built and destroyed within each iteration, so its teardown counts too.
        host::App app(s, packs);
        app.engine.log.setEcho(false);
        app.engine.files().setRoot(root);
        app::runEntry(app, {});
        app.engine.director().step();
        engine::DrawList list;
        app.engine.director().render(list);
        benchmark::DoNotOptimize(list.size());
    }
}

}  // namespace

// The child's work shows in the wall time; the CPU column covers only this process.
BENCHMARK(BM_ProcessToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_InProcessStartup)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
