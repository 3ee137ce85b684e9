// Particle emitters read from particle-designer style ".plist" files: gravity and radius emitters,
// one textured quad per particle, stepped by the node's update with its own seeded random stream.
#pragma once
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/texture.h"

namespace engine {

struct ParticleConfig {
    enum class Emitter { Gravity = 0, Radius = 1 };
    // Free: particles stay where they were emitted in the world while the emitter moves (trails).
    // Grouped: particles move with the emitter. Relative (1) is read as Grouped.
    enum class Positions { Free = 0, Grouped = 2 };

    int maxParticles = 50;
    double duration = -1;  // seconds of emission; -1 emits for ever
    Emitter emitter = Emitter::Gravity;
    Positions positions = Positions::Free;
    double angle = 90, angleVariance = 0;  // degrees, counter-clockwise from +x
    double life = 1, lifeVariance = 0;
    double startSize = 16, startSizeVariance = 0;
    double finishSize = -1, finishSizeVariance = 0;  // -1: keep the start size
    double startSpin = 0, startSpinVariance = 0, finishSpin = 0, finishSpinVariance = 0;  // degrees clockwise
    struct Rgba {
        double r = 1, g = 1, b = 1, a = 1;
    };
    Rgba startColor, startColorVariance, finishColor, finishColorVariance;
    Vec2 sourceVariance;
    // gravity emitter
    Vec2 gravity;
    double speed = 0, speedVariance = 0;
    double radialAccel = 0, radialAccelVariance = 0, tangentialAccel = 0, tangentialAccelVariance = 0;
    // radius emitter
    double startRadius = 0, startRadiusVariance = 0, endRadius = 0, endRadiusVariance = 0;
    double rotatePerSecond = 0, rotatePerSecondVariance = 0;
    std::string textureFile;  // as written in the file, relative to it

    double emissionRate() const;  // maxParticles / life
};

class ParticleSystem : public Node {
public:
    struct Particle {
        Vec2 pos, startWorld, dir;
        double radialAccel = 0, tangentialAccel = 0;
        double angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
        double size = 0, deltaSize = 0, spin = 0, deltaSpin = 0;
        double r = 1, g = 1, b = 1, a = 1, dr = 0, dg = 0, db = 0, da = 0;
        double timeToLive = 0;
    };

    ParticleSystem(ParticleConfig config, TexturePtr texture, uint32_t seed);
    // Reads the file through the context's file system. nullptr when the file is missing or is not
    // a particle file (reported to the error trap once per file, nothing raised: callers go on
    // without it); a missing or undecodable texture falls back to a soft dot (logged).
    static std::shared_ptr<ParticleSystem> create(const std::string& plistPath);
    static std::shared_ptr<ParticleSystem> create(ParticleConfig config, TexturePtr texture = nullptr);
    // The config from a parsed plist; false when it is not a particle file. A count, life or
    // duration out of range (not a finite number, negative, a count above 10000; a duration of -1
    // emits for ever) is taken into range, and its key added to clamped when given.
    static bool readConfig(const Value& plist, ParticleConfig& out, std::vector<std::string>* clamped = nullptr);

    const ParticleConfig& config() const { return config_; }
    const std::string& file() const { return file_; }

    void stopSystem();   // no more emission; live particles run out
    void resetSystem();  // clears particles and emits afresh
    bool isActive() const { return active_; }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    double elapsed() const { return elapsed_; }

    // Removes itself from its parent once it has stopped and its last particle is gone.
    void setAutoRemoveOnFinish(bool v) { autoRemove_ = v; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    void setTexture(TexturePtr texture);
    bool setTexture(const std::string& imagePath);  // false (texture unchanged) when missing
    const TexturePtr& texture() const { return texture_; }
    void setEmissionRate(double perSecond) { emissionRate_ = std::max(0.0, perSecond); }
    double emissionRate() const { return emissionRate_; }
    void setDuration(double seconds) { config_.duration = seconds; }
    // Sizes (design units) of particles emitted from now on; an end size of -1 keeps the start size.
    void setStartSize(double size) { config_.startSize = size; }
    void setStartSizeVar(double v) { config_.startSizeVariance = v; }
    void setEndSize(double size) { config_.finishSize = size; }
    void setEndSizeVar(double v) { config_.finishSizeVariance = v; }
    void setPositions(ParticleConfig::Positions p) { config_.positions = p; }
    void setMaxParticles(int n);

    void update(double dt) override;
    void draw(DrawList& out, const Affine& world, int opacity) const override;

    // For emitters owned by something other than the tree (bone displays): one step with the
    // emitter's current world transform, and drawing under a given world transform.
    void advance(double dt, const Affine& emitterWorld);
    void drawParticles(DrawList& out, const Affine& world, int opacity) const;

    static TexturePtr dotTexture();  // the built-in soft round dot

private:
    double random01();
    double randomMinus1To1() { return random01() * 2 - 1; }
    void emit(const Affine& emitterWorld);

    ParticleConfig config_;
    TexturePtr texture_;
    std::string file_;
    std::mt19937 rng_;
    std::vector<Particle> particles_;
    double emissionRate_ = 0;
    double emitCounter_ = 0;
    double elapsed_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
};

}  // namespace engine
