// What the counting-pack game fixtures share: the whole pack as the program registers it, the
// sounds and analytics events a game sent, stepping until one of its moments, a node's middle and
// the screenshot folder.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "engine/node.h"
#include "framework/framework.h"
#include "host/app.h"
#include "host/pack.h"
#include "packs/number/com/LStatix.h"
#include "packs/number/register.h"
#include "support/harness.h"
#include "support/screenshots.h"

namespace number_test {

// The counting pack with every game and the hub, as the program registers it.
inline host::PackRegistry wholePack() {
    host::PackRegistry r;
    r.add("number", number::registerPack);
    return r;
}

// Starts the app straight on that scene of the pack, in round `round`, and steps one frame.
inline void startOn(testing_support::Harness& h, const std::string& scene, int round, const engine::Value& args) {
    h.app().globals.CYCLE_SCENE_COUNT = round;
    h.app().game.startScene = scene;
    h.app().game.startSceneArgs = args;
    h.start();
    h.frames(1);
}

// Advances frame by frame until pred holds (checked after each frame); the seconds it took, or -1
// when it did not happen within limit.
inline double waitFor(testing_support::Harness& h, const std::function<bool()>& pred, double limit = 30) {
    double start = h.engine().time();
    while (h.engine().time() - start < limit) {
        h.frames(1);
        if (pred()) return h.engine().time() - start;
    }
    return -1;
}

// How often the sound with that id (its file name without ".mp3") was played as an effect.
inline int timesPlayed(const testing_support::Harness& h, const std::string& id) {
    int n = 0;
    for (auto& p : const_cast<testing_support::Harness&>(h).audio().effectsPlayed())
        n += p.find("/" + id + ".mp3") != std::string::npos ? 1 : 0;
    return n;
}

// How often the analytics were sent that event id.
inline int timesSent(const std::string& id) {
    int n = 0;
    for (auto& c : qx::fw().analytics.calls()) n += c.name == id ? 1 : 0;
    return n;
}

// How often the analytics were sent the id of the pack's event of that name.
inline int statixSent(const std::string& event) {
    std::string id;
    for (auto& e : number::statixEvents())
        if (event == e.name) id = e.id;
    return timesSent(id);
}

using testing_support::screenshotPath;

// The middle of a node's box, in world points.
inline engine::Vec2 centreOf(const engine::Node& n) {
    auto box = n.worldBoundingBox();
    return {box.midX(), box.midY()};
}

}  // namespace number_test
