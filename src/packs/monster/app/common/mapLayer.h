// The level map between levels: a road of lamps and stations, the game's badge monster at the
// start. turnOn hops the monster to a level's station, lighting each point it lands on; there it
// dances, the game's background changes for the new level, and the map shrinks away and calls back.
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "framework/classes.h"

namespace monster {

class mapMonster;

// The game's background, told the level the child has just won.
class MapBackground {
public:
    virtual ~MapBackground() = default;
    virtual void changeBg(int level) = 0;
};

// What the map needs of the node it is added to.
class MapParent {
public:
    virtual ~MapParent() = default;
    virtual MapBackground* _background() = 0;
};

class mapLayer : public qx::SpriteClass {
public:
    // Gets (0, promptFlag) when a prompt flag is set, no arguments otherwise.
    using Callback = std::function<void(const engine::ValueList& args)>;

    static constexpr double kHopSeconds = 0.45;
    static constexpr double kHopHeight = 50;
    static constexpr double kCloseDelay = 1.9;
    static constexpr double kShortCloseDelay = 0.2;
    static constexpr int kMonsterZ = 10;

    // {index = game 1 to 3, level = highest level won}; a script error for another game index.
    explicit mapLayer(const engine::Value& params);

    // Hops to the station of level (1 to the game's station count, else a script error at the
    // call); the map must stand on a MapParent. Returns at once.
    void turnOn(int level, Callback callback, engine::Value promptFlag = {});
    void loadAddEnd(int level, Callback callback, engine::Value promptFlag, double delayTime);
    void initLayer();
    void loadMapMonster();

    // The start place of the badge monster of a game.
    static engine::Vec2 startPlace(int index);

    int gameIndex() const { return _gameIndex; }
    int correntStation() const { return _correntStation; }
    const std::vector<std::shared_ptr<engine::Node>>& locusPoints() const { return _locusPoints; }
    const std::vector<engine::Vec2>& locusPos() const { return _locusPos; }
    const std::vector<int>& stationIndex() const { return _stationIndex; }
    std::shared_ptr<mapMonster> monster() const { return _mapMonster; }

private:
    void hop(int level, Callback callback, engine::Value promptFlag);
    void land();
    void arrive(int level, Callback callback, engine::Value promptFlag);
    MapBackground& background() const;

    int _gameIndex;
    std::vector<int> _identityOfPoints;
    std::vector<engine::Vec2> _locusPos;
    std::vector<int> _stationIndex;
    std::vector<std::shared_ptr<engine::Node>> _locusPoints;
    int _correntStation = 1;
    std::shared_ptr<mapMonster> _mapMonster;
};

}  // namespace monster
