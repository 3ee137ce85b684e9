// A stand-in round of a monster-pack game (find-me 1, connect-me 2, sort-me 3), the least that
// drives the level map and the reward window: the level's monsters, tapped in place order on
// touch-down. All right: the level is stored, the map runs to its station and the win window
// opens; a third miss opens the short window. In connect-me a right tap lays dots from the
// previous monster.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/classes.h"
#include "packs/monster/app/common/mapLayer.h"

namespace monster::standin {

class RoundBackground;
class RoundMonster;
class ReturnLayer;

class RoundLayer : public qx::LayerClass, public MapParent {
public:
    static constexpr int kRightScore = 20;
    static constexpr int kMisses = 3;
    static constexpr int kDotZ = 5, kMonsterZ = 10, kMapZ = 2000;
    static constexpr const char* kDot = "connectme/dot.png";

    RoundLayer(int game, const engine::Value& params = {});
    void onRender() override;
    engine::TouchClaim onTouchBegan(double x, double y) override;
    MapBackground* _background() override;

    // The stored key of the highest level won in a game.
    static std::string storeKey(int game);
    // Monsters on the screen at a level: 5, 6, 8, 9, then 10.
    static int monsterCount(int level);

    int game() const { return game_; }
    int level() const { return level_; }
    int score() const { return score_; }
    int misses() const { return misses_; }
    const std::vector<std::shared_ptr<RoundMonster>>& monsters() const { return monsters_; }
    std::shared_ptr<ReturnLayer> returnLayer() const { return returnLayer_; }
    std::shared_ptr<mapLayer> map() const { return map_; }
    std::shared_ptr<RoundBackground> background() const { return background_; }

private:
    void right(size_t i);
    void miss();
    void win();
    void openWindow(int winflag);

    int game_;
    std::string folder_;
    int stations_ = 0;
    int level_ = 1;
    int score_ = 0;
    int misses_ = 0;
    size_t next_ = 0;
    bool over_ = false;
    std::vector<engine::Vec2> places_;
    std::vector<std::shared_ptr<RoundMonster>> monsters_;
    std::shared_ptr<RoundBackground> background_;
    std::shared_ptr<ReturnLayer> returnLayer_;
    std::shared_ptr<mapLayer> map_;
};

}  // namespace monster::standin
