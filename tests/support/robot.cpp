/*
 * Plays a game at random through the harness and stops at the first sign that it has broken.
 * play() is the main loop: it mixes gestures with regular checks for a blank or frozen screen.
 * Time passes only through frames(), where a stopped clock or a lost scene is noticed. The first
 * failure text in why_ ends the loop, and the gestures return nothing, so callers look at why_
 * after them. Choices come from rng_, so the order of draws is part of what a seed reproduces.
 */
#include "support/robot.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "engine/context.h"
#include "engine/director.h"
#include "engine/drawlist.h"
#include "engine/scene.h"
#include "engine/soft_renderer.h"

namespace testing_support {

Robot::Robot(Harness& h, uint32_t seed) : h_(h), rng_(seed) {}

double Robot::span(double byDefault) {
    // The variable wins only if it starts with a number above 0 and below 1e6; "abc" or "0" leaves
    // the default.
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
    // A seed of 0, or text that isn't a number, changes nothing, because 0 times the factor is 0.
    // Other values give every name a different run.
    if (const char* s = std::getenv("TAPLING_ROBOT_SEED")) seed ^= uint32_t(std::strtoul(s, nullptr, 10)) * 2654435761u;
    return seed;
}

bool Robot::frames(int n) {
    for (int i = 0; i < n; ++i) {
        // One harness frame must move the engine's count by exactly one: 41 must become 42.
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
        // Called after the scene check, so a watcher can count on a running scene.
        if (watch_) watch_();
        const std::string& name = h_.scene()->sceneName;
        if (seen_.empty() || seen_.back() != name)
            if (std::find(seen_.begin(), seen_.end(), name) == seen_.end()) seen_.push_back(name);
    }
    return true;
}

engine::Vec2 Robot::anywhere(bool mayLeaveTheScreen) {
    const auto screen = h_.engine().director().screen;
    // About one point in ten may fall up to 120 units outside the screen.
    const double margin = mayLeaveTheScreen && chance(0.1) ? 120 : 0;
    std::uniform_real_distribution<double> x(-margin, screen.width + margin), y(-margin, screen.height + margin);
    // Braces evaluate x before y, so a seed gives the same points with any compiler. After 20
    // further draws the last point is used even if avoid_ still refuses it.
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
        // Four steps from 0 to 100 visit 25, 50, 75 and 100, so the last move lands where the
        // finger goes up.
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
        // Half of these taps go down and up with no frame between them.
        if (chance(0.5)) frames(1);
        h_.up(p.x, p.y);
        frames(1);
    }
}

engine::Image Robot::look() {
    engine::DrawList list;
    h_.engine().director().render(list);
    auto screen = h_.engine().director().screen;
    // Every look restarts the five seconds that play() waits before its blank check, including
    // looks made by probe().
    lookedAt_ = h_.engine().time();
    return engine::renderImage(list, int(screen.width), int(screen.height), screen);
}

// Stops counting at upTo, which keeps the search through seen short on pictures with many colours.
int Robot::colours(const engine::Image& picture, int upTo) {
    std::vector<uint32_t> seen;
    const auto& px = picture.pixels;
    for (size_t i = 0; i + 3 < px.size() && int(seen.size()) < upTo; i += 4) {
        const uint32_t c = uint32_t(px[i]) | uint32_t(px[i + 1]) << 8 | uint32_t(px[i + 2]) << 16 | uint32_t(px[i + 3]) << 24;
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    return int(seen.size());
}

bool Robot::notBlank() {
    if (colours(look(), 3) > 2) return true;
    // A fade or a scene change may leave one or two colours for a moment, so the screen gets 120
    // frames, 2 s, before it counts as blank.
    if (!frames(120)) return false;
    const int n = colours(look(), 3);
    if (n > 2) return true;
    why_ = "the screen is blank (" + std::to_string(n) + (n == 1 ? " colour)" : " colours)");
    return false;
}

std::vector<engine::Vec2> Robot::targets() const {
    std::vector<engine::Vec2> out;
    auto* scene = h_.scene();
    if (!scene) return out;
    const auto screen = h_.engine().director().screen;
    const engine::Rect onScreen{0, 0, screen.width, screen.height};
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        // A hidden node or one with touch off takes its whole subtree out.
        if (!n.isVisible() || n.touchState() == engine::TouchState::Off) return;
        if (n.touchState() == engine::TouchState::On && n.isRunning()) {
            const auto box = n.worldBoundingBox();
            if (box.size.width > 0 && box.size.height > 0 && box.intersects(onScreen)) {
                // The middle of the part on the screen.
                const double x0 = std::max(box.minX(), 0.0), x1 = std::min(box.maxX(), screen.width);
                const double y0 = std::max(box.minY(), 0.0), y1 = std::min(box.maxY(), screen.height);
                // A box from x = -100 to 50 gives x = 25, which a finger can reach, while its own
                // middle at -25 can't be touched.
                out.push_back({(x0 + x1) / 2, (y0 + y1) / 2});
            }
        }
        for (auto& c : n.children()) walk(*c);
    };
    walk(*scene);
    return out;
}

