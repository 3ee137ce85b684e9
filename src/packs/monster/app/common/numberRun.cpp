/*
 * Rolls a score on four digit sprites, with one State in the app shared by the functions. create
 * resets that state and builds the sprites, and must come before plusScore, which raises the
 * target and schedules run. run adds speed each frame until the target is reached, then stops,
 * arms the return layer and lets calibrate write the exact digits. The node and sprites are held
 * weakly, so their parents own them and a digit that is gone is skipped.
 */
#include "packs/monster/app/common/numberRun.h"

#include <cmath>

#include "engine/error.h"
#include "engine/value.h"
#include "host/app.h"
#include "packs/monster/com/sound.h"

namespace monster::numberRun {

namespace {

// Offsets of the units, tens, hundreds and thousands sprites for 1 to 4 digits.
constexpr engine::Vec2 kLayouts[4][4] = {
    {{0, 0}, {0, 0}, {0, 0}, {0, 0}},
    {{22, 0}, {-22, 0}, {0, 0}, {0, 0}},
    {{44, 0}, {0, 0}, {-44, 0}, {0, 0}},
    {{70, 0}, {24, 0}, {-20, 0}, {-64, 0}},
};

int digitsOf(double v) { return v < 10 ? 1 : v < 100 ? 2 : v < 1000 ? 3 : 4; }

void showDigit(int bit, int d) {
    if (auto s = state().numberBit[size_t(bit)].lock()) s->display(state().srcPrefix + std::to_string(d) + ".png");
}

void stopSound() {
    auto& st = state();
    if (st.soundEffect) sound::stopSound(*st.soundEffect);
    st.soundEffect.reset();
}

void stopRoll() {
    if (auto n = state().node.lock()) n->unscheduleUpdate();
    stopSound();
}

}  // namespace

State& state() { return host::app().state<State>(); }

// Stops the roll only if this node is still the current counter; after a later create the state
// belongs to the newer one. The null check covers a node torn down when there is no current app.
void CounterNode::onDestructor() {
    engine::Sprite::onDestructor();
    auto* app = host::App::currentOrNull();
    if (app && app->state<State>().node.lock().get() == this) stopRoll();
}

std::shared_ptr<CounterNode> create(const Params& params) {
    auto& st = state();
    // Has to run while st.node still names the earlier counter, whose update could not be reached
    // after the reassignment below.
    stopRoll();
    resetNumber();
    st.correntValue = 0;
    st.finalValue = 0;
    st.srcPrefix = params.srcPrefix;
    st.pos = params.pos;
    auto node = std::make_shared<CounterNode>();
    node->setName("numberRun");
    node->setPosition(params.pos);
    st.node = node;
    addNumberBit(4, *node, params.srcPrefix + "0.png");
    return node;
}

void addNumberBit(int num, engine::Node& node, const std::string& img) {
    auto& st = state();
    for (int i = 0; i < num && i < 4; ++i) {
        auto s = engine::Sprite::create(img);
        s->setName("numberBit" + std::to_string(i + 1));
        s->setVisible(false);
        node.addChild(s);
        st.numberBit[size_t(i)] = s;
    }
    // Leaves just the units sprite visible, which is why a new counter shows a single 0.
    resetPos(1);
}

void plusScore(double num, double speed1, const std::shared_ptr<engine::Node>& layer, bool isPlaySound) {
    auto& st = state();
    // Adds to the last target, not to the number on show: 30 and then 20 makes 50, even if the
    // roll has only reached 12. The checks come before any change, so a rejected call leaves the
    // state as it was.
    double target = st.finalValue + num;
    if (!std::isfinite(target) || target < 0 || target > kMaxTarget)
        engine::raise("numberRun.plusScore: the target " + engine::formatNumber(target) + " is outside 0 to 9999");
    auto node = st.node.lock();
    if (!node) engine::raise("numberRun.plusScore: no counter (create it first)");
    st.finalValue = target;
    st.speed = speed1;
    // Without a layer, one given earlier in the same roll stays in force.
    if (layer) st.touchLayer = layer;
    // Ends the earlier loop before its id is overwritten, as it could not be stopped afterwards.
    stopSound();
    if (isPlaySound) st.soundEffect = sound::playSound(kSound, true);
    node->scheduleUpdate([](double dt) { run(dt); });
}

void run(double) {
    auto& st = state();
    st.correntValue += st.speed;
    int x = int(std::floor(st.correntValue));
    // There are only four sprites, so an overshoot past 9999 is not drawn.
    if (x < 10000) {
        int n = digitsOf(x);
        resetPos(n);
        st.digit = x % 10;
        showDigit(0, *st.digit);
        // Storing the digit also records that this place has been drawn, which calibrate relies
        // on.
        if (n >= 2) showDigit(1, *(st.tenPlace = x / 10 % 10));
        if (n >= 3) showDigit(2, *(st.hundred = x / 100 % 10));
        if (n >= 4) showDigit(3, *(st.kilo = x / 1000 % 10));
    }
    if (x < st.finalValue) return;
    stopRoll();
    // Must precede resetNumber, which forgets the layer.
    if (auto layer = st.touchLayer.lock()) {
        layer->bindTouch();
        layer->delayCall([] { host::app().game.enterScene("gameplay", engine::ValueMap{{"index", 2}}); },
                         kReturnSeconds);
    }
    calibrate();
    resetNumber();
}

// Corrects an overshoot in the places run has drawn. With target 95 and speed 10 the roll ends on
// 100; this writes 5, 9 and 0, and the two-digit layout hides the hundreds.
void calibrate() {
    auto& st = state();
    int v = int(st.finalValue);
    int units = v % 10;
    st.digit = units;
    showDigit(0, units);
    if (st.tenPlace) showDigit(1, *(st.tenPlace = (v - units) / 10 % 10));
    if (st.hundred) showDigit(2, *(st.hundred = v / 100 % 10));
    if (st.kilo) showDigit(3, *(st.kilo = v / 1000));
    resetPos(digitsOf(v));
}

// Leaves correntValue and finalValue alone, so a later plusScore rolls on from the present score.
void resetNumber() {
    auto& st = state();
    st.digit.reset();
    st.tenPlace.reset();
    st.hundred.reset();
    st.kilo.reset();
    st.touchLayer.reset();
}

void resetPos(int num) {
    auto& st = state();
    for (int i = 0; i < 4; ++i) {
        auto s = st.numberBit[size_t(i)].lock();
        if (!s) continue;
        // num must be 1 to 4, as it selects row num - 1.
        s->setPosition(kLayouts[num - 1][i]);
        s->setVisible(i < num);
    }
}

// Reads the digits back from the texture keys, thousands first: a key ending in "7.png" adds "7".
// Hidden sprites are passed over.
std::string shown() {
    std::string out;
    auto& st = state();
    for (int i = 3; i >= 0; --i) {
        auto s = st.numberBit[size_t(i)].lock();
        if (!s || !s->isVisible() || !s->texture()) continue;
        const std::string& key = s->texture()->key();
        auto dot = key.rfind(".png");
        if (dot == std::string::npos || dot == 0) continue;
        out += key.substr(dot - 1, 1);
    }
    return out;
}

}  // namespace monster::numberRun
