/*
 * Reads particle effects from plist files, simulates them and draws them as quads. The file's map
 * becomes a ParticleConfig, with fallbacks for missing or unusable numbers; create() pairs it with
 * a texture, or the built-in dot when there is none, and schedules updates. Each update calls
 * advance(), which emits at a steady rate, ages and moves the particles and erases the dead ones;
 * draw() only reads the result. Random values come from the system's own seeded generator, so
 * changing the order of the draws in emit() changes what a given seed produces.
 */
#include "engine/particles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <set>

#include "engine/context.h"
#include "engine/drawlist.h"
#include "engine/files.h"
#include "engine/plist.h"
#include "engine/stand_in.h"
#include "engine/texture_cache.h"

namespace engine {

namespace {
constexpr int kMaxParticles = 10000;  // a corrupt count must not reserve gigabytes
}

double ParticleConfig::emissionRate() const {
    // This rate keeps the system about full: 100 particles living 2 seconds need 50 a second. The
    // floor of 1/60 second avoids a division by zero: with a life of 0 the same 100 give 6000 a
    // second.
    return double(std::max(0, maxParticles)) / std::max(life, 1.0 / 60.0);
}

namespace {

// The key's number as written (a number, or a string that is one whole); NaN for a value that is
// there but no number; nullopt when the key is not there.
std::optional<double> written(const Value& map, const char* key) {
    if (!map.has(key)) return std::nullopt;
    const Value& v = map[key];
    if (auto n = v.number()) return *n;
    if (auto s = v.string()) {
        char* end = nullptr;
        double d = std::strtod(s->c_str(), &end);
        // The number must reach the end of the string: "12" is accepted, while "12px" and an empty
        // string fall through to NaN. strtod also reads "inf", which num() then turns into its
        // fallback.
        if (end && end != s->c_str() && *end == '\0') return d;
    }
    return std::numeric_limits<double>::quiet_NaN();
}

double num(const Value& map, const char* key, double fallback) {
    auto d = written(map, key);
    return d && std::isfinite(*d) ? *d : fallback;
}

ParticleConfig::Rgba colour(const Value& map, const std::string& prefix, ParticleConfig::Rgba fallback) {
    return {num(map, (prefix + "Red").c_str(), fallback.r), num(map, (prefix + "Green").c_str(), fallback.g),
            num(map, (prefix + "Blue").c_str(), fallback.b), num(map, (prefix + "Alpha").c_str(), fallback.a)};
}

// The particle files whose out-of-range values were logged in a context (once a file).
struct WarnedParticleFiles {
    std::set<std::string> files;
};

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The slash is kept so that a file name can be appended: "fx/fire.plist" gives "fx/", a bare name
// gives an empty string.
std::string dirOf(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

bool ParticleSystem::readConfig(const Value& p, ParticleConfig& c, std::vector<std::string>* clamped) {
    // The presence of maxParticles is what marks a map as a particle file; on false, c is left
    // untouched.
    if (!p.isMap() || !p.has("maxParticles")) return false;
    c = ParticleConfig{};
    // The count, the life and the duration are taken into range; each key whose written value was
    // not (not a finite number, or below or above its range) is noted.
    auto check = [&](const char* key, bool inRange) {
        // Reads the raw value again, because num() has already replaced an unusable one by a
        // fallback that is in range: "abc" as the count becomes 50 but is still noted.
        auto d = written(p, key);
        if (clamped && d && (!std::isfinite(*d) || !inRange)) clamped->push_back(key);
    };
    const double count = num(p, "maxParticles", 50);
    check("maxParticles", count >= 0 && count <= kMaxParticles);
    // Clamped while still a double, as a value like 1e30 would not fit the integer that lround
    // returns.
    c.maxParticles = int(std::lround(std::clamp(count, 0.0, double(kMaxParticles))));
    c.duration = num(p, "duration", -1);
    // Must come before the next line, which turns every negative into -1: -5 is noted here, -1 is
    // not.
    check("duration", c.duration >= 0 || c.duration == -1);  // -1: for ever
    if (c.duration < 0) c.duration = -1;
    // Exactly 1 selects the radius emitter, any other number gravity; below, exactly 0 selects
    // free positions.
    c.emitter = num(p, "emitterType", 0) == 1 ? ParticleConfig::Emitter::Radius : ParticleConfig::Emitter::Gravity;
    c.positions = num(p, "positionType", 0) == 0 ? ParticleConfig::Positions::Free : ParticleConfig::Positions::Grouped;
    c.angle = num(p, "angle", 90);
    c.angleVariance = num(p, "angleVariance", 0);
    c.life = num(p, "particleLifespan", 1);
    check("particleLifespan", c.life >= 0);
    c.life = std::max(0.0, c.life);
    c.lifeVariance = num(p, "particleLifespanVariance", 0);
    c.startSize = num(p, "startParticleSize", 16);
    c.startSizeVariance = num(p, "startParticleSizeVariance", 0);
    // A negative finish size tells emit() to keep the particle at its start size.
    c.finishSize = num(p, "finishParticleSize", -1);
    c.finishSizeVariance = num(p, "finishParticleSizeVariance", 0);
    c.startSpin = num(p, "rotationStart", 0);
    c.startSpinVariance = num(p, "rotationStartVariance", 0);
    // The fallback is the start value, so that has to be read first; the finish colour works the
    // same way.
    c.finishSpin = num(p, "rotationEnd", c.startSpin);
    c.finishSpinVariance = num(p, "rotationEndVariance", 0);
    c.startColor = colour(p, "startColor", {1, 1, 1, 1});
    c.startColorVariance = colour(p, "startColorVariance", {0, 0, 0, 0});
    c.finishColor = colour(p, "finishColor", c.startColor);
    c.finishColorVariance = colour(p, "finishColorVariance", {0, 0, 0, 0});
    c.sourceVariance = {num(p, "sourcePositionVariancex", 0), num(p, "sourcePositionVariancey", 0)};
    c.gravity = {num(p, "gravityx", 0), num(p, "gravityy", 0)};
    c.speed = num(p, "speed", 0);
    c.speedVariance = num(p, "speedVariance", 0);
    c.radialAccel = num(p, "radialAcceleration", 0);
    c.radialAccelVariance = num(p, "radialAccelVariance", 0);
    c.tangentialAccel = num(p, "tangentialAcceleration", 0);
    c.tangentialAccelVariance = num(p, "tangentialAccelVariance", 0);
    // Radius particles start at maxRadius and end at minRadius, so they move inwards when the
    // first is larger.
    c.startRadius = num(p, "maxRadius", 0);
    c.startRadiusVariance = num(p, "maxRadiusVariance", 0);
    c.endRadius = num(p, "minRadius", 0);
    c.endRadiusVariance = num(p, "minRadiusVariance", 0);
    c.rotatePerSecond = num(p, "rotatePerSecond", 0);
    c.rotatePerSecondVariance = num(p, "rotatePerSecondVariance", 0);
    c.textureFile = p["textureFileName"].string().value_or("");
    return true;
}

TexturePtr ParticleSystem::dotTexture() {
    auto& textures = Context::current().textures();
    const std::string key = "engine:particle-dot";
    // The dot is drawn once and then shared through the texture cache.
    if (textures.contains(key)) return textures.get(key);
    const int n = 32;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Pixel centres map to the range -1 to 1: x 0 gives -0.96875 and x 16 gives 0.03125,
            // so the dot is symmetric.
            double dx = (x + 0.5) / n * 2 - 1, dy = (y + 0.5) / n * 2 - 1;
            double d = std::sqrt(dx * dx + dy * dy);
            double a = std::clamp(1 - d, 0.0, 1.0);
            // Squaring softens the edge: half way out a is 0.5 and the alpha 64. Beyond the circle
            // the clamp has made it 0.
            img.set(x, y, {255, 255, 255, uint8_t(std::lround(a * a * 255))});
        }
    return textures.add(key, std::move(img));
}

ParticleSystem::ParticleSystem(ParticleConfig config, TexturePtr texture, uint32_t seed)
    : config_(std::move(config)), texture_(std::move(texture)), rng_(seed) {
    setAnchor({0, 0});
    // Clamped here too, since a config need not come from readConfig, and the reserve below relies
    // on the limit.
    config_.maxParticles = std::clamp(config_.maxParticles, 0, kMaxParticles);
    // Worked out once from the starting config; setMaxParticles later changes the cap but not this
    // rate.
    emissionRate_ = config_.emissionRate();
    particles_.reserve(size_t(config_.maxParticles));
}

std::shared_ptr<ParticleSystem> ParticleSystem::create(ParticleConfig config, TexturePtr texture) {
    auto& c = Context::current();
    if (!texture) texture = dotTexture();
    // Each system takes its seed from the context's generator, so systems with equal configs still
    // differ.
    auto ps = Node::make<ParticleSystem>(std::move(config), std::move(texture), uint32_t(c.rng()));
    ps->scheduleUpdate();
    return ps;
}

// A missing or unreadable particle file is reported and gives nullptr; a missing texture only logs
// a warning, and the system is made with the dot.
std::shared_ptr<ParticleSystem> ParticleSystem::create(const std::string& plistPath) {
    auto& c = Context::current();
    if (!c.files().exists(plistPath)) {
        reportOnceWithoutRaising(plistPath, "particle file not found: " + plistPath);
        return nullptr;
    }
    std::string error;
    auto text = c.files().readText(plistPath, &error);
    auto root = text ? parsePlist(*text, &error) : std::nullopt;
    ParticleConfig config;
    std::vector<std::string> clamped;
    if (!root || !readConfig(*root, config, &clamped)) {
        reportOnceWithoutRaising(plistPath, "not a particle file: " + plistPath + (error.empty() ? "" : " (" + error + ")"));
        return nullptr;
    }
    if (!clamped.empty() && c.service<WarnedParticleFiles>().files.insert(plistPath).second) {
        std::string keys;
        for (const auto& k : clamped) keys += (keys.empty() ? "" : ", ") + k;
        c.log.warn("particle file " + plistPath + ": out of range, taken into range: " + keys);
    }
    TexturePtr texture;
    if (!config.textureFile.empty()) {
        // The folder of the particle file comes first: "fx/fire.plist" naming "dot.png" tries
        // "fx/dot.png", then "dot.png" as written.
        std::string beside = FileSystem::normalize(dirOf(FileSystem::normalize(plistPath)) + config.textureFile);
        std::string why;
        if (c.files().exists(beside)) texture = c.textures().get(beside, &why);
        else if (c.files().exists(config.textureFile)) texture = c.textures().get(config.textureFile, &why);
        if (!texture)
            c.log.warn(why.empty() ? "particle texture not found: " + beside + " (for " + plistPath + ")"
                                   : "particle texture for " + plistPath + ": " + why);
    }
    auto ps = create(std::move(config), std::move(texture));
    ps->file_ = plistPath;
    return ps;
}

// Only emission ends; living particles play out their time. Clearing the counter leaves no stored
// time to emit from later.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

void ParticleSystem::setTexture(TexturePtr texture) { texture_ = texture ? std::move(texture) : dotTexture(); }

bool ParticleSystem::setTexture(const std::string& imagePath) {
    auto t = Context::current().textures().get(imagePath);
    // On failure the current texture stays in use.
    if (!t) return false;
    texture_ = std::move(t);
    return true;
}

void ParticleSystem::setMaxParticles(int n) {
    config_.maxParticles = std::clamp(n, 0, kMaxParticles);
    // New particles are appended and erasing keeps the order, so a lower cap drops the youngest at
    // once.
    if (particles_.size() > size_t(config_.maxParticles)) particles_.resize(size_t(config_.maxParticles));
}

// The divisor is 2 to the 32nd, so a 32-bit draw gives at least 0 and less than 1.
double ParticleSystem::random01() { return double(rng_()) / 4294967296.0; }

void ParticleSystem::emit(const Affine& emitterWorld) {
    const auto& c = config_;
    Particle p;
    p.timeToLive = std::max(0.0, c.life + c.lifeVariance * randomMinus1To1());
    p.pos = {c.sourceVariance.x * randomMinus1To1(), c.sourceVariance.y * randomMinus1To1()};
    // The emitter's world position at birth, which drawParticles() needs for free positions.
    p.startWorld = emitterWorld.apply({0, 0});
    // A life of 0 gives 0 here instead of an infinite rate; advance() erases such a particle in
    // the same call that emitted it.
    double inv = p.timeToLive > 0 ? 1 / p.timeToLive : 0;

    // Braces evaluate their parts from left to right, so the random draws come in a fixed order;
    // the arguments of a plain function call have no such promise.
    ParticleConfig::Rgba s{clamp01(c.startColor.r + c.startColorVariance.r * randomMinus1To1()),
                           clamp01(c.startColor.g + c.startColorVariance.g * randomMinus1To1()),
                           clamp01(c.startColor.b + c.startColorVariance.b * randomMinus1To1()),
                           clamp01(c.startColor.a + c.startColorVariance.a * randomMinus1To1())};
    ParticleConfig::Rgba e{clamp01(c.finishColor.r + c.finishColorVariance.r * randomMinus1To1()),
                           clamp01(c.finishColor.g + c.finishColorVariance.g * randomMinus1To1()),
                           clamp01(c.finishColor.b + c.finishColorVariance.b * randomMinus1To1()),
                           clamp01(c.finishColor.a + c.finishColorVariance.a * randomMinus1To1())};
    p.r = s.r; p.g = s.g; p.b = s.b; p.a = s.a;
    // Changes are stored per second: red going from 1 to 0 over 2 seconds has dr -0.5.
    p.dr = (e.r - s.r) * inv; p.dg = (e.g - s.g) * inv; p.db = (e.b - s.b) * inv; p.da = (e.a - s.a) * inv;

    double startSize = std::max(0.0, c.startSize + c.startSizeVariance * randomMinus1To1());
    double endSize = c.finishSize < 0 ? startSize : std::max(0.0, c.finishSize + c.finishSizeVariance * randomMinus1To1());
    p.size = startSize;
    p.deltaSize = (endSize - startSize) * inv;

    double startSpin = c.startSpin + c.startSpinVariance * randomMinus1To1();
    double endSpin = c.finishSpin + c.finishSpinVariance * randomMinus1To1();
    p.spin = startSpin;
    p.deltaSpin = (endSpin - startSpin) * inv;

    double a = degToRad(c.angle + c.angleVariance * randomMinus1To1());
    if (c.emitter == ParticleConfig::Emitter::Gravity) {
        double speed = c.speed + c.speedVariance * randomMinus1To1();
        p.dir = Vec2{std::cos(a), std::sin(a)} * speed;
        p.radialAccel = c.radialAccel + c.radialAccelVariance * randomMinus1To1();
        p.tangentialAccel = c.tangentialAccel + c.tangentialAccelVariance * randomMinus1To1();
    } else {
        p.radius = c.startRadius + c.startRadiusVariance * randomMinus1To1();
        double endRadius = c.endRadius + c.endRadiusVariance * randomMinus1To1();
        p.deltaRadius = (endRadius - p.radius) * inv;
        p.angle = a;
        // Holds radians per second in spite of its name, because advance() adds it to p.angle,
        // which is in radians.
        p.degreesPerSecond = degToRad(c.rotatePerSecond + c.rotatePerSecondVariance * randomMinus1To1());
        // Replaces the random source offset set above. The minus signs put the particle opposite
        // its angle: angle 0 with radius 10 starts at (-10, 0).
        p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
    }
    particles_.push_back(p);
}

void ParticleSystem::advance(double dt, const Affine& emitterWorld) {
    if (dt < 0) dt = 0;
    const size_t cap = size_t(config_.maxParticles);
    if (active_ && emissionRate_ > 0) {
        // Despite its name this is the time between two particles: at 50 a second it is 0.02, so
        // from an empty counter a dt of 0.05 emits two and leaves about 0.01.
        double rate = 1 / emissionRate_;
        // Time is not saved up while the system is full, or freed places would be refilled in a
        // burst.
        if (particles_.size() < cap) emitCounter_ += dt;
        while (particles_.size() < cap && emitCounter_ > rate) {
            emit(emitterWorld);
            emitCounter_ -= rate;
        }
        elapsed_ += dt;
        if (config_.duration >= 0 && elapsed_ > config_.duration) stopSystem();
    } else if (active_) {
        // With a rate of 0 nothing is emitted, but the duration must still run out for the system
        // to stop.
        elapsed_ += dt;
        if (config_.duration >= 0 && elapsed_ > config_.duration) stopSystem();
    }
    const bool gravity = config_.emitter == ParticleConfig::Emitter::Gravity;
    for (auto& p : particles_) {
        // Particles emitted above are aged and moved by the full dt as well.
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        if (gravity) {
            Vec2 radial;
            double len = p.pos.length();
            // A particle exactly at the origin has no outward direction, so the division by a zero
            // length is skipped.
            if (len > 0) radial = p.pos / len;
            // The outward direction turned by a quarter: (1, 0) becomes (0, 1).
            Vec2 tangential{-radial.y, radial.x};
            Vec2 acc = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
            // Velocity changes before position, so the new velocity already counts in this step:
            // from rest, gravity -100 over 0.1 seconds gives a velocity of -10 and a move of -1.
            p.dir += acc * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius};
        }
        p.r = clamp01(p.r + p.dr * dt);
        p.g = clamp01(p.g + p.dg * dt);
        p.b = clamp01(p.b + p.db * dt);
        p.a = clamp01(p.a + p.da * dt);
        p.size = std::max(0.0, p.size + p.deltaSize * dt);
        p.spin += p.deltaSpin * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.timeToLive <= 0; });
}

