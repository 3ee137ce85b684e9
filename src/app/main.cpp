// The tapling program: options, the engine context, the start scene and the frame loop, in a
// window or headless on a virtual 60 Hz clock.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/entry.h"
#include "app/json.h"
#include "app/packs.h"
#include "app/options.h"
#include "engine/audio.h"
#include "engine/context.h"
#include "engine/director.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/drawlist.h"
#include "engine/image_io.h"
#include "engine/screen.h"
#include "engine/sdl_audio.h"
#include "engine/sdl_window.h"
#include "engine/soft_renderer.h"
#include "host/app.h"

namespace {

constexpr int kMaxCatchUpSteps = 4;
const engine::Color4 kBackground{0, 0, 0, 255};

// Scripted touches handed to the director once game time reaches them.
class TouchScript {
public:
    explicit TouchScript(std::vector<app::TouchEvent> events) : events_(std::move(events)) {}
    void deliverDue(engine::Director& d, double now) {
        while (next_ < events_.size() && events_[next_].time <= now + 1e-9) {
            const auto& e = events_[next_++];
            engine::Vec2 p{e.x, e.y};
            switch (e.phase) {
                case app::TouchEvent::Phase::Down: d.touchBegan(p); break;
                case app::TouchEvent::Phase::Move: d.touchMoved(p); break;
                case app::TouchEvent::Phase::Up: d.touchEnded(p); break;
            }
        }
    }

private:
    std::vector<app::TouchEvent> events_;
    size_t next_ = 0;
};

std::string everyPath(const app::AppOptions& o, uint64_t frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame_%06llu.png", static_cast<unsigned long long>(frame));
    return (std::filesystem::path(o.screenshotDir) / name).string();
}

bool save(engine::Context& ctx, const engine::Image& image, const std::string& path) {
    if (engine::savePng(image, path)) return true;
    ctx.log.release("screenshot could not be written: " + path);
    return false;
}

bool wantsEvery(const app::AppOptions& o, uint64_t frame) {
    return o.screenshotEvery > 0 && frame % uint64_t(o.screenshotEvery) == 0;
}

host::Settings settingsFrom(const app::AppOptions& o) {
    host::Settings s;
    s.pack = o.pack;
    s.lang = o.lang;
    s.platform = o.platform;
    if (!o.channel.empty()) s.channel = o.channel;
    s.width = o.width;
    s.height = o.height;
    s.fullscreen = o.fullscreen;
    s.mute = o.mute || o.headless;
    s.seed = o.seed.value_or(0);
    return s;
}

// The settings file: read and applied while the start-up loads "config"; the command line still wins.
void applyConfigFile(const std::vector<std::string>& args, host::Settings& settings) {
    auto parsed = app::parseOptions(args, app::readFileFromDisk);
    if (auto* err = std::get_if<std::string>(&parsed)) engine::raise("config: " + *err);
    auto o = std::get<app::AppOptions>(parsed);
    auto fresh = settingsFrom(o);
    fresh.dataDir = settings.dataDir;
    fresh.mute = fresh.mute || settings.mute;
    settings = fresh;
}

// The folder holding res/: next to the program when it is there, else the working folder.
std::string resourceRoot() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec && std::filesystem::exists(exe.parent_path() / "res", ec)) return exe.parent_path().string();
    return ".";
}


// Whether a real display answers. Without one SDL falls back to an invisible off-screen driver and
// the window would run unseen for ever; a driver asked for by name (SDL_VIDEODRIVER) is taken as meant.
bool displayAvailable() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    std::string name = driver ? driver : "";
    bool invisible = name.empty() || name == "offscreen" || name == "dummy";
    bool ok = !invisible || (asked && *asked);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return ok;
}

