/*
 * Finds the running scene's way out and follows it back to a named first scene. goBack looks the
 * button up afresh on each hop, taps its middle through the robot and steps single frames until
 * the scene's name changes, so scenes are told apart by name alone. nearWayOut uses the same
 * lookup, so a robot keeps off the very button goBack would tap.
 */
#include "support/way_back.h"

#include "engine/director.h"
#include "engine/scene.h"
#include "packs/feeling/app/common/node/ReturnButton.h"

namespace testing_support {

namespace {
std::string sceneName(Harness& h) { return h.scene() ? h.scene()->sceneName : ""; }

bool shown(const engine::Node& n) {
    for (const engine::Node* p = &n; p; p = p->parent())
        if (!p->isVisible()) return false;
    return true;
}
}  // namespace

std::shared_ptr<engine::Node> wayOut(Harness& h) {
    // Names are tried in order, so a visible backButton wins over a btnNext in the same scene.
    for (const char* name : {"backButton", "btnBack", "btnNext"})
        for (auto& n : h.findAll([&](engine::Node& x) { return x.name() == name && shown(x); })) return n;
    auto returns = h.findAll([](engine::Node& x) { return dynamic_cast<feeling::ReturnButton*>(&x) && shown(x); });
    return returns.empty() ? nullptr : returns.front();
}

bool nearWayOut(Harness& h, engine::Vec2 p) {
    auto out = wayOut(h);
    if (!out) return false;
    auto box = out->worldBoundingBox();
    return p.x > box.minX() - 40 && p.x < box.maxX() + 40 && p.y > box.minY() - 40 && p.y < box.maxY() + 40;
}

WayBack goBack(Harness& h, Robot& r, const std::string& first) {
    WayBack out;
    const auto stopped = [&] {
        out.why = r.why();
        return out;
    };
    // Hands off first: what the last touches started comes to rest.
    if (!r.frames(60 * 3)) return stopped();
    out.road = sceneName(h);
    for (int hop = 0; hop < 8; ++hop) {
        const std::string at = sceneName(h);
        if (at == first) {
            if (!r.frames(60)) return stopped();
            out.home = sceneName(h) == first;
            if (out.home) return out;
            out.road += " > " + sceneName(h);
            continue;
        }
        if (auto way = wayOut(h)) {
            auto box = way->worldBoundingBox();
            r.tap({box.midX(), box.midY()});
        } else {
            auto screen = h.engine().director().screen;
            r.tap({screen.width / 2, screen.height / 2});
        }
        // A scene that has not changed after 240 frames is noted in the road again and tapped
        // again on the next hop.
        for (int i = 0; i < 60 * 4 && sceneName(h) == at; ++i)
            if (!r.frames(1)) return stopped();
        out.road += " > " + sceneName(h);
    }
    // The hops ran out: home is false and why is empty, unlike a stop by the robot.
    return out;
}

}  // namespace testing_support
