// Recorded roads: a test plays a touch road on a real pack through the harness (virtual clock, fixed
// seed) and the road writes one text of everything a child or a caller can observe. A frame-stamped
// log (sounds and music, analytics, scene switches, stored values, native calls, trapped errors) and
// the scene tree at chosen moments. The text is compared with a golden file under tests/golden;
// TAPLING_UPDATE_GOLDENS=1 rewrites the goldens instead.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "support/harness.h"

namespace testing_support {

class Road {
public:
    // Hooks the harness's frames, audio, analytics, store, scene switches and trap; call before
    // start() so the start-up's own events are seen.
    explicit Road(Harness& harness);
    ~Road();
    Road(const Road&) = delete;
    Road& operator=(const Road&) = delete;

    // Starts the pack on its first scene, or on the scene named (with its arguments).
    void start(const std::string& scene = "", const engine::Value& args = {});

    // Playing: the harness's own steps, logged frame by frame.
    void frames(int n = 1) { h_.frames(n); }
    void advance(double seconds) { h_.advance(seconds); }
    void tap(double x, double y);
    void tap(engine::Vec2 p) { tap(p.x, p.y); }
    // A press held over frames, and its release (each noted).
    void down(engine::Vec2 p);
    void up(engine::Vec2 p);
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10);

    // The scene tree now, under a heading ("== label @ f123 2.05s").
    void moment(const std::string& label);
    // The same for one subtree (a game's own layer, a popup).
    void moment(const std::string& label, const engine::Node& root);
    // From now on, every frame where a sprite of that subtree changes its picture, or an armature its
    // movement, is a log line: frame animations show their whole frame order and timing.
    void watch(const std::shared_ptr<engine::Node>& root);
    // A line of the test's own in the log (what it is about to do).
    void note(const std::string& line);

    const std::string& text() const { return text_; }
    int frame() const { return frame_; }

private:
    void collect();  // new events since the last frame
    void line(const std::string& what);
    std::string stamp() const;

    Harness& h_;
    std::string text_;
    int frame_ = 0;
    size_t audioSeen_ = 0, analyticsSeen_ = 0, errorsSeen_ = 0, nativeSeen_ = 0;
    std::vector<std::string> pending_;  // events raised outside a frame (store writes, switches)
    struct Seen {
        std::weak_ptr<engine::Node> node;  // an address reused by a new node is not a change
        std::string picture;
    };
    struct Watch {
        std::weak_ptr<engine::Node> root;
        std::map<const engine::Node*, Seen> seen;
    };
    std::vector<Watch> watches_;
    void look(Watch& w, bool log);
};

// A harness on every pack as the program registers it, reading the generated asset tree, on a
// screen of that size. Start it with the road made: road.start(scene, args) or harness.start().
std::unique_ptr<Harness> packHarness(const std::string& pack, int width = 960, int height = 540);
// The same with settings of the test's own (from Harness::testSettings(): language, channel, ...).
std::unique_ptr<Harness> packHarness(host::Settings settings);

// One line a node, indented by depth, children in drawing order (exposed for the road's own tests).
std::string describeTree(const engine::Node& root);

// Compares text with tests/golden/<name>.txt. A difference fails the calling test and prints the
// first differing lines with the moment they belong to. With TAPLING_UPDATE_GOLDENS=1 the golden
// is written instead.
void expectGolden(const std::string& name, const std::string& text);

}  // namespace testing_support
