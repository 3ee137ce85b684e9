/*
 * Turns what happens in a harness into one reproducible text and compares it with a stored one.
 * Hooks on the harness, the store and the game feed Road: store writes and scene switches wait in
 * pending_, while the audio, analytics, native and error recorders are read from the position last
 * seen. collect() moves both into text_, and each note or moment calls it first so that lines keep
 * their order. describeTree() writes the node tree, leaving out most properties that still have
 * their usual value. A Road must be made before the harness starts and must go before the harness
 * does.
 */
#include "support/road.h"

#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <typeinfo>

#include "engine/armature.h"
#include "engine/files.h"
#include "engine/label.h"
#include "engine/particles.h"
#include "engine/plist.h"
#include "engine/scene.h"
#include "engine/sprite.h"
#include "app/packs.h"
#include "framework/framework.h"

namespace testing_support {

namespace {

// Rounded to 0.01, so that the text does not depend on the processor's last bits.
std::string num(double v) {
    // Named by hand, because printf may spell these differently or give a nan a sign.
    if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
    double r = std::round(v * 100) / 100;
    // -0.004 rounds to negative zero, which equals 0 and is replaced by the plain one, so it
    // prints as "0".
    if (r == 0) r = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", r);
    // Two decimals are printed, so the zeros stripped next stop at the point at the latest: "2.50"
    // gives "2.5", and "100.00" gives "100." and then "100".
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string pt(engine::Vec2 p) { return "(" + num(p.x) + "," + num(p.y) + ")"; }

// Escapes line breaks so that a text of several lines still takes one line in the log, which the
// line by line comparison in expectGolden relies on.
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else out += c;
    }
    return out + "\"";
}

// Writes lists and maps by recursion, so [1,{a:2.5}] comes out in that form. Strings are quoted,
// which keeps the text "1" apart from the number 1.
std::string valueText(const engine::Value& v) {
    if (v.isNil()) return "nil";
    if (v.isBool()) return v.asBool() ? "true" : "false";
    if (v.isNumber()) return num(v.asNumber());
    if (v.isString()) return quoted(v.asString());
    if (v.isPoint()) return pt(v.asPoint());
    if (v.isList()) {
        std::string out = "[";
        for (size_t i = 0; i < v.size(); ++i) out += (i ? "," : "") + valueText(v.at(i));
        return out + "]";
    }
    if (v.isMap()) {
        std::string out = "{";
        bool first = true;
        for (auto& [k, e] : v.asMap()) {
            out += (first ? "" : ",") + k + ":" + valueText(e);
            first = false;
        }
        return out + "}";
    }
    // Any other kind shows its type name only, never an address, which would differ from run to
    // run.
    return std::string("<") + v.typeName() + ">";
}

std::string className(const engine::Node& n) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, hence std::free as the deleter. When demangling
    // fails, the raw type name is used instead.
    std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(typeid(n).name(), nullptr, nullptr, &status),
                                             std::free);
    return status == 0 && d ? d.get() : typeid(n).name();
}

// A bone is listed only where code changed it: hidden, faded, a display chosen by code, an offset
// of its own, or nodes hung on it.
bool boneWorthListing(const engine::Bone& b) {
    // Only children that are not bones count here; child bones get their own lines from
    // describe().
    bool hasNodes = false;
    for (auto& c : b.children())
        if (!dynamic_cast<engine::Bone*>(c.get())) hasNodes = true;
    return hasNodes || !b.isVisible() || b.opacity() != 255 || b.inheritedOpacity() != 255 || b.isDisplayLocked() ||
           b.px() != 0 || b.py() != 0 || b.rotation() != 0 || b.scaleX() != 1 || b.scaleY() != 1;
}

// The picture a particle file names, as the emitter loads it (beside the file).
std::string ownParticleTexture(const engine::ParticleSystem& p) {
    // A file "fx/snow.plist" that names "flake.png" gives "fx/flake.png". A file without a folder
    // gives the bare name, and a config that names no picture gives "".
    const auto& own = p.config().textureFile;
    if (own.empty()) return "";
    auto file = engine::FileSystem::normalize(p.file());
    auto slash = file.rfind('/');
    return engine::FileSystem::normalize((slash == std::string::npos ? "" : file.substr(0, slash + 1)) + own);
}