void ParticleSystem::update(double dt) {
    // Removal below may drop the last other reference, so the system holds itself until the call
    // returns.
    auto keep = ptr();
    advance(dt, nodeToWorld());
    // Waits until emission has stopped and the last particle is gone. On that step the scheduled
    // function in Node::update is not run.
    if (autoRemove_ && !active_ && particles_.empty() && parent()) {
        removeFromParent(true);
        return;
    }
    Node::update(dt);
}

void ParticleSystem::draw(DrawList& out, const Affine& world, int opacity) const {
    drawParticles(out, world, opacity);
}

void ParticleSystem::drawParticles(DrawList& out, const Affine& world, int opacity) const {
    if (particles_.empty() || opacity <= 0) return;
    const bool free = config_.positions == ParticleConfig::Positions::Free;
    const Vec2 origin = world.apply({0, 0});
    const Color3 tint = color();
    for (const auto& p : particles_) {
        if (p.size <= 0 || p.a <= 0) continue;
        double r = degToRad(p.spin), cs = std::cos(r), sn = std::sin(r);
        Affine local{cs, -sn, sn, cs, p.pos.x, p.pos.y};
        Affine m = world * local;
        if (free) {
            // For free positions, moves the particle back to where the emitter was at its birth:
            // born at (100, 0) with the emitter now at (130, 0), the shift is (-30, 0). Only the
            // offset is undone; a turn or scale of the emitter still affects living particles.
            Vec2 shift = p.startWorld - origin;
            m.tx += shift.x;
            m.ty += shift.y;
        }
        double h = p.size / 2;
        // Particle colours are clamped to 0 to 1, so the products fit 8 bits for an opacity up to
        // 255: alpha 0.5 at opacity 128 gives 64.
        Color4 col{uint8_t(std::lround(p.r * tint.r)), uint8_t(std::lround(p.g * tint.g)),
                   uint8_t(std::lround(p.b * tint.b)), uint8_t(std::lround(p.a * opacity))};
        out.add(makeQuad(m, {-h, -h, p.size, p.size}, col, texture_));
    }
}

}  // namespace engine
