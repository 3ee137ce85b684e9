// More action kinds: jumps, sine paths, circles, easing and frame-by-frame animation.
#pragma once
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/easing.h"

namespace engine {

// Parabolic hops over the given displacement; applied as deltas so they add up with other moves.
// Fewer than one jump counts as one.
class JumpBy : public IntervalAction {
public:
    JumpBy(double seconds, Vec2 by, double height, int jumps);
    ActionPtr clone() const override;
    void start(Node& target) override;
    void update(double t) override;

protected:
    Vec2 by_;
    double height_;
    int jumps_;
    Vec2 applied_;  // offset already added to the node
};

// Same, towards a point; the displacement is taken when the action starts.
class JumpTo : public JumpBy {
public:
    JumpTo(double seconds, Vec2 to, double height, int jumps) : JumpBy(seconds, {}, height, jumps), to_(to) {}
    ActionPtr clone() const override;
    void start(Node& target) override;

private:
    Vec2 to_;
};

// Along the straight line to a point with a sideways offset amplitude * sin(2 pi waves t), t in [0, 1]
// (positive offsets to the left of the way). The last update lands exactly on the point, whatever
// the number of waves. No distance: it takes no time and just lands.
class SinTo : public IntervalAction {
public:
    SinTo(double seconds, Vec2 to, double amplitude, double waves)
        : IntervalAction(seconds), seconds_(duration_), to_(to), amplitude_(amplitude), waves_(waves) {}
    ActionPtr clone() const override;
    void start(Node& target) override;
    void update(double t) override;

private:
    double seconds_;
    Vec2 to_;
    double amplitude_, waves_;
    Vec2 by_, normal_, applied_;
};

// Round a centre through an angle in degrees (clockwise when positive, like rotation), from where
// the node stands: the radius is its distance from the centre. Its scale grows by scaleDiff over
// the move (from the scale it had at the start; untouched when scaleDiff is 0).
class CircleMove : public IntervalAction {
public:
    CircleMove(double seconds, Vec2 center, double scaleDiff, double degrees)
        : IntervalAction(seconds), center_(center), scaleDiff_(scaleDiff), degrees_(degrees) {}
    ActionPtr clone() const override;
    void start(Node& target) override;
    void update(double t) override;

private:
    Vec2 center_;
    double scaleDiff_, degrees_;
    Vec2 radius_, applied_;
    double fromX_ = 1, fromY_ = 1;
};

// Runs a timed action on an eased clock.
class Ease : public IntervalAction {
public:
    Ease(std::unique_ptr<IntervalAction> inner, Easing easing);
    ActionPtr clone() const override;
    void setRun(ActionRun* r) override;
    void start(Node& target) override;
    void update(double t) override;
    const IntervalAction& inner() const { return *inner_; }

private:
    std::unique_ptr<IntervalAction> inner_;
    Easing easing_;
};

// Shows pictures in turn on the target sprite, each for the same time; the last one stays.
// A name is looked up in the sprite-frame cache (as given, then without its folders), then as an
// image file. A picture that cannot be found is skipped (warned once per name per context).
// The target must be a Sprite.
class FrameAnimation : public IntervalAction {
public:
    FrameAnimation(std::vector<std::string> names, double secondsPerFrame);
    // prefix1.png .. prefixN.png
    static std::unique_ptr<FrameAnimation> numbered(const std::string& prefix, int count, double secondsPerFrame);
    ActionPtr clone() const override;
    void start(Node& target) override;
    void update(double t) override;
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
    double perFrame_;
    int shown_ = -1;
};

}  // namespace engine