// The emitter as its file describes it, read again (no random number is drawn).
std::optional<engine::ParticleConfig> fileConfig(const engine::ParticleSystem& p) {
    // Comes back empty when the file can't be read, parsed or turned into a config; describe()
    // then leaves out the comparison with the file.
    auto text = engine::Context::current().files().readText(p.file());
    auto root = text ? engine::parsePlist(*text) : std::nullopt;
    engine::ParticleConfig config;
    if (!root || !engine::ParticleSystem::readConfig(*root, config)) return std::nullopt;
    return config;
}

// Appends one line for the node and then recurses into its children. Most properties are written
// only when they differ from the usual value, so a golden changes only where something visible to
// this function changed. Position, z and anchor are always written.
void describe(const engine::Node& n, int depth, std::string& out) {
    std::string l(size_t(depth) * 2, ' ');
    l += className(n);
    if (!n.name().empty()) l += " " + quoted(n.name());
    if (n.tag() != -1) l += " #" + std::to_string(n.tag());
    // Kept outside the chain of casts below because it is needed again after the line is written,
    // to stop before the children.
    const auto* particles = dynamic_cast<const engine::ParticleSystem*>(&n);
    if (auto* s = dynamic_cast<const engine::Sprite*>(&n)) {
        // The # marks a sprite frame's name, so that it can't be confused with a texture's key.
        // shown() uses the same mark.
        if (s->spriteFrame()) l += " pic=#" + s->spriteFrame()->name;
        else if (s->texture()) {
            l += " pic=" + s->texture()->key();
            auto r = s->textureRect();  // a window that code moved (a scrolling strip)
            if (r.origin.x != 0 || r.origin.y != 0 || r.size.width != s->texture()->width() ||
                r.size.height != s->texture()->height())
                l += " rect=(" + num(r.origin.x) + "," + num(r.origin.y) + "," + num(r.size.width) + "," +
                     num(r.size.height) + ")";
        }
        if (s->isStandIn()) l += " stand-in";
        if (s->isFlippedX()) l += " flipX";
        if (s->isFlippedY()) l += " flipY";
    } else if (auto* t = dynamic_cast<const engine::Label*>(&n)) {
        l += " text=" + quoted(t->text()) + " size=" + std::to_string(t->fontSize());
    } else if (auto* a = dynamic_cast<const engine::Armature*>(&n)) {
        auto& anim = a->getAnimation();
        l += " arm=" + a->armatureName();
        if (a->isStandIn()) l += " stand-in";
        if (!anim.getCurrentMovementID().empty())
            l += " mov=" + anim.getCurrentMovementID() + " f=" + num(anim.currentFrame()) +
                 (anim.isComplete() ? " done" : "") + (anim.isPaused() ? " paused" : "");
        if (a->isFlipX()) l += " flipX";
    } else if (particles) {
        l += " emit=" + particles->file() + (particles->isActive() ? "" : " stopped");
        // What code changed of the file's emitter: its picture, emission rate and time, particle sizes.
        if (const auto& tex = particles->texture(); tex && tex->key() != ownParticleTexture(*particles))
            l += " tex=" + tex->key();
        // Compares with the file's values rather than fixed defaults, so an emitter that code left
        // alone adds nothing here, whatever its file says.
        if (auto file = fileConfig(*particles)) {
            const auto& c = particles->config();
            if (particles->emissionRate() != file->emissionRate()) l += " rate=" + num(particles->emissionRate());
            if (c.duration != file->duration) l += " dur=" + num(c.duration);
            if (c.startSize != file->startSize || c.finishSize != file->finishSize)
                l += " psize=" + num(c.startSize) + ">" + num(c.finishSize);
        }
    } else if (auto* b = dynamic_cast<const engine::Bone*>(&n)) {
        l += " bone=" + b->boneName() + " display=" + std::to_string(b->displayIndex());
        // The inherited opacity is written apart from the node's own, which follows below as o=.
        if (b->inheritedOpacity() != 255) l += " displayed-o=" + std::to_string(b->inheritedOpacity());
    }
    l += " p=" + pt(n.position()) + " z=" + std::to_string(n.localZ());
    if (n.scaleX() != 1 || n.scaleY() != 1)
        l += n.scaleX() == n.scaleY() ? " s=" + num(n.scaleX()) : " s=(" + num(n.scaleX()) + "," + num(n.scaleY()) + ")";
    if (n.rotation() != 0) l += " r=" + num(n.rotation());
    if (n.opacity() != 255) l += " o=" + std::to_string(n.opacity());
    if (!n.isVisible()) l += " hidden";
    l += " a=" + pt(n.anchor());
    auto size = n.contentSize();
    if (size.width != 0 || size.height != 0) l += " size=(" + num(size.width) + "," + num(size.height) + ")";
    if (n.touchState() == engine::TouchState::On) l += " touch";
    else if (n.touchState() == engine::TouchState::Off) l += " touch-off";
    out += l + "\n";
    if (particles) return;  // its emitter line only
    // Bones under an armature, or bones that know their armature, are listed selectively. An
    // unlisted bone has no children but bones, and these take the depth it would have had. Other
    // nodes are described in full.
    bool armature = dynamic_cast<const engine::Armature*>(&n) != nullptr;
    for (auto& c : n.children()) {
        if (auto* b = dynamic_cast<const engine::Bone*>(c.get()); b && (armature || b->armature())) {
            if (boneWorthListing(*b)) describe(*b, depth + 1, out);
            else
                for (auto& g : b->children()) describe(*g, depth + 1, out);  // its own child bones
            continue;
        }
        describe(*c, depth + 1, out);
    }
}

