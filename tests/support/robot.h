// The robot child: a seeded random-touch player on the harness. It taps and drags where a child
// would, in fast bursts, off the edges of the screen and with long holds, and checks after every
// gesture that the frames still advance on a running scene. Every few seconds it looks at the
// picture (a blank screen fails) and probes the scene's touch targets (a scene that shows nothing
// new after them, and stays, is frozen). A game's own moves can be mixed in, so the ends of games
// that random touches seldom finish are reached too.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/texture.h"
#include "support/harness.h"

namespace testing_support {

class Robot {
public:
    Robot(Harness& h, uint32_t seed);

    // Asked before each gesture: plays one of the game's own moves and returns true, or returns
    // false to leave the gesture to chance.
    using Moves = std::function<bool(Robot&)>;
    // Plays for that many seconds of simulated time. False (with why()) as soon as a frame did not
    // advance, no scene was running, the screen was blank or the probe taps found it frozen.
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

    // The running scene drawn with the software renderer, as the window would show it. play looks
    // every few seconds, so the drawing of what the touches made is run too.
    engine::Image look();
    // How many colours a picture holds, counted up to upTo.
    static int colours(const engine::Image& picture, int upTo);

    // False (with why()) when the screen shows two colours or fewer, and still does after two
    // seconds with its hands off (a fade is let pass).
    bool notBlank();
    // Taps a few of the scene's touch targets (those keepOff and probeKeepOff allow), half a second
    // apart, and watches three seconds more; false (with why()) when that changed neither the scene
    // nor the picture.
    bool probe();
    // Off for a page with nothing to do (a pack without games): play then does not probe it.
    void probeTouches(bool on) { probing_ = on; }
    // Points the probe taps keep off besides keepOff's (the way out: leaving says nothing of a game).
    void probeKeepOff(std::function<bool(engine::Vec2)> avoid) { probeAvoid_ = std::move(avoid); }
    // The middles of the running scene's touch targets in sight: nodes bound to touch, shown, not
    // blocked by an ancestor, their box on the screen; in tree order.
    std::vector<engine::Vec2> targets() const;

    // Steps n frames; false when the clock stopped or no scene runs.
    bool frames(int n);

    Harness& harness() { return h_; }
    long touches() const { return touches_; }
    // The scenes that ran while it played, in the order first seen.
    const std::vector<std::string>& scenesSeen() const { return seen_; }
    const std::string& why() const { return why_; }

    // Where the running scene's touch targets lead: after three seconds on it, each is tapped in
    // turn and the scene running four seconds later noted ("" when it still runs); after one that
    // left, back(*this) must bring the scene back (else it stops there, with why()). A first scene
    // that leads nowhere gives only "".
    struct Lead {
        engine::Vec2 at;
        std::string into;
    };
    std::vector<Lead> leads(const std::function<bool(Robot&)>& back);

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
    double lookedAt_ = -1e9, probedAt_ = -1e9;
    bool probing_ = true;
    std::vector<std::string> seen_;
    std::function<bool(engine::Vec2)> avoid_, probeAvoid_;
    std::function<void()> watch_;
    std::string why_;
};

}  // namespace testing_support