bool Robot::probe() {
    probedAt_ = h_.engine().time();
    std::vector<engine::Vec2> points;
    for (auto p : targets())
        if ((!avoid_ || !avoid_(p)) && (!probeAvoid_ || !probeAvoid_(p))) points.push_back(p);
    // With nothing to aim at, the middle of the screen is tried, without asking the avoid
    // functions.
    if (points.empty()) {
        const auto screen = h_.engine().director().screen;
        points.push_back({screen.width / 2, screen.height / 2});
    }
    if (!h_.scene()) {
        why_ = "no scene is running";
        return false;
    }
    std::shuffle(points.begin(), points.end(), rng_);
    // Cut after the shuffle, so a scene with many targets has different ones tried from probe to
    // probe.
    points.resize(std::min<size_t>(points.size(), 5));
    // Held weakly: once the old scene is freed this gives null, so a new scene at the same address
    // still counts as a change.
    const std::weak_ptr<engine::Node> was = h_.scene()->weak();
    const auto left = [&] { return was.lock().get() != h_.scene(); };
    const engine::Image before = look();
    for (auto p : points) {
        tap(p);
        if (!why_.empty() || !frames(30)) return false;
        if (left()) return true;
    }
    // What the taps started may show a moment later (a game at its end leaves on its own).
    for (int i = 0; i < 6; ++i) {
        if (look().pixels != before.pixels) return true;
        if (!frames(30)) return false;
        if (left()) return true;
    }
    why_ = "frozen: " + std::to_string(points.size()) +
           " probe taps on its touch targets changed neither the scene nor the picture within 3 s";
    return false;
}

// Taps each target found at the start and records the scene it led to, or "" when the scene
// stayed. After a change, back must return to the home scene by name, or the search ends with the
// leads found so far.
std::vector<Robot::Lead> Robot::leads(const std::function<bool(Robot&)>& back) {
    std::vector<Lead> out;
    if (!frames(60 * 3)) return out;
    const std::string home = h_.scene()->sceneName;
    for (auto p : targets()) {
        const std::weak_ptr<engine::Node> was = h_.scene()->weak();
        tap(p);
        if (!why_.empty() || !frames(60 * 4)) return out;
        const bool left = was.lock().get() != h_.scene();
        out.push_back({p, left ? h_.scene()->sceneName : ""});
        if (!left) continue;
        if (!back(*this) || !h_.scene() || h_.scene()->sceneName != home) {
            if (why_.empty()) why_ = "no way back to " + home + " from " + out.back().into;
            return out;
        }
        if (!frames(60 * 3)) return out;
    }
    return out;
}

bool Robot::play(double seconds, const Moves& moves) {
    why_.clear();
    // Measured on the virtual clock. A move that returns true must have stepped frames, or the
    // loop would not get nearer to its end.
    const double end = h_.engine().time() + seconds;
    while (h_.engine().time() < end && why_.empty()) {
        if (h_.engine().time() - lookedAt_ >= 5 && !notBlank()) break;
        if (probing_ && h_.engine().time() - probedAt_ >= 10 && !probe()) break;
        if (moves && chance(0.6) && moves(*this)) continue;
        // The limits add up: a pick of 30 taps, 50 drags, 70 is a burst, 80 holds and 90 pauses.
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
