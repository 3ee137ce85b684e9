/*
 * Checks particle emitters from file to drawn quads: loading and range handling, emission over
 * time, motion, textures and reproducibility. Tests write a small plist with writeEmitter, create
 * a system from it, usually through emitter so that it sits in the running scene, and advance it
 * with frame. Positions are read back from the quads that draw produces, so motion is judged by
 * what would appear on screen. Random values come from the context's generator, so checks either
 * use bounds, set variances to zero or reseed.
 */
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "engine/drawlist.h"
#include "engine/image_io.h"
#include "support/engine_fixture.h"
#include "support/test_folder.h"

namespace engine {
namespace {

namespace stdfs = std::filesystem;

class ParticlesTest : public testing_support::EngineFixture {
protected:
    // The folder has to exist before an emitter is written, because ofstream does not create
    // missing directories.
    ParticlesTest() {
        stdfs::create_directories(dir_ / "fx");
    }

    std::string path(const std::string& rel) const { return (dir_ / rel).string(); }
    // An emitter file with defaults overridden by the given keys (numbers, or strings when quoted).
    std::string writeEmitter(const std::string& rel, std::map<std::string, std::string> keys) {
        std::map<std::string, std::string> all = {
            {"maxParticles", "20"}, {"duration", "-1"}, {"emitterType", "0"}, {"angle", "90"},
            {"angleVariance", "30"}, {"speed", "100"}, {"speedVariance", "20"}, {"gravityx", "0"},
            {"gravityy", "0"}, {"particleLifespan", "1"}, {"startParticleSize", "10"},
            {"finishParticleSize", "4"}, {"startColorRed", "1"}, {"startColorGreen", "0.5"},
            {"startColorBlue", "0"}, {"startColorAlpha", "1"}, {"finishColorAlpha", "0"},
            {"sourcePositionVariancex", "5"}, {"sourcePositionVariancey", "0"}};
        // The given keys replace defaults or add new ones, so a test names only what it cares
        // about.
        for (auto& [k, v] : keys) all[k] = v;
        std::string s = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict>)";
        for (auto& [k, v] : all) {
            s += "<key>" + k + "</key>";
            // A value that begins with a quote is written as a string element with both quotes
            // stripped. This is how tests put text such as nan, inf or a file name where the other
            // values are numbers.
            if (!v.empty() && v[0] == '"') s += "<string>" + v.substr(1, v.size() - 2) + "</string>";
            else s += "<real>" + v + "</real>";
        }
        s += "</dict></plist>";
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(dir_ / rel, std::ios::binary) << s;
        return path(rel);
    }
    // Returns null when loading fails, so callers assert on the result before using it. Joining
    // the scene is what lets frame advance the system.
    std::shared_ptr<ParticleSystem> emitter(const std::string& file, Vec2 at = {480, 270}) {
        auto p = ParticleSystem::create(file);
        if (p) {
            p->setPosition(at);
            scene->addChild(p);
        }
        return p;
    }
    // Draws into a private list and takes the midpoint of two opposite corners, so the result is
    // the particle's position in world space whatever its size or rotation.
    static std::vector<Vec2> centres(const ParticleSystem& p) {
        DrawList list;
        p.draw(list, p.nodeToWorld(), 255);
        std::vector<Vec2> out;
        for (auto& q : list.quads()) out.push_back((q.corner[0] + q.corner[3]) / 2);
        return out;
    }