// What a watched node shows: a sprite's picture, an armature's movement; "" for other nodes.
std::string shown(const engine::Node& n) {
    if (auto* s = dynamic_cast<const engine::Sprite*>(&n)) {
        if (s->spriteFrame()) return "#" + s->spriteFrame()->name;
        return s->texture() ? s->texture()->key() : "(none)";
    }
    if (auto* a = dynamic_cast<const engine::Armature*>(&n)) return "mov=" + a->getAnimation().getCurrentMovementID();
    return "";
}

// Effects carry their handle so that a later "stop #3" can be matched with the effect that it
// ended; music has no handle in its line.
std::string audioText(const engine::RecordingAudio::Call& c) {
    if (c.op == "effect" || c.op == "music") return c.op + " " + c.path + (c.loop ? " loop" : "") +
                                                     (c.op == "effect" ? " #" + std::to_string(c.handle) : "");
    if (c.op == "stop") return "stop #" + std::to_string(c.handle);
    if (c.op == "stopMusic") return c.loop ? "stopMusic release" : "stopMusic";  // the flag rides in loop
    if (c.op == "musicVolume" || c.op == "effectsVolume") return c.op + " " + num(c.volume);
    return c.op;
}

std::string analyticsText(const qx::AnalyticsCall& c) {
    switch (c.kind) {
        case qx::AnalyticsCall::Kind::PageBegin: return "page-begin " + c.name;
        case qx::AnalyticsCall::Kind::PageEnd: return "page-end " + c.name;
        // A label is added only when there is one, in the same notation as scene arguments.
        default: return "event " + c.name + (c.label.isNil() ? "" : " " + valueText(c.label));
    }
}

}  // namespace

std::string describeTree(const engine::Node& root) {
    std::string out;
    describe(root, 0, out);
    return out;
}

// The hooks hold a plain pointer to this Road, which is why it can't be copied and why the
// destructor clears them. Each hook has room for one function, so a second Road on the same
// harness would take the hooks over from the first.
Road::Road(Harness& harness) : h_(harness) {
    h_.afterStartup = [this] { collect(); };
    h_.afterFrame = [this] {
        // Counted before collecting, so what happened during a step carries the number of the
        // frame just finished. Picture changes are looked for last and follow that frame's other
        // events.
        ++frame_;
        collect();
        for (auto& w : watches_) look(w, true);
    };
    // Writes can come in the middle of a step, before frame_ has moved on. They wait in pending_
    // so that collect() stamps them with the same frame as the sounds of that step.
    qx::fw().store.onWrite = [this](const std::string& key, const std::string& value) {
        pending_.push_back("store " + key + " = " + value);
    };
    h_.app().game.onEnter = [this](const std::string& name, const engine::Value& params, const std::string& t) {
        pending_.push_back("enter " + name + (params.isNil() ? "" : " " + valueText(params)) +
                           (t.empty() ? "" : " transition " + t));
    };
}

