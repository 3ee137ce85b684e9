/*
 * Builds the engine services as one unit and makes it the thread's current context while it lives,
 * remembering the one it displaced. Callbacks run through guard, which turns whatever they throw
 * into a reportError call; that goes to the trap when one is set and to the log otherwise.
 */
#include "engine/context.h"

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/error.h"
#include "engine/files.h"
#include "engine/scheduler.h"
#include "engine/sprite_frame_cache.h"
#include "engine/texture_cache.h"

namespace engine {

namespace {
// The one current context of this thread; set by the context's own lifetime.
thread_local Context* g_current = nullptr;
}  // namespace

Context::Context() {
    previous_ = g_current;
    g_current = this;
    // Order matters from here: textures take a reference to files, and frames take references to
    // both.
    files_ = std::make_unique<FileSystem>();
    files_->setLog(&log);
    textures_ = std::make_unique<TextureCache>(*files_);
    textures_->setLog(&log);
    frames_ = std::make_unique<SpriteFrameCache>(*textures_, *files_);
    frames_->setLog(&log);
    audio_ = std::make_unique<RecordingAudio>(files_.get());
    actions_ = std::make_unique<ActionManager>();
    scheduler_ = std::make_unique<Scheduler>();
    director_ = std::make_unique<Director>();
}

Context::~Context() {
    Context* saved = g_current;
    // Director::leave calls Context::current() and hands each scene to its action manager, so this
    // context must be current during end(), and the actions are cleared only afterwards.
    g_current = this;
    director_->end();
    actions_->clear();
    scheduler_->clear();
    services_.clear();
    director_.reset();
    g_current = saved == this ? previous_ : saved;
}

Context& Context::current() {
    if (!g_current) throw ScriptError("no engine context");
    return *g_current;
}
bool Context::hasCurrent() { return g_current != nullptr; }
Context* Context::currentOrNull() { return g_current; }

void Context::setAudio(std::unique_ptr<AudioService> audio) { audio_ = std::move(audio); }

void Context::reportError(const std::string& message, const std::string& trace) noexcept {
    try {
        if (errorTrap) {
            errorTrap(message, trace);
            return;
        }
        log.release("script error: " + message);
        log.release(trace);
    } catch (...) {
        // The trap itself failed: nothing more can be reported safely.
        try {
            log.release("error trap failed while reporting: " + message);
        } catch (...) {
        }
    }
}

void Context::guard(const std::function<void()>& fn) noexcept {
    try {
        fn();
    } catch (const ScriptError& e) {
        reportError(e.message(), e.trace());
    } catch (const std::exception& e) {
        // Only ScriptError carries the stack of its throw; for other exceptions the trace shows
        // this handler's stack, already unwound.
        reportError(e.what(), currentStackTrace());
    } catch (...) {
        reportError("unknown error", currentStackTrace());
    }
}

}  // namespace engine