    testing_support::TestFolder dir_{"particles"};
};

TEST_F(ParticlesTest, EmitsAtMaxOverLifeAndDrawsOneQuadEach) {
    auto p = emitter(writeEmitter("fx/a.plist", {}));
    ASSERT_TRUE(p);
    // The rate is derived from the file: 20 particles over a life of 1 second is 20 a second.
    EXPECT_DOUBLE_EQ(p->emissionRate(), 20);
    EXPECT_EQ(p->particleCount(), 0u);
    frame(30);  // half a second at 20 a second
    EXPECT_GE(p->particleCount(), 9u);
    EXPECT_LE(p->particleCount(), 10u);
    frame(90);  // capped by maxParticles, old ones dying as new ones come
    EXPECT_LE(p->particleCount(), 20u);
    EXPECT_GE(p->particleCount(), 18u);
    EXPECT_EQ(centres(*p).size(), p->particleCount());
    // Moving up (angle 90 +- 30) from the emitter.
    for (auto& c : centres(*p)) EXPECT_GE(c.y, 270 - 1e-9);
    // A zero rate stops new particles but leaves the living ones to run out; 61 frames is just
    // over their one-second life.
    p->setEmissionRate(0);
    frame(61);
    EXPECT_EQ(p->particleCount(), 0u);
}

TEST_F(ParticlesTest, SizeSettersApplyToParticlesEmittedAfterThem) {
    auto p = emitter(writeEmitter("fx/a.plist", {}));
    ASSERT_TRUE(p);
    frame(6);
    ASSERT_FALSE(p->particles().empty());
    const size_t before = p->particleCount();
    EXPECT_NEAR(p->particles().front().deltaSize, -6.0, 1e-9);  // 10 -> 4 over one second
    p->setStartSize(40);
    p->setEndSize(40);
    frame(6);
    ASSERT_GT(p->particleCount(), before);
    // The newest particle is at the back and the oldest at the front, so this one was emitted
    // after the setters ran. From 40 to 40 its size change is zero, where the older ones shrink by
    // 6 a second.
    const auto& fresh = p->particles().back();
    EXPECT_NEAR(fresh.deltaSize, 0.0, 1e-9);
    EXPECT_GT(fresh.size, 39.0);
}

TEST_F(ParticlesTest, StopsAfterDurationAndRemovesItselfWhenAsked) {
    struct Case {
        bool autoRemove;
    } cases[] = {{false}, {true}};
    for (auto c : cases) {
        // At 60 frames a second the emitter runs for 15 frames and each particle lives for 30. It
        // is therefore active at frame 10, stopped with particles left at frame 20, and empty well
        // before the last check at frame 60.
        auto p = emitter(writeEmitter("fx/burst.plist", {{"duration", "0.25"}, {"particleLifespan", "0.5"}}));
        ASSERT_TRUE(p);
        p->setAutoRemoveOnFinish(c.autoRemove);
        frame(10);
        EXPECT_TRUE(p->isActive());
        frame(10);
        EXPECT_FALSE(p->isActive());
        size_t left = p->particleCount();
        EXPECT_GT(left, 0u);
        frame(10);
        EXPECT_LE(p->particleCount(), left);  // nothing new
        frame(30);
        EXPECT_EQ(p->particleCount(), 0u);
        EXPECT_EQ(p->parent() == nullptr, c.autoRemove);
        // The local pointer keeps the system alive even after it has removed itself from the
        // scene, so it can be restarted in both cases.
        p->resetSystem();
        EXPECT_TRUE(p->isActive());
        p->removeFromParent();
    }
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
    const std::string file = writeEmitter("fx/a.plist", {});
    // Reseeds the generator and removes the emitter on each run. One left in the scene would draw
    // from the same generator and change the next run's numbers.
    auto run = [&](uint32_t seed) {
        ctx.rng.seed(seed);
        auto p = emitter(file);
        frame(40);
        auto out = centres(*p);
        p->removeFromParent();
        return out;
    };
    auto a = run(7), b = run(7), c = run(8);
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticlesTest, MissingOrForeignFilesGiveNoneAndReachTheTrap) {
    // A well-formed plist of another kind, followed by one cut off in the middle; both must give
    // the same message.
    std::ofstream(dir_ / "fx/atlas.plist") << R"(<plist version="1.0"><dict><key>frames</key><dict/></dict></plist>)";
    std::ofstream(dir_ / "fx/broken.plist") << "<plist><dict><key>x</key>";
    struct Case {
        const char* file;
        const char* message;
    } cases[] = {{"fx/none.plist", "particle file not found"},
                 {"fx/atlas.plist", "not a particle file"},
                 {"fx/broken.plist", "not a particle file"}};
    collectTrapped();
    for (auto& c : cases) {
        trapped.clear();
        EXPECT_EQ(ParticleSystem::create(path(c.file)), nullptr) << c.file;
        // Asserted rather than expected, because the lines below index the first entry.
        ASSERT_EQ(trapped.size(), 1u) << c.file;
        EXPECT_NE(trapped[0].find(c.message), std::string::npos) << trapped[0];
        EXPECT_NE(trapped[0].find(c.file), std::string::npos) << trapped[0];
    }
}

// A count, life or duration out of range is taken into range, and the log says so once a file,
// naming the key; values in range (a duration of -1 emits for ever) are not said.
TEST_F(ParticlesTest, OutOfRangeValuesAreTakenIntoRangeWithOneWarningAFile) {
    // Finite counts and lives go to the nearest bound: -5 becomes 0, 1e20 becomes 10000 and a life
    // of -2 becomes 0. Values that are infinite, NaN or not numbers fall back to 50 for the count,
    // 1 for the life and -1 for the duration. A duration of -3 also becomes -1.
    struct Case {
        const char* name;
        std::map<std::string, std::string> keys;
        // Keys that the single warning has to mention; an empty list means that no warning may
        // appear.
        std::vector<std::string> named;
        int maxParticles;
        double life, duration;
    } cases[] = {
        {"InRange", {{"duration", "-1"}}, {}, 20, 1, -1},
        {"NegativeCount", {{"maxParticles", "-5"}}, {"maxParticles"}, 0, 1, -1},
        {"HugeCount", {{"maxParticles", "1e20"}}, {"maxParticles"}, 10000, 1, -1},
        {"InfiniteCount", {{"maxParticles", "\"inf\""}}, {"maxParticles"}, 50, 1, -1},
        {"NegativeLife", {{"particleLifespan", "-2"}}, {"particleLifespan"}, 20, 0, -1},
        {"NaNLife", {{"particleLifespan", "\"nan\""}}, {"particleLifespan"}, 20, 1, -1},
        {"NegativeDuration", {{"duration", "-3"}}, {"duration"}, 20, 1, -1},
        {"InfiniteDuration", {{"duration", "\"-inf\""}}, {"duration"}, 20, 1, -1},
        {"TwoKeys", {{"maxParticles", "-1"}, {"duration", "\"x\""}}, {"maxParticles", "duration"}, 0, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own file name, since the warning is given once a file and a shared
        // name would silence the later cases.
        const std::string file = writeEmitter(std::string("fx/") + c.name + ".plist", c.keys);
        ctx.log.clear();
        // Loading the same file twice shows that the second load corrects the values again but
        // does not repeat the warning.
        for (int i = 0; i < 2; ++i) {
            auto p = ParticleSystem::create(file);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->config().maxParticles, c.maxParticles);
            EXPECT_DOUBLE_EQ(p->config().life, c.life);
            EXPECT_DOUBLE_EQ(p->config().duration, c.duration);
        }
        std::vector<std::string> said;
        // Only lines that mention this file count, so unrelated messages can't upset the total.
        for (const auto& l : ctx.log.printed())
            if (l.find(file) != std::string::npos) said.push_back(l);
        if (c.named.empty()) {
            EXPECT_TRUE(said.empty()) << said.front();
            continue;
        }
        ASSERT_EQ(said.size(), 1u) << "once a file";
        for (const auto& key : c.named) EXPECT_NE(said[0].find(key), std::string::npos) << said[0];
    }
}

TEST_F(ParticlesTest, TextureIsFoundBesideThePlist) {
    savePng(Image(8, 8, {255, 0, 0, 255}), path("fx/spark.png"));
    auto withTexture = ParticleSystem::create(writeEmitter("fx/t.plist", {{"textureFileName", "\"spark.png\""}}));
    ASSERT_TRUE(withTexture);
    EXPECT_EQ(withTexture->texture()->width(), 8);
    ctx.log.clear();
    // A missing texture does not fail the load: the system takes the shared dot texture and the
    // log says something about it.
    auto fallback = ParticleSystem::create(writeEmitter("fx/u.plist", {{"textureFileName", "\"gone.png\""}}));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->texture(), ParticleSystem::dotTexture());
    EXPECT_FALSE(ctx.log.printed().empty());
    EXPECT_TRUE(fallback->setTexture(path("fx/spark.png")));
    EXPECT_EQ(fallback->texture()->width(), 8);
}

