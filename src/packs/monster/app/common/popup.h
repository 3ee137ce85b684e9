// The reward window at the end of a game: on a win a show with the game's dancing monster under a
// stage light amid confetti, then the score board slides in; on any other result a short show with
// the board and a small monster at once. The board then rolls the score up (numberRun).
// One window at a time: its state lives in the app context and holds the window weakly.
#pragma once
#include <memory>

#include "engine/node.h"
#include "engine/scene.h"
#include "engine/sprite.h"

namespace monster::popup {

constexpr int kBoardZ = 90, kBoardRaisedZ = 120, kMonsterZ = 100, kLightZ = 0, kBurstZ = -1;
constexpr double kScoreStep = 22;

struct State {
    double score = 0;
    std::weak_ptr<engine::Node> touchLayer;
    std::weak_ptr<engine::Layer> layer;
    std::weak_ptr<engine::Sprite> window;
    bool flowerStarted = false;
};
State& state();

// Builds and starts a window; the caller adds the layer to its scene. num 0 to 9999, gamelevel 1 to 3
// (else a script error at the call); winflag 2 is a win.
std::shared_ptr<engine::Layer> create(double num, const std::shared_ptr<engine::Node>& layer_return, int gamelevel,
                                      int winflag);
void pauseMusic();
void addWinMonster(int gamelevel);
void addLightEffect(engine::Node& winMonster, int gamelevel);
void loadFlower();
void stopLoadFlower();
void Flower_Down(double cx, double cy);
void loadScore();
void addRotateShine(engine::Node& sprite);
void addRotateEffect(engine::Node& node, double direction);
// Slides the board in; at its arrival the burst, the halo and (0.5 s later) the score.
void boardEntry();

}  // namespace monster::popup
