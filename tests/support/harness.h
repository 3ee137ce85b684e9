// The headless test harness: a whole app context with a virtual clock, seeded randomness, a temporary
// store, recording audio, native bridge and analytics, and a finger.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/node.h"
#include "host/app.h"
#include "support/test_folder.h"

namespace testing_support {

class Harness {
public:
    // Starts nothing: call start() to run the pack's start-up, or build scenes by hand.
    explicit Harness(host::PackRegistry packs, host::Settings settings = testSettings());
    ~Harness();
    static host::Settings testSettings();

    void start();  // game.startup() and the first frame
    // Steps the virtual clock in 1/60 s frames.
    void advance(double seconds);
    void frames(int n = 1);

    void tap(double x, double y);
    // Down at from, moves in steps (one frame each), up at to.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);
    void down(double x, double y);
    void move(double x, double y);
    void up(double x, double y);

    engine::Scene* scene() const;
    // First node of the running scene (depth-first, drawing order) with that name, or none.
    std::shared_ptr<engine::Node> find(const std::string& name) const;
    std::vector<std::shared_ptr<engine::Node>> findAll(const std::function<bool(engine::Node&)>& pred) const;
    template <class T>
    std::shared_ptr<T> findType() const {
        auto all = findAll([](engine::Node& n) { return dynamic_cast<T*>(&n) != nullptr; });
        return all.empty() ? nullptr : std::dynamic_pointer_cast<T>(all.front());
    }

    // Draws the current frame with the software renderer and writes it as PNG.
    bool screenshot(const std::string& path, int width = 960, int height = 540) const;

    // Called after the pack's start-up and after every frame the harness steps (recorded roads).
    std::function<void()> afterStartup, afterFrame;

    engine::RecordingAudio& audio();
    host::App& app() { return *app_; }
    engine::Context& engine() { return app_->engine; }
    // Script errors that reached the trap, as their messages.
    const std::vector<std::string>& errors() const { return errors_; }
    // The app's data folder (its store), removed with the harness.
    std::string dataDir() const { return dataDir_.string(); }

private:
    host::PackRegistry packs_;
    TestFolder dataDir_{"harness"};
    std::unique_ptr<host::App> app_;
    std::vector<std::string> errors_;
};

}  // namespace testing_support