TEST_F(ParticlesTest, FreeParticlesStayBehindGroupedOnesFollow) {
    // Without speed or spread, particles stay exactly where they were emitted, and a life of 5
    // seconds keeps them alive through the check. Any shift in their position then comes from
    // moving the emitter.
    const std::string file = writeEmitter("fx/a.plist", {{"speed", "0"}, {"speedVariance", "0"},
                                                         {"sourcePositionVariancex", "0"}, {"particleLifespan", "5"}});
    for (auto positions : {ParticleConfig::Positions::Free, ParticleConfig::Positions::Grouped}) {
        auto p = emitter(file, {100, 100});
        p->setPositions(positions);
        p->setEmissionRate(120);
        frame(3);
        // Emission must end before the move. A free particle born afterwards would start at x =
        // 300 and break the expected 100.
        p->stopSystem();
        ASSERT_GT(p->particleCount(), 0u);
        p->setPosition(300, 100);
        for (auto& c : centres(*p)) {
            EXPECT_NEAR(c.x, positions == ParticleConfig::Positions::Free ? 100 : 300, 1e-9);
            EXPECT_NEAR(c.y, 100, 1e-9);
        }
        p->removeFromParent();
    }
}

TEST_F(ParticlesTest, RadiusEmitterKeepsItsRadiusAndGravityPulls) {
    // Equal radii hold the ring at a constant 50 while it rotates, and the angle variance of 180
    // spreads particles all the way round. The default x variance of 5 is still in the file and
    // must not shift them.
    auto ring = emitter(writeEmitter("fx/ring.plist", {{"emitterType", "1"}, {"maxRadius", "50"}, {"minRadius", "50"},
                                                       {"rotatePerSecond", "90"}, {"angleVariance", "180"}}),
                        {200, 200});
    // With no initial speed, gravity is the only thing that moves these particles, so they drop
    // below y = 300 while x stays at exactly 600.
    auto fall = emitter(writeEmitter("fx/fall.plist", {{"speed", "0"}, {"speedVariance", "0"}, {"gravityy", "-200"},
                                                       {"sourcePositionVariancex", "0"}}),
                        {600, 300});
    frame(30);
    ASSERT_GT(ring->particleCount(), 0u);
    for (auto& c : centres(*ring)) EXPECT_NEAR(c.distance({200, 200}), 50, 1e-6);
    ASSERT_GT(fall->particleCount(), 0u);
    for (auto& c : centres(*fall)) {
        EXPECT_NEAR(c.x, 600, 1e-9);
        EXPECT_LT(c.y, 300);
    }
}

}  // namespace
}  // namespace engine
