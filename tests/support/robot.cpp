#include "support/robot.h"

#include <algorithm>
#include <cstdlib>

#include "engine/context.h"
#include "engine/director.h"
#include "engine/drawlist.h"
#include "engine/scene.h"
#include "engine/soft_renderer.h"

namespace testing_support {

Robot::Robot(Harness& h, uint32_t seed) : h_(h), rng_(seed) {}

double Robot::span(double byDefault) {
    if (const char* s = std::getenv("TAPLING_ROBOT_SECONDS")) {
        char* end = nullptr;
        double v = std::strtod(s, &end);
        if (end != s && v > 0 && v < 1e6) return v;
    }
    return byDefault;
}

uint32_t Robot::seedFor(const std::string& name) {
    uint32_t seed = 2166136261u;  // FNV-1a: the same on every build
    for (unsigned char ch : name) seed = (seed ^ ch) * 16777619u;
    if (const char* s = std::getenv("TAPLING_ROBOT_SEED")) seed ^= uint32_t(std::strtoul(s, nullptr, 10)) * 2654435761u;
    return seed;
}

bool Robot::frames(int n) {
    for (int i = 0; i < n; ++i) {
        const uint64_t before = h_.engine().frame();
        h_.frames(1);
        if (h_.engine().frame() != before + 1) {
            why_ = "the frame clock stopped";
            return false;
        }
        if (!h_.scene()) {
            why_ = "no scene is running";
            return false;
        }
        if (watch_) watch_();
        const std::string& name = h_.scene()->sceneName;
        if (seen_.empty() || seen_.back() != name)
            if (std::find(seen_.begin(), seen_.end(), name) == seen_.end()) seen_.push_back(name);
    }
    return true;
}

engine::Vec2 Robot::anywhere(bool mayLeaveTheScreen) {
    const auto screen = h_.engine().director().screen;
    const double margin = mayLeaveTheScreen && chance(0.1) ? 120 : 0;
    std::uniform_real_distribution<double> x(-margin, screen.width + margin), y(-margin, screen.height + margin);
    engine::Vec2 p{x(rng_), y(rng_)};
    for (int i = 0; i < 20 && avoid_ && avoid_(p); ++i) p = {x(rng_), y(rng_)};
    return p;
}

void Robot::tap(engine::Vec2 p) {
    ++touches_;
    h_.down(p.x, p.y);
    frames(1 + pick(4));
    h_.up(p.x, p.y);
    frames(1);
}

void Robot::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    ++touches_;
    h_.down(from.x, from.y);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        engine::Vec2 p = from + (to - from) * (double(i) / steps);
        h_.move(p.x, p.y);
        frames(1);
    }
    h_.up(to.x, to.y);
    frames(1);
}

void Robot::hold(engine::Vec2 p, double seconds) {
    ++touches_;
    h_.down(p.x, p.y);
    frames(int(seconds * 60));
    h_.up(p.x, p.y);
    frames(1);
}

// A handful of taps a frame or two apart, near one another, as an excited child does.
void Robot::burst(engine::Vec2 around) {
    std::uniform_real_distribution<double> jitter(-30, 30);
    const int n = 3 + pick(6);
    for (int i = 0; i < n; ++i) {
        engine::Vec2 p{around.x + jitter(rng_), around.y + jitter(rng_)};
        if (avoid_ && avoid_(p)) continue;
        ++touches_;
        h_.down(p.x, p.y);
        if (chance(0.5)) frames(1);
        h_.up(p.x, p.y);
        frames(1);
    }
}

void Robot::draw() {
    engine::DrawList list;
    h_.engine().director().render(list);
    auto screen = h_.engine().director().screen;
    engine::renderImage(list, int(screen.width), int(screen.height), screen);
    drawnAt_ = h_.engine().time();
}

bool Robot::play(double seconds, const Moves& moves) {
    why_.clear();
    const double end = h_.engine().time() + seconds;
    while (h_.engine().time() < end && why_.empty()) {
        if (h_.engine().time() - drawnAt_ >= 5) draw();
        if (moves && chance(0.6) && moves(*this)) continue;
        const int gesture = pick(100);
        if (gesture < 40) tap(anywhere(true));
        else if (gesture < 65) drag(anywhere(true), anywhere(true), 2 + pick(30));
        else if (gesture < 78) burst(anywhere(false));
        else if (gesture < 86) hold(anywhere(false), 0.5 + 2.5 * std::uniform_real_distribution<double>(0, 1)(rng_));
        else frames(6 + pick(90));  // a pause, looking
    }
    return why_.empty();
}

}  // namespace testing_support
