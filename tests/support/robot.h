// The robot child: a seeded random-touch player on the harness. It taps and drags where a child
// would, in fast bursts, off the edges of the screen and with long holds, and checks after every
// gesture that the frames still advance on a running scene. A game's own moves can be mixed in, so
// the ends of games that random touches seldom finish are reached too.
#pragma once
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "support/harness.h"

namespace testing_support {

class Robot {
public:
    Robot(Harness& h, uint32_t seed);

    // Asked before each gesture: plays one of the game's own moves and returns true, or returns
    // false to leave the gesture to chance.
    using Moves = std::function<bool(Robot&)>;
    // Plays for that many seconds of simulated time. False (with why()) as soon as a frame did not
    // advance or no scene was running.
    bool play(double seconds, const Moves& moves = {});

    // Called after every frame it steps (to watch for a game's end, however it was reached).
    void watch(std::function<void()> fn) { watch_ = std::move(fn); }

    // Points its random gestures keep off (a back button, while a game is to be played to its end).
    void keepOff(std::function<bool(engine::Vec2)> avoid) { avoid_ = std::move(avoid); }

    // Gestures, for a game's own moves.
    void tap(engine::Vec2 p);
    void drag(engine::Vec2 from, engine::Vec2 to, int steps);
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    // Draws the running scene with the software renderer, as the window would (the picture is
    // dropped). play does it every few seconds, so the drawing of what the touches made is run too.
    void draw();

    // Steps n frames; false when the clock stopped or no scene runs.
    bool frames(int n);

    long touches() const { return touches_; }
    // The scenes that ran while it played, in the order first seen.
    const std::vector<std::string>& scenesSeen() const { return seen_; }
    const std::string& why() const { return why_; }

    // How long each case plays: TAPLING_ROBOT_SECONDS when set (a soak), else the given default.
    static double span(double byDefault);
    // The seed for a case: its own, mixed with TAPLING_ROBOT_SEED when set (another soak).
    static uint32_t seedFor(const std::string& name);

private:
    engine::Vec2 anywhere(bool mayLeaveTheScreen);
    void hold(engine::Vec2 p, double seconds);
    void burst(engine::Vec2 around);

    Harness& h_;
    std::mt19937 rng_;
    long touches_ = 0;
    double drawnAt_ = -1e9;
    std::vector<std::string> seen_;
    std::function<bool(engine::Vec2)> avoid_;
    std::function<void()> watch_;
    std::string why_;
};

}  // namespace testing_support
