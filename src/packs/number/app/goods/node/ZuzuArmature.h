// The goods game's mascot pushing the cart. The layer drives it in and out; in between it runs
// itself from its movement events: halt, greeting, the instruction gesture (with the instruction
// voice unless the device language is listed), then breathing with idle actions that alternate
// between a puzzled look and a reminder.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "packs/number/app/common/node/AnimalArmatureBase.h"

namespace number::goods {

class ZuzuArmature : public number::AnimalArmatureBase {
public:
    static constexpr const char* kGreetingSound = "00802002";
    static constexpr const char* kInstructionSound = "008011";
    static constexpr const char* kInstructionPath = "effect/008011.mp3";
    static constexpr double kInstructionFallback = 3;
    static constexpr double kGestureLead = 0.5;  // the gesture ends this long before the voice

    explicit ZuzuArmature(const AnimalArmatureBase::Params& params);

    // Plays a movement (loop: 1 loops, 0 once); no speed keeps the armature's current speed.
    void lPlay(const std::string& name, std::optional<double> speed = std::nullopt, int loop = 0);
    void movementHandler(int evtType, const std::string& moveId) override;
    void fnForAnimalEnd(const std::string& moveId);
    void fnForAnimalCycleEnd(const std::string& moveId);
    void fnForStandby();
    // The gesture: "zhi" looping, then "fang" kGestureLead before the given voice length ends.
    void fnForInstructions(std::optional<double> length);
    void enterSound();
    // Cuts the opening short (to breathing) and stops the instruction voice and gesture timer.
    void stopEnterSound();

    // Languages that hear no instruction voice on arrival, and none in the reminders.
    static const std::vector<std::string>& entryQuietLanguages();
    static const std::vector<std::string>& reminderQuietLanguages();

    const std::optional<std::string>& moveId() const { return _moveId; }
    int breathingCount() const { return _breathingCount; }
    int breathingCountMax() const { return _breathingCountMax; }
    void setBreathingCountMax(int n) { _breathingCountMax = n; }
    bool standby() const { return _standby; }
    bool hasEnterAction() const { return !_enterAction.isDone(); }
    int enterSoundHandle() const { return _enterSound; }

private:
    void instruction(const std::vector<std::string>& quietLanguages);

    std::optional<std::string> _moveId;
    int _breathingCount = 0;
    int _breathingCountMax;
    bool _standby = false;
    engine::ActionHandle _enterAction;
    int _enterSound = 0;
};

}  // namespace number::goods
