// The badge monster of the level map: the game's badge, and a dance when it reaches a station.
#pragma once
#include <string>
#include <vector>

#include "framework/classes.h"

namespace monster {

class mapMonster : public qx::SpriteClass {
public:
    static constexpr double kFrameSeconds = 0.15;
    // {index = game 1 to 3}: shows "reward/badge<index>.png"; a script error for another index.
    explicit mapMonster(const engine::Value& params);
    // Plays the game's dance frames once.
    void dance();
    static std::vector<std::string> danceFrames(int index);
    int index() const { return _index; }

private:
    int _index;
};

}  // namespace monster
