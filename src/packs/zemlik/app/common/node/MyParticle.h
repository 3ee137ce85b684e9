// A sprite-made particle emitter (module "app.common.node.MyParticle"): releases frame-animated
// sprites one after another, each drifting off in a random direction while shrinking to nothing,
// and removes itself when all have finished (unless it emits without end). It shows no picture of
// its own. Emission starts when it renders (createParticle2) unless createParticle ran first.
#pragma once
#include <optional>
#include <string>

#include "framework/classes.h"

namespace zemlik {

struct MyParticleParams {
    std::string imgPrefix;            // frame k is imgPrefix + k + ".png"; required
    std::optional<int> imgNum;        // frames, 1
    std::optional<double> imgTime;    // seconds a frame, 1 / imgNum
    std::optional<double> time;       // life of a particle, 10 s
    std::optional<int> num;           // particles, 3
    std::optional<double> size;       // scale of a particle, 0.4
    std::optional<double> rotate;     // largest turn a cycle (createParticle only), 10 degrees
    std::optional<double> s;          // largest travel along each axis, 100 px
    std::optional<double> interval;   // between two particles, 0.13 s
    std::optional<bool> isCycle;      // emit without end, false
};

class MyParticle : public qx::SpriteClass {
public:
    // A script error without imgPrefix.
    explicit MyParticle(MyParticleParams params);
    void onRender() override;

    // The emission run at render: each particle turned at random (0..360) when made.
    void createParticle2();
    // The other routine: each particle's animation cycle turns it by a random -rotate..rotate;
    // the emitter goes once as many have finished as it was to make, even with isCycle.
    void createParticle();

    int emitted() const { return emitted_; }
    int finished() const { return finished_; }
    const MyParticleParams& particleParams() const { return p_; }

private:
    enum class Routine { None, Turned, Turning };
    void start(Routine routine);
    void step();
    void emit();

    MyParticleParams p_;
    int imgNum_ = 1, num_ = 3;
    double imgTime_ = 1, time_ = 10, size_ = 0.4, rotate_ = 10, s_ = 100, interval_ = 0.13;
    bool isCycle_ = false;
    Routine routine_ = Routine::None;
    int emitted_ = 0, finished_ = 0;
};

}  // namespace zemlik