int runHeadless(engine::Context& ctx, const app::AppOptions& o, TouchScript& touches) {
    auto& director = ctx.director();
    engine::SoftRenderer renderer(o.width, o.height, director.screen);
    auto shot = [&] {
        engine::DrawList list;
        director.render(list);
        renderer.clear(kBackground);
        renderer.draw(list);
        return renderer.image();
    };
    bool ok = true;
    int limit = o.frameLimit().value_or(1);
    for (int f = 0; f < limit; ++f) {
        director.step();
        touches.deliverDue(director, ctx.time());
        if (wantsEvery(o, ctx.frame())) ok = save(ctx, shot(), everyPath(o, ctx.frame())) && ok;
    }
    if (!o.screenshot.empty()) ok = save(ctx, shot(), o.screenshot) && ok;
    return ok ? 0 : 1;
}

int runWindow(engine::Context& ctx, const app::AppOptions& o, TouchScript& touches, engine::SdlWindow& window) {
    auto& director = ctx.director();
    auto limit = o.frameLimit();
    engine::DrawList list;
    auto draw = [&] {
        list.clear();
        director.render(list);
        window.render(list, kBackground);
    };
    // Pointer events wait for the frame; a press and its release never land in the same frame,
    // so what the press started (a highlight, a delayed step) has run before the release comes.
    std::deque<std::pair<engine::PointerPhase, engine::Vec2>> pending;
    auto onPointer = [&](engine::PointerPhase phase, engine::Vec2 p) { pending.emplace_back(phase, p); };
    auto deliverPointer = [&] {
        bool pressed = false;
        while (!pending.empty()) {
            auto [phase, p] = pending.front();
            if (phase == engine::PointerPhase::Up && pressed) break;
            pending.pop_front();
            switch (phase) {
                case engine::PointerPhase::Down: director.touchBegan(p); pressed = true; break;
                case engine::PointerPhase::Move: director.touchMoved(p); break;
                case engine::PointerPhase::Up: director.touchEnded(p); break;
            }
        }
    };
    const double freq = double(SDL_GetPerformanceFrequency());
    uint64_t last = SDL_GetPerformanceCounter();
    double acc = 0;
    int frames = 0;
    bool ok = true;
    bool open = true;
    while (open && (!limit || frames < *limit)) {
        open = window.pumpEvents(onPointer);
        uint64_t now = SDL_GetPerformanceCounter();
        acc += double(now - last) / freq;
        last = now;
        int steps = 0;
        while (open && acc >= engine::Director::kFrameStep && steps < kMaxCatchUpSteps &&
               (!limit || frames < *limit)) {
            director.step();
            deliverPointer();
            touches.deliverDue(director, ctx.time());
            acc -= engine::Director::kFrameStep;
            ++steps;
            ++frames;
            if (wantsEvery(o, ctx.frame())) {
                draw();
                if (auto im = window.readPixels()) ok = save(ctx, *im, everyPath(o, ctx.frame())) && ok;
            }
        }
        // Too far behind: drop the backlog rather than spiral.
        if (steps == kMaxCatchUpSteps && acc > engine::Director::kFrameStep) acc = engine::Director::kFrameStep;
        draw();
        window.present();
        double wait = engine::Director::kFrameStep - acc;
        if (wait > 0.002) SDL_Delay(Uint32(wait * 1000) - 1);
    }
    if (!o.screenshot.empty()) {
        draw();
        auto im = window.readPixels();
        if (!im) ctx.log.release("screenshot could not be read back from the window");
        ok = im && save(ctx, *im, o.screenshot) && ok;
    }
    return ok ? 0 : 1;
}