Road::~Road() {
    // Without this, the next frame, store write or scene switch would call into a destroyed
    // object.
    h_.afterStartup = nullptr;
    h_.afterFrame = nullptr;
    qx::fw().store.onWrite = nullptr;
    h_.app().game.onEnter = nullptr;
}

// A frame is 1/60 s, so frame 90 gives "f90 1.5s".
std::string Road::stamp() const { return "f" + std::to_string(frame_) + " " + num(frame_ / 60.0) + "s"; }

void Road::line(const std::string& what) { text_ += stamp() + " " + what + "\n"; }

// Within one call the order is by kind, not by time: store writes and scene switches, then audio,
// analytics, native calls and errors. Adding a source or moving one changes the goldens.
void Road::collect() {
    for (auto& p : pending_) line(p);
    pending_.clear();
    // A test may clear a recorder between steps: start again from its beginning.
    auto& audio = h_.audio().calls();
    // With 10 calls seen and 3 in the list, the list must have been cleared, so reading restarts
    // at 0. The other recorders are handled in the same way.
    if (audio.size() < audioSeen_) audioSeen_ = 0;
    for (; audioSeen_ < audio.size(); ++audioSeen_) line(audioText(audio[audioSeen_]));
    auto& da = qx::fw().analytics.calls();
    if (da.size() < analyticsSeen_) analyticsSeen_ = 0;
    for (; analyticsSeen_ < da.size(); ++analyticsSeen_) line(analyticsText(da[analyticsSeen_]));
    auto& nv = h_.app().nv.calls();
    if (nv.size() < nativeSeen_) nativeSeen_ = 0;
    for (; nativeSeen_ < nv.size(); ++nativeSeen_)
        line("native " + nv[nativeSeen_].name + (nv[nativeSeen_].args.isNil() ? "" : " " + valueText(nv[nativeSeen_].args)));
    auto& errors = h_.errors();
    if (errors.size() < errorsSeen_) errorsSeen_ = 0;
    for (; errorsSeen_ < errors.size(); ++errorsSeen_) line("error " + errors[errorsSeen_]);
}

std::unique_ptr<Harness> packHarness(const std::string& pack, int width, int height) {
    auto settings = Harness::testSettings();
    settings.pack = pack;
    settings.width = width;
    settings.height = height;
    return packHarness(std::move(settings));
}

std::unique_ptr<Harness> packHarness(host::Settings settings) {
    auto h = std::make_unique<Harness>(app::allPacks(), std::move(settings));
#ifdef TAPLING_ARCHIVE_DIR
    // Only builds that define the archive folder add it; the harness has not been started at this
    // point, so the path is there for the start-up.
    h->engine().files().addSearchPath(std::string(TAPLING_ARCHIVE_DIR) + "/");
#endif
    return h;
}

void Road::start(const std::string& scene, const engine::Value& args) {
    // Without a scene name the game keeps its own first scene, and args is ignored.
    if (!scene.empty()) {
        h_.app().game.startScene = scene;
        h_.app().game.startSceneArgs = args;
        note("start " + scene + (args.isNil() ? "" : " " + valueText(args)));
    }
    h_.start();
}

void Road::tap(double x, double y) {
    // Noted before the touch is sent, so the line stands above whatever the tap sets off. The
    // other gestures follow the same order.
    note("tap " + pt({x, y}));
    h_.tap(x, y);
}

void Road::down(engine::Vec2 p) {
    note("down " + pt(p));
    h_.down(p.x, p.y);
}

void Road::up(engine::Vec2 p) {
    note("up " + pt(p));
    h_.up(p.x, p.y);
}

void Road::drag(engine::Vec2 from, engine::Vec2 to, int steps) {
    // The number of steps is not written, but it shows in the frame stamps of what follows.
    note("drag " + pt(from) + " -> " + pt(to));
    h_.drag(from, to, steps);
}

