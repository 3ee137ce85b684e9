// The dancing monster of the reward window, with one set of frames and moves per game.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "framework/action_lists.h"
#include "framework/classes.h"

namespace monster {

class winMonster : public qx::SpriteClass {
public:
    // {index = game 1 to 3, pos = entry place (absent when only shown)}: shows "reward/<index>/1.png";
    // a script error for another game index.
    explicit winMonster(const engine::Value& params);

    // The game's dance (not started): games 1 and 3 end by throwing the pom-poms.
    qx::ListAction dance();
    // The whole entry and dance: 4.5 s (games 1, 3) or 5.0 s (game 2).
    qx::ListAction getAction();
    // The stage light's action: 1 the spot, 2 the beam.
    qx::ListAction getLightAction(int index) const;
    void throwHandFlower();

    // The entry place, light spot start and beam top of a game, on the current screen.
    static engine::Vec2 entryPlace(int index);
    static engine::Vec2 spotPlace(int index);
    static engine::Vec2 beamTop(int index);

    int index() const { return _index; }
    engine::Vec2 pos() const { return _pos; }

private:
    std::string frame(const std::string& name) const;
    std::vector<std::string> frames(const std::vector<std::string>& names) const;

    int _index;
    std::string _img, _img1;
    engine::Vec2 _pos;
};

}  // namespace monster
