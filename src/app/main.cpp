// The tapling program: options, the engine context, the start scene and the frame loop, in a
// window or headless on a virtual 60 Hz clock.
#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "app/demo.h"
#include "app/options.h"
#include "engine/audio.h"
#include "engine/context.h"
#include "engine/director.h"
#include "engine/drawlist.h"
#include "engine/image_io.h"
#include "engine/screen.h"
#include "engine/sdl_audio.h"
#include "engine/sdl_window.h"
#include "engine/soft_renderer.h"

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
    auto onPointer = [&](engine::PointerPhase phase, engine::Vec2 p) {
        switch (phase) {
            case engine::PointerPhase::Down: director.touchBegan(p); break;
            case engine::PointerPhase::Move: director.touchMoved(p); break;
            case engine::PointerPhase::Up: director.touchEnded(p); break;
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

int run(const app::AppOptions& o) {
    std::vector<app::TouchEvent> events;
    if (!o.touchesFile.empty()) {
        auto text = app::readFileFromDisk(o.touchesFile);
        if (!text) {
            std::fprintf(stderr, "tapling: --touches: cannot read '%s'\n", o.touchesFile.c_str());
            return 2;
        }
        auto parsed = app::parseTouches(*text);
        if (auto* err = std::get_if<std::string>(&parsed)) {
            std::fprintf(stderr, "tapling: %s: %s\n", o.touchesFile.c_str(), err->c_str());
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

    int code = 0;
    {
        engine::Context ctx;
        ctx.log.setLevel(o.logLevel);
        if (o.seed) ctx.rng.seed(*o.seed);
        ctx.log.print("tapling: pack " + o.pack + ", lang " + o.lang + ", platform " + o.platform +
                      (o.channel.empty() ? "" : ", channel " + o.channel));

        if (o.headless) {
            ctx.director().screen = engine::designScreenFor(o.width, o.height);
            if (o.mute) ctx.audio().setMuted(true);
            app::runDemoScene(ctx);
            code = runHeadless(ctx, o, touches);
        } else {
            std::string error;
            auto window = engine::SdlWindow::open({"tapling", o.width, o.height, o.fullscreen}, &error);
            if (!window) {
                std::fprintf(stderr, "tapling: %s\n", error.c_str());
                return 1;
            }
            int ow = 0, oh = 0;
            window->outputSize(ow, oh);
            ctx.director().screen = engine::designScreenFor(ow, oh);
            window->setDesign(ctx.director().screen);
            ctx.log.print(std::string("renderer: ") + window->rendererName());
            if (o.mute) ctx.audio().setMuted(true);
            else ctx.setAudio(std::make_unique<engine::SdlAudio>(ctx.files(), ctx.log));
            app::runDemoScene(ctx);
            code = runWindow(ctx, o, touches, *window);
            ctx.director().end();
        }
    }
    if (!o.headless) SDL_Quit();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    auto parsed = app::parseOptions(argc, argv);
    if (auto* err = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "tapling: %s\nTry 'tapling --help' for the options.\n", err->c_str());
        return 2;
    }
    const auto& options = std::get<app::AppOptions>(parsed);
    if (options.help) {
        std::fputs(app::usageText().c_str(), stdout);
        return 0;
    }
    return run(options);
}
