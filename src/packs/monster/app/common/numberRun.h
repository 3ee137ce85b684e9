// The rolling score counter of the reward window: up to four digit images counting from 0 to the
// target by a fixed step each frame with a looping counting sound, then settling on the target.
// Settled, it makes the return layer touchable and 5 s later enters "gameplay" {index = 2}.
// One counter at a time: its state lives in the app context.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/geometry.h"
#include "engine/sprite.h"

namespace monster::numberRun {

constexpr double kMaxTarget = 9999;
constexpr double kReturnSeconds = 5;
constexpr const char* kSound = "effect/reward/plusscore.mp3";

struct Params {
    engine::Vec2 pos;
    std::string srcPrefix;
};

// The counter's node: leaving the running tree ends its roll and its sound.
class CounterNode : public engine::Sprite {
public:
    void onDestructor() override;
};

struct State {
    double correntValue = 0;
    double finalValue = 0;
    double speed = 0;
    std::string srcPrefix;
    engine::Vec2 pos;
    std::weak_ptr<engine::Node> touchLayer;
    std::optional<int> digit, tenPlace, hundred, kilo;
    std::array<std::weak_ptr<engine::Sprite>, 4> numberBit;
    std::weak_ptr<CounterNode> node;
    std::optional<int> soundEffect;
};
State& state();

// A new counter showing a single 0; the caller adds it to its parent. Ends the roll of any earlier
// counter (its per-frame calls and sound) and forgets its return layer and digits.
std::shared_ptr<CounterNode> create(const Params& params);
// Adds num to the target and rolls toward it by speed1 a frame; layer, when given, is the return
// layer. A target outside 0 to 9999 is a script error.
void plusScore(double num, double speed1, const std::shared_ptr<engine::Node>& layer, bool isPlaySound);
void run(double dt);
void calibrate();
void resetNumber();
// Layout of num digits: sprites 1 to num shown at their offsets, the others hidden.
void resetPos(int num);
void addNumberBit(int num, engine::Node& node, const std::string& img);

// What the counter shows now, as text ("" before create).
std::string shown();

}  // namespace monster::numberRun
