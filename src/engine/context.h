// The engine context: every engine service of one running app (or one test). Exactly one is
// current at a time; the app and the test harness create it and it is torn down with them.
#pragma once
#include <functional>
#include <map>
#include <typeinfo>
#include <memory>
#include <random>
#include <string>

#include "engine/geometry.h"
#include "engine/log.h"
#include "engine/type_map.h"

namespace engine {

class Director;
class Scheduler;
class ActionManager;
class FileSystem;
class TextureCache;
class SpriteFrameCache;
class AudioService;
class Node;
class Sprite;

// Hooks by which a layer above may replace node methods for every node (the position and display patch).
struct NodeMethodHooks {
    std::function<void(Node&, Vec2)> setPosition;                  // replaces the plain position setter of p
    std::function<bool(Sprite&, const std::string&)> display;      // replaces Sprite::display; true when done
};

class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    static Context& current();  // a script error when there is none
    static bool hasCurrent();
    static Context* currentOrNull();

    Log log;
    std::mt19937 rng{12345};
    NodeMethodHooks nodeHooks;

    // Global error trap: receives the message and the trace of a script error caught at a callback boundary.
    std::function<void(const std::string& message, const std::string& trace)> errorTrap;
    // Runs fn; a script error (or any exception) goes to the trap and does not escape.
    void guard(const std::function<void()>& fn) noexcept;
    void reportError(const std::string& message, const std::string& trace) noexcept;

    Director& director() { return *director_; }
    Scheduler& scheduler() { return *scheduler_; }
    ActionManager& actions() { return *actions_; }
    FileSystem& files() { return *files_; }
    TextureCache& textures() { return *textures_; }
    SpriteFrameCache& frames() { return *frames_; }
    AudioService& audio() { return *audio_; }
    void setAudio(std::unique_ptr<AudioService> audio);

    // Seconds of game time since the context started (advances with the fixed frame step).
    double time() const { return time_; }
    uint64_t frame() const { return frame_; }
    void advanceClock(double dt) { time_ += dt; ++frame_; }

    // Services added by higher engine modules (text, skeletal data...) keyed by type; created on first use.
    template <class T>
    T& service() {
        return services_.get<T>();
    }

private:
    std::unique_ptr<FileSystem> files_;
    std::unique_ptr<TextureCache> textures_;
    std::unique_ptr<SpriteFrameCache> frames_;
    std::unique_ptr<AudioService> audio_;
    std::unique_ptr<ActionManager> actions_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Director> director_;
    TypeMap services_;
    double time_ = 0;
    uint64_t frame_ = 0;
    Context* previous_ = nullptr;
};

inline Context& ctx() { return Context::current(); }

}  // namespace engine