int run(const app::AppOptions& o, const std::vector<std::string>& args) {
    std::vector<app::TouchEvent> events;
    if (!o.touchesFile.empty()) {
        std::string why;
        auto text = app::readFileFromDisk(o.touchesFile, why);
        if (!text) {
            std::fprintf(stderr, "tapling: --touches: cannot read %s: %s\n", app::quote(o.touchesFile).c_str(),
                         why.c_str());
            return 2;
        }
        auto parsed = app::parseTouches(*text);
        if (auto* err = std::get_if<std::string>(&parsed)) {
            std::fprintf(stderr, "tapling: %s: %s\n", app::quote(o.touchesFile).c_str(), err->c_str());
            return 2;
        }
        events = std::get<std::vector<app::TouchEvent>>(std::move(parsed));
    }
    if (o.screenshotEvery > 0) {
        std::error_code ec;
        std::filesystem::create_directories(o.screenshotDir, ec);
        if (ec) {
            std::fprintf(stderr, "tapling: cannot create '%s': %s\n", o.screenshotDir.c_str(), ec.message().c_str());
            return 1;
        }
    }
    TouchScript touches(std::move(events));

    auto packs = app::allPacks();
    std::unique_ptr<host::App> appPtr;
    try {
        appPtr = std::make_unique<host::App>(settingsFrom(o), packs);
    } catch (const engine::ScriptError& e) {
        std::fprintf(stderr, "tapling: %s\n", e.message().c_str());
        return 2;
    }
    host::App& app = *appPtr;
    engine::Context& ctx = app.engine;
    ctx.log.setLevel(o.logLevel);
    ctx.files().setRoot(resourceRoot());
    if (!o.scene.empty()) {
        app.game.startScene = o.scene;
        if (!o.sceneArgs.empty()) {
            try {
                app.game.startSceneArgs = app::parseJson(o.sceneArgs);
            } catch (const engine::ScriptError& e) {
                std::fprintf(stderr, "tapling: --scene-args: %s\n", e.message().c_str());
                return 2;
            }
        }
    }

    std::unique_ptr<engine::SdlWindow> window;
    if (!o.headless) {
        if (!displayAvailable()) {
            std::fputs("tapling: no display to open a window on; run with --headless and --frames N or --seconds S\n",
                       stderr);
            return 2;
        }
        std::string error;
        window = engine::SdlWindow::open({"tapling", o.width, o.height, o.fullscreen}, &error);
        if (!window) {
            std::fprintf(stderr, "tapling: %s\n", error.c_str());
            return 1;
        }
        ctx.log.print(std::string("renderer: ") + window->rendererName());
        if (!o.mute) ctx.setAudio(std::make_unique<engine::SdlAudio>(ctx.files(), ctx.log));
    }

    // The entry: search paths, archives, the error trap, then the protected start-up. A failure has
    // already been reported through the trap; the loop then runs with no scene. A trapped error lets
    // the run go on, but a headless run then reports it, whenever it was met (the settings file and
    // the start scene's build included).
    bool trapped = false;
    app::EntryOptions entry;
    entry.packs = &packs;
    entry.loadConfig = [&args](host::App& a) { applyConfigFile(args, a.settings); };
    entry.onTrapped = [&trapped] { trapped = true; };
    const bool started = app::runEntry(app, entry) == 0;

    ctx.director().screen = {app.globals.V_w, app.globals.V_h};
    int code = 0;
    if (window) {
        window->setDesign(ctx.director().screen);
        code = runWindow(ctx, o, touches, *window);
    } else {
        code = runHeadless(ctx, o, touches);
        if (trapped) code = 1;
    }
    ctx.director().end();
    window.reset();
    appPtr.reset();
    if (!o.headless) SDL_Quit();
    return started ? code : 1;
}


}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // The settings file and the command line make one set of options. A settings file that cannot
    // be read or understood is reported through the error trap when the start-up reads it again; the
    // run then goes on with the command line alone.
    auto parsed = app::parseOptions(args, app::readFileFromDisk);
    if (std::holds_alternative<std::string>(parsed)) {
        parsed = app::parseOptions(args, [](const std::string&, std::string&) { return std::optional<std::string>(""); });
        if (auto* err = std::get_if<std::string>(&parsed)) {
            std::fprintf(stderr, "tapling: %s\nTry 'tapling --help' for the options.\n", err->c_str());
            return 2;
        }
    }
    const auto& options = std::get<app::AppOptions>(parsed);
    if (options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    return run(options, args);
}
