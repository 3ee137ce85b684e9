/*
 * Runs a whole app inside a test, with its own data folder and with trapped errors collected
 * instead of echoed. The constructor builds the app, start() brings the game up, and from then on
 * time passes only through frames(), which the touch helpers also use. Searches and screenshots
 * read the running scene without stepping it.
 */
#include "support/harness.h"

#include "engine/director.h"
#include "engine/files.h"
#include "engine/drawlist.h"
#include "engine/image_io.h"
#include "engine/scene.h"
#include "engine/soft_renderer.h"
#include "framework/framework.h"

namespace testing_support {

host::Settings Harness::testSettings() {
    host::Settings s;
    s.seed = 20261231;
    s.mute = true;
    return s;
}

Harness::Harness(host::PackRegistry packs, host::Settings settings) : packs_(std::move(packs)) {
    if (settings.dataDir.empty()) settings.dataDir = dataDir_.string();
    app_ = std::make_unique<host::App>(std::move(settings), packs_);
    app_->engine.log.setEcho(false);
    app_->engine.errorTrap = [this](const std::string& m, const std::string&) { errors_.push_back(m); };
#ifdef TAPLING_SOURCE_DIR
    // Tests read the repository's own files first, then the generated asset tree of the build.
    app_->engine.files().setRoot(TAPLING_SOURCE_DIR);
#endif
    // The store always opens in the harness's own folder, even when the settings name another data
    // folder.
    qx::fw().store.open((dataDir_ / "store.sqlite").string());
}

Harness::~Harness() {
    // The app (and its store) goes before its data folder.
    app_.reset();
}

void Harness::start() {
    app_->engine.guard([&] { app_->game.startup(); });
    // Runs before the first frame, so a test can still act on the started game before anything is
    // stepped.
    if (afterStartup) afterStartup();
    frames(1);
}

void Harness::frames(int n) {
    for (int i = 0; i < n; ++i) {
        app_->engine.director().step();
        if (afterFrame) afterFrame();
    }
}

// Adding a half rounds to the nearest frame: 0.6 s gives 36. Plain truncation could lose a frame
// when the product falls just under a whole number.
void Harness::advance(double seconds) { frames(int(seconds * 60 + 0.5)); }

void Harness::down(double x, double y) { app_->engine.director().touchBegan({x, y}); }
void Harness::move(double x, double y) { app_->engine.director().touchMoved({x, y}); }
void Harness::up(double x, double y) { app_->engine.director().touchEnded({x, y}); }

// The frame between down and up lets the game run with the finger held; a tap therefore costs two
// frames.
void Harness::tap(double x, double y) {
    down(x, y);
    frames(1);
    up(x, y);
    frames(1);
}

// Takes steps + 2 frames. With 4 steps the finger moves by quarters and is on the target before it
// lifts.
void Harness::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    down(from.x, from.y);
    frames(1);
    for (int i = 1; i <= steps; ++i) {
        engine::Vec2 p = from + (to - from) * (double(i) / steps);
        move(p.x, p.y);
        frames(1);
    }
    up(to.x, to.y);
    frames(1);
}

engine::Scene* Harness::scene() const { return app_->engine.director().runningScene(); }

// Parents come before their children, and no running scene gives an empty list. The predicate must
// not change the tree, as the walk is iterating over the live children.
std::vector<std::shared_ptr<engine::Node>> Harness::findAll(const std::function<bool(engine::Node&)>& pred) const {
    std::vector<std::shared_ptr<engine::Node>> out;
    auto* root = scene();
    if (!root) return out;
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        if (pred(n)) out.push_back(n.ptr());
        for (auto& c : n.children()) walk(*c);
    };
    walk(*root);
    return out;
}

// When several nodes share the name, the first in that walk wins.
std::shared_ptr<engine::Node> Harness::find(const std::string& name) const {
    auto all = findAll([&](engine::Node& n) { return n.name() == name; });
    return all.empty() ? nullptr : all.front();
}

bool Harness::screenshot(const std::string& path, int width, int height) const {
    engine::DrawList list;
    app_->engine.director().render(list);
    auto img = engine::renderImage(list, width, height, app_->engine.director().screen);
    return engine::savePng(img, path);
}

engine::RecordingAudio& Harness::audio() {
    auto* rec = dynamic_cast<engine::RecordingAudio*>(&app_->engine.audio());
    if (!rec) throw std::logic_error("the harness runs with recording audio");
    return *rec;
}

}  // namespace testing_support