void Road::watch(const std::shared_ptr<engine::Node>& root) {
    watches_.push_back({root, {}});
    // This first look only learns what is shown now. Logging starts with the next frame's changes.
    look(watches_.back(), false);
}

void Road::look(Watch& w, bool log) {
    // A watch holds its root weakly, so it doesn't keep a popup alive; once the root is gone the
    // watch does nothing.
    auto root = w.root.lock();
    if (!root) return;
    std::function<void(engine::Node&)> walk = [&](engine::Node& n) {
        // Leaves out the emitter and everything below it.
        if (dynamic_cast<engine::ParticleSystem*>(&n)) return;
        std::string now = shown(n);
        if (!now.empty()) {
            auto it = w.seen.find(&n);
            // A node met for the first time, or a new one at an old address, is recorded without a
            // log line. Only a later change of its picture is logged.
            if (it == w.seen.end() || it->second.node.expired() || it->second.node.lock().get() != &n) {
                w.seen[&n] = {n.ptr(), now};
            } else if (it->second.picture != now) {
                if (log) line("shows " + (n.name().empty() ? className(n) : quoted(n.name())) + " " + now);
                it->second.picture = now;
            }
        }
        for (auto& c : n.children()) walk(*c);
    };
    walk(*root);
}

void Road::note(const std::string& what) {
    // Events still waiting belong before the note, so they are written first.
    collect();
    line("-- " + what);
}

void Road::moment(const std::string& label) {
    collect();
    // The leading "== " is what expectGolden searches for to name the moment of a difference;
    // change both together.
    text_ += "== " + label + " @ " + stamp() + "\n";
    if (auto* s = h_.scene()) text_ += describeTree(*s);
    else text_ += "(no scene)\n";
}

void Road::moment(const std::string& label, const engine::Node& root) {
    collect();
    text_ += "== " + label + " @ " + stamp() + "\n" + describeTree(root);
}

void expectGolden(const std::string& name, const std::string& text) {
#ifdef TAPLING_SOURCE_DIR
    std::filesystem::path path = std::filesystem::path(TAPLING_SOURCE_DIR) / "tests" / "golden" / (name + ".txt");
#else
    std::filesystem::path path = std::filesystem::path("tests") / "golden" / (name + ".txt");
#endif
    const char* update = std::getenv("TAPLING_UPDATE_GOLDENS");
    // Only the value 1 rewrites. The function then returns without comparing, so it can't fail the
    // test on a difference.
    if (update && std::string(update) == "1") {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    // Read and written in binary, so that line ends are compared as they are.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "no golden " << path << ": run the test with TAPLING_UPDATE_GOLDENS=1 to write it";
        return;
    }
    std::stringstream buf;
    buf << in.rdbuf();
    const std::string golden = buf.str();
    // The whole texts decide whether the test passes; splitting into lines serves only the
    // message.
    if (golden == text) return;

    auto split = [](const std::string& s) {
        std::vector<std::string> lines;
        std::istringstream is(s);
        for (std::string l; std::getline(is, l);) lines.push_back(l);
        return lines;
    };
    auto want = split(golden), got = split(text);
    size_t i = 0;
    while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
    // The last heading above the difference wins. If the heading itself differs, the moment before
    // it is named.
    std::string moment = "(the log before the first moment)";
    for (size_t k = 0; k < i && k < got.size(); ++k)
        if (got[k].rfind("== ", 0) == 0) moment = got[k];
    std::ostringstream msg;
    msg << "road " << name << " differs from its golden " << path << " at line " << (i + 1) << ", in " << moment
        << "\n";
    // Shows up to six lines from the difference on; a side that has already ended is left out.
    for (size_t k = i; k < i + 6 && (k < want.size() || k < got.size()); ++k) {
        if (k < want.size()) msg << "  golden: " << want[k] << "\n";
        if (k < got.size()) msg << "  now:    " << got[k] << "\n";
    }
    msg << "(" << want.size() << " lines in the golden, " << got.size()
        << " now; TAPLING_UPDATE_GOLDENS=1 rewrites it after review)";
    // Marks the test as failed but doesn't stop it, so later checks in the same test still run.
    ADD_FAILURE() << msg.str();
}

}  // namespace testing_support
